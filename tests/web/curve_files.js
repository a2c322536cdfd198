// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The table of files the desktop program and the page read alike
// (tests/kept/curve_files.json), each file's bytes made as the table says:
// by the desktop program, then edited.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { nativeFile } from './native.js';

export const curveFiles = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../kept/curve_files.json'), 'utf8'));

// One character of the table's text per byte.
const bytesOf = (text) => Buffer.from(text, 'latin1');

function edited(bytes, edits = []) {
    for (const [op, a, b] of edits) {
        if (op === 'chop') {
            bytes = bytes.subarray(0, bytes.length - a);
        } else if (op === 'cutAfter') {
            bytes = bytes.subarray(0, bytes.indexOf(bytesOf(a)) + b);
        } else if (op === 'replace') {
            const at = bytes.indexOf(bytesOf(a));
            if (at < 0)
                throw new Error(`${a} is not in the file`);
            bytes = Buffer.concat([bytes.subarray(0, at), bytesOf(b), bytes.subarray(at + bytesOf(a).length)]);
        } else if (op === 'prepend') {
            bytes = Buffer.concat([bytesOf(a), bytes]);
        } else if (op === 'append') {
            bytes = Buffer.concat([bytes, bytesOf(a)]);
        } else if (op === 'appendRepeated') {
            bytes = Buffer.concat([bytes, bytesOf(a.repeat(b))]);
        } else if (op === 'repeatChunk') {
            // The chunk from its length to its CRC, put again before IEND's.
            const type = bytes.indexOf(bytesOf(a));
            const chunk = bytes.subarray(type - 4, type + 8 + bytes.readUInt32BE(type - 4));
            const end = bytes.indexOf(bytesOf('IEND')) - 4;
            bytes = Buffer.concat([bytes.subarray(0, end), chunk, bytes.subarray(end)]);
        } else if (op === 'utf16') {
            const units = Buffer.from('\ufeff' + bytes.toString('utf8'), 'utf16le');
            bytes = a === 'le' ? units : units.swap16();
        } else {
            throw new Error(`no such edit: ${op}`);
        }
    }
    return bytes;
}

// The file's bytes, without the padding its size asks for.
export function curveFileBytes(row) {
    const made = row.made ? nativeFile(curveFiles.count, curveFiles.points, row.made) : bytesOf(row.bytes);
    return edited(made, row.edits);
}

// The sentence the page shows for a row that is refused: the reason, and
// where the XML parser words it, only the part both readers share.
export function refusalOf(row, name) {
    return `The curve could not be read from "${name}": ${row.parsersWords ?? row.reason + '.'}`;
}
