// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve found in a file opened or dropped on the page, without trusting
// the file: a PNG the program made, or a text file of points.

const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const curveKeyword = 'spline-curve';
// No curve is longer; a text file of points is far smaller.
const largestCurveText = 64 << 20;
const largestTextFile = 16 << 20;
const noCurve = 'it holds no curve made by this program';

const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c >>> 0;
    }
    return table;
})();

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes)
        c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function startsWith(bytes, prefix) {
    return bytes.length >= prefix.length && prefix.every((b, i) => bytes[i] === b);
}

// Each chunk's frame walked to its end: the curve's chunk read and its CRC
// checked, every other one skipped.
function curveInPng(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const keyword = new TextEncoder().encode(curveKeyword);
    const head = keyword.length + 5;
    let at = signature.length;
    let text;
    for (let first = true; ; first = false) {
        if (at + 8 > bytes.length)
            return { why: 'it is cut short' };
        const length = view.getUint32(at);
        const type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
        if (length > 0x7fffffff)
            return { why: 'it is damaged (a chunk longer than PNG allows)' };
        if (at + 12 + length > bytes.length)
            return { why: 'it is cut short' };
        if (first && type !== 'IHDR')
            return { why: 'it is damaged (it does not begin with its header)' };
        if (type === 'IEND')
            break;
        const data = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'iTXt' && length >= head && startsWith(data, [...keyword]) && data[keyword.length] === 0) {
            if (text !== undefined)
                return { why: 'it holds two curves' };
            if (length - head > largestCurveText)
                return { why: `its curve is longer than ${largestCurveText >> 20} MiB` };
            if (data[keyword.length + 1] !== 0 || data[keyword.length + 2] !== 0)
                return { why: 'its curve is compressed, which this program never writes' };
            if (data[keyword.length + 3] !== 0)
                return { why: 'its curve carries a language tag, which this program never writes' };
            if (data[keyword.length + 4] !== 0)
                return { why: 'its curve carries a translated keyword, which this program never writes' };
            if (crc32(bytes.subarray(at + 4, at + 8 + length)) !== view.getUint32(at + 8 + length))
                return { why: 'its curve is damaged (its checksum does not match)' };
            text = data.slice(head);
        }
        at += 12 + length;
    }
    if (text === undefined)
        return { why: noCurve };
    return { text };
}

// The count on the first line, the coordinates on the second; a line end
// after the second (or only) line is no part of it.
function curveInText(bytes) {
    if (bytes.length > largestTextFile)
        return { why: `it is no picture, and larger than a text file of points (${largestTextFile >> 20} MiB)` };
    if (bytes.length === 0)
        return { why: 'it is empty' };
    let text;
    try {
        text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
    } catch {
        return { why: 'it is neither a picture nor a text file' };
    }
    if (text.includes('\0'))
        return { why: 'it is neither a picture nor a text file' };
    if (text.startsWith('\ufeff'))
        text = text.slice(1);
    if (text.endsWith('\n'))
        text = text.slice(0, -1);
    if (text.endsWith('\r'))
        text = text.slice(0, -1);
    const firstEnd = text.indexOf('\n');
    let count = firstEnd < 0 ? text : text.slice(0, firstEnd);
    const coordinates = firstEnd < 0 ? '' : text.slice(firstEnd + 1);
    if (coordinates.includes('\n'))
        return { why: 'it holds more than two lines (a file of points holds the count on its first line and the coordinates on its second)' };
    if (count.endsWith('\r'))
        count = count.slice(0, -1);
    return { count, coordinates };
}

// What a file holds: a kept curve's text, a text file's two lines, or why
// neither.
export function curveOfFile(bytes) {
    if (startsWith(bytes, signature))
        return curveInPng(bytes);
    if (startsWith(bytes, [0x25, 0x50, 0x44, 0x46]) || /^\s*</.test(new TextDecoder('latin1').decode(bytes.subarray(0, 64))))
        return { why: 'the page opens the PNG pictures the program made and text files of points; open this one in the desktop program' };
    return curveInText(bytes);
}
