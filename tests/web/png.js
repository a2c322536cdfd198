// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// Just enough of PNG for the tests: the pixels of an 8-bit palette or RGB
// picture, not interlaced (what the desktop program writes), as RGBA bytes,
// and the texts of its iTXt chunks.
import { inflateSync } from 'node:zlib';

export function decodePng(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let at = 8;
    let width = 0, height = 0, colourType = 0, palette = null;
    const data = [];
    const texts = {};
    while (at < bytes.length) {
        const length = view.getUint32(at);
        const type = bytes.subarray(at + 4, at + 8).toString('latin1');
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0)
                throw new Error('only 8-bit pictures, not interlaced');
            colourType = body[9];
        } else if (type === 'PLTE') {
            palette = body;
        } else if (type === 'IDAT') {
            data.push(body);
        } else if (type === 'iTXt') {
            const end = body.indexOf(0);
            texts[body.subarray(0, end).toString('latin1')] = body.subarray(end + 5).toString('latin1');
        }
        at += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 3: 1, 6: 4 }[colourType];
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = rows.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? out[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
            let value;
            switch (filter) {
            case 0: value = line[i]; break;
            case 1: value = line[i] + a; break;
            case 2: value = line[i] + b; break;
            case 3: value = line[i] + ((a + b) >> 1); break;
            case 4: {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                value = line[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
                break;
            }
            default: throw new Error(`filter ${filter}`);
            }
            out[i] = value & 0xff;
        }
    }
    const rgba = new Uint8ClampedArray(width * height * 4);
    for (let p = 0; p < width * height; ++p) {
        if (colourType === 3) {
            const i = rows[p];
            rgba.set([palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255], 4 * p);
        } else if (colourType === 2) {
            rgba.set([rows[3 * p], rows[3 * p + 1], rows[3 * p + 2], 255], 4 * p);
        } else if (colourType === 6) {
            rgba.set(rows.subarray(4 * p, 4 * p + 4), 4 * p);
        } else {
            rgba.set([rows[p], rows[p], rows[p], 255], 4 * p);
        }
    }
    return { width, height, rgba, texts };
}

// Where two pictures differ first, as a sentence; none when they are equal.
export function firstDifference(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return `${a.width}x${a.height} against ${b.width}x${b.height}`;
    for (let i = 0; i < a.rgba.length; i += 4) {
        for (let k = 0; k < 4; ++k) {
            if (a.rgba[i + k] !== b.rgba[i + k]) {
                const p = i / 4;
                return `pixel (${p % a.width}, ${Math.floor(p / a.width)}): ${[...a.rgba.subarray(i, i + 4)]} against ${[...b.rgba.subarray(i, i + 4)]}`;
            }
        }
    }
    return null;
}
