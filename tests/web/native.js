// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The desktop program's command line, which makes the reference for every
// picture and message the page must match.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.js';

export const program = process.env.SPLINE_PROGRAM;
export const pageFolder = process.env.SPLINE_PAGE;

if (!program || !pageFolder)
    throw new Error('SPLINE_PROGRAM (the desktop program) and SPLINE_PAGE (the built page) must be set');
if (!existsSync(program))
    throw new Error(`${program} is missing: build the test preset first (cmake --build --preset test)`);
if (!existsSync(join(pageFolder, 'spline.wasm')))
    throw new Error(`${pageFolder} holds no page: build the web preset first (cmake --build --preset web)`);

// The command's picture and message for these texts and options:
// { picture, png, status, message }.
export function nativePlot(count, points, { options = [], locale = 'C.UTF-8' } = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'spline-web-'));
    try {
        const file = join(folder, 'x.png');
        const run = spawnSync(program, ['-o', file, '--count', count, '--points', points, ...options], {
            env: { ...process.env, LANG: locale, LC_ALL: locale, QT_QPA_PLATFORM: 'offscreen' },
            encoding: 'buffer',
        });
        let png = null, picture = null;
        try {
            png = readFileSync(file);
            picture = decodePng(png);
        } catch {
            // Nothing written: the input did not convert.
        }
        const stderr = run.stderr.toString('utf8').trim();
        return { picture, png, status: run.status, message: stderr.replace(/^spline: /, '') };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The desktop program's picture of a file it opens (--input).
export function nativeOpen(file, options = []) {
    const folder = mkdtempSync(join(tmpdir(), 'spline-web-'));
    try {
        const out = join(folder, 'x.png');
        const run = spawnSync(program, ['-o', out, '--input', file, ...options], {
            env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
        });
        if (run.status !== 0)
            throw new Error(`the desktop program refused ${file}: ${run.stderr}`);
        return decodePng(readFileSync(out));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// The bytes of the file the command writes for these texts and options.
export function nativeFile(count, points, options) {
    const folder = mkdtempSync(join(tmpdir(), 'spline-web-'));
    try {
        const file = join(folder, 'x');
        const run = spawnSync(program, ['-o', file, '--count', count, '--points', points, ...options], {
            env: { ...process.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
        });
        if (run.status !== 0)
            throw new Error(`the desktop program wrote no file: ${run.stderr}`);
        return readFileSync(file);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}
