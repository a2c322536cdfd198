// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The WebAssembly module against the desktop program, under node: the same
// pixels, messages and kept curve for a table of plots, errors, kinds and
// separators, and the module's own answers to hostile texts.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { loadSpline, Outcome } from '../../web/spline_core.js';
import { curveOfFile } from '../../web/spline_files.js';
import { curveFileBytes, curveFiles } from './curve_files.js';
import { nativeFile, nativePlot, pageFolder } from './native.js';
import { firstDifference } from './png.js';
import { desktopOptions, moduleView, plots, worked } from './cases.js';

const spline = await loadSpline(readFileSync(join(pageFolder, 'spline.wasm')));

function moduleMessage(result) {
    return result.message.endsWith('.') ? result.message : result.message + '.';
}

function plotBoth(plot, { locale = 'C.UTF-8', decimal = '.', thousands = ',' } = {}) {
    spline.setSeparators(decimal, thousands);
    spline.setView(moduleView(plot));
    const result = spline.plot(plot.count, plot.points, plot.width ?? 770, plot.height ?? 504, plot.ratio ?? 1);
    const desktop = nativePlot(plot.count, plot.points, { options: desktopOptions(plot), locale });
    return { result, desktop };
}

for (const plot of plots) {
    test(`${plot.name}: the desktop's pixels and message`, () => {
        const { result, desktop } = plotBoth(plot);
        if (result.outcome === Outcome.done) {
            assert.equal(desktop.status, 0, desktop.message);
        } else {
            assert.notEqual(desktop.status, 0);
            // The command says beyond the message what it wrote.
            assert.ok(desktop.message.startsWith(moduleMessage(result)), `${result.message} against ${desktop.message}`);
        }
        // The command writes nothing for input that does not convert, and
        // what was drawn for a curve stopped part way.
        if (desktop.picture) {
            const difference = firstDifference(spline.picture(), desktop.picture);
            assert.equal(difference, null, difference);
        } else {
            assert.notEqual(result.outcome, Outcome.done);
        }
        if (result.outcome === Outcome.done && desktop.picture) {
            spline.setView(moduleView(plot));
            assert.equal(spline.curveText(plot.count, plot.points), desktop.picture.texts['spline-curve']);
            // Saved at one pixel per pixel, the desktop's PNG byte for byte,
            // and its two SVGs.
            if (!plot.ratio) {
                const png = Buffer.from(spline.png(plot.count, plot.points, true));
                assert.ok(png.equals(desktop.png), `${png.length} bytes against ${desktop.png.length}`);
                for (const format of ['svg', 'svg-curve']) {
                    const svg = Buffer.from(spline.svg(plot.count, plot.points, true, format === 'svg-curve')).toString();
                    const options = [...desktopOptions(plot), '--format', format];
                    assert.equal(svg, nativeFile(plot.count, plot.points, options).toString(), format);
                }
            }
        }
    });
}

// The separators of German, of Pashto (several bytes each, so the
// fallbacks) and of a locale whose decimal separator is the point.
const separatorCases = [
    { locale: 'de_DE.UTF-8', decimal: ',', thousands: '.', points: ['12,5, 10, 40, 60, 80, 60, 110, 10', '12.5, 10, 40, 60, 80, 60, 110, 10', '1.000, 10, 40, 60, 80, 60, 110, 10'] },
    { locale: 'ps_AF.UTF-8', decimal: '\u066b', thousands: '\u066c', points: ['10.5, 10, 40, 60, 80, 60, 110, 10', '10\u066b5, 10, 40, 60, 80, 60, 110, 10'] },
    { locale: 'C.UTF-8', decimal: '.', thousands: ',', points: ['12.5, 10, 40, 60, 80, 60, 110, 10', '1,000, 10, 40, 60, 80, 60, 110, 10'] },
];
for (const { locale, decimal, thousands, points } of separatorCases) {
    for (const text of points) {
        test(`under ${locale}, ${text.split(' ')[0]}: the desktop's answer`, () => {
            const plot = { count: '4', points: text, controlPoints: true };
            const { result, desktop } = plotBoth(plot, { locale, decimal, thousands });
            if (result.outcome === Outcome.done) {
                assert.equal(desktop.status, 0, desktop.message);
                assert.equal(firstDifference(spline.picture(), desktop.picture), null);
                spline.setView(moduleView(plot));
                assert.equal(spline.curveText(plot.count, plot.points), desktop.picture.texts['spline-curve']);
            } else {
                assert.equal(moduleMessage(result), desktop.message);
            }
        });
    }
}
spline.setSeparators('.', ',');

// The exact digits of a whole number beyond 2^53 that its shortest digits
// do not give (2^60), which the module prints with the C library's printf
// rather than libc++'s tables (plot/shortest_numbers.cpp): the desktop's text.
test('a whole number beyond 2^53 is kept to its last digit, as on the desktop', () => {
    for (const x of ['1152921504606846976', '73786976294838206464', '1e21', '123456789012345678901']) {
        const plot = { count: '4', points: `${x}, 10, 40, 60, 80, 60, 110, 10` };
        const { desktop } = plotBoth(plot);
        spline.setView(moduleView(plot));
        assert.equal(spline.curveText(plot.count, plot.points), desktop.picture.texts['spline-curve'], x);
    }
    // And thirty at a time, whole numbers from 2^53 to 2^74 drawn by a fixed
    // sequence, most of them beyond what their shortest digits say.
    let seed = 12345;
    const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    for (let round = 0; round < 6; ++round) {
        const xs = Array.from({ length: 30 }, () => Math.floor((1 + next()) * 2 ** (52 + Math.floor(next() * 22))));
        const plot = { count: '30', points: xs.map((x) => `${x}, 10`).join(', ') };
        const { desktop } = plotBoth(plot);
        spline.setView(moduleView(plot));
        assert.equal(spline.curveText(plot.count, plot.points), desktop.picture.texts['spline-curve'], plot.points);
    }
});

test('a kept curve is read back as itself, and a hostile one refused with why', () => {
    spline.setView({ controlPoints: true, degree: 2, ends: 'clamped' });
    spline.plot(worked.count, worked.points, 770, 504);
    const read = spline.readCurve(spline.curveText(worked.count, worked.points));
    assert.equal(read.outcome, Outcome.done);
    assert.deepEqual([read.count, read.coordinates], [worked.count, worked.points]);
    assert.deepEqual(read.view, { controlPoints: true, segmentJoins: false, degree: 2, ends: 'clamped' });
    for (const hostile of ['', 'spline-curve 2\n', 'x'.repeat(100000), 'spline-curve 1\ncount \u0000', '\u202e<script>']) {
        const refused = spline.readCurve(hostile);
        assert.equal(refused.outcome, Outcome.refused);
        assert.ok(refused.why.length > 0);
    }
});

test('a drag, an insertion and a removal rewrite only the tokens that change', () => {
    spline.setView({ controlPoints: true });
    spline.plot('4', '10, $A, 40, 60, 80, 60, 110, 10', 770, 504);
    const dragged = spline.dragPoint('4', '10, $A, 40, 60, 80, 60, 110, 10', 1, 250, 100, 755, 504);
    assert.deepEqual([dragged.count, dragged.coordinates], ['4', '10, $A, 50, 20, 80, 60, 110, 10']);
    const inserted = spline.insertPoint('4', '10, $A, 40, 60, 80, 60, 110, 10', 1, 25, 35);
    assert.deepEqual([inserted.count, inserted.coordinates], ['5', '10, $A, 25, 35, 40, 60, 80, 60, 110, 10']);
    const removed = spline.removePoint('4', '10, $A, 40, 60, 80, 60, 110, 10', 0);
    assert.deepEqual([removed.count, removed.coordinates], ['3', '40, 60, 80, 60, 110, 10']);
    assert.equal(spline.markerAt(200, 300, 755, 504), 1);
    assert.equal(spline.markerAt(0, 0, 755, 504), -1);
});

test('thirty points take no insertion, and the message says so', () => {
    const values = Array.from({ length: 30 }, (_, p) => `${10 + p}, 20`).join(', ');
    spline.plot('30', values, 770, 504);
    const refused = spline.insertPoint('30', values, 3, 11, 20);
    assert.equal(refused.outcome, Outcome.refused);
    assert.match(refused.message, /30 points/);
});

test('megabytes of text, NUL and right-to-left marks give a message, never a trap', () => {
    const huge = '1'.repeat(4_000_000);
    for (const [count, points] of [['30', huge], ['4', '\u0000, 1, 2, 3'], ['\u202e4', ''], ['4', '10\u200f, 10']]) {
        const result = spline.plot(count, points, 770, 504);
        assert.notEqual(result.outcome, Outcome.done);
        assert.ok(result.message.length > 0);
        assert.ok(result.quote.length <= Math.max(count.length, points.length));
    }
});

// The table of files the desktop program's reader is given too
// (tests/app/curve_file_table_test.cpp): the same curves and the same
// reasons, from the same code. An SVG is parsed by the browser's XML parser,
// which node has not: the page's test in chromium gives it those.
function fileOf(row, bytes) {
    if (row.size === undefined)
        return new Blob([bytes]);
    // Padded to its size without the memory: what the reading may touch of it.
    return {
        size: row.size,
        slice: (start, end) => new Blob([bytes.subarray(start, end)]),
        arrayBuffer: () => Promise.reject(new Error('a file this large is read whole')),
    };
}

// The kind the module takes a file's beginning for (2: an SVG).
function kindOf(head) {
    spline.bytes(spline.x.spline_file_in(0, head.length), head.length).set(head);
    return spline.x.spline_file_kind();
}

for (const row of curveFiles.files) {
    const bytes = curveFileBytes(row);
    const svg = kindOf(bytes.subarray(0, 1024)) === 2;
    test(`the file ${row.name}: as the desktop program reads it`, { skip: svg && 'an SVG, for the browser\'s parser' }, async () => {
        const found = await curveOfFile(spline, fileOf(row, bytes));
        // A kept curve's text is read as the page reads it.
        const read = found.text ? spline.readCurve(found.text) : found;
        if (row.opens) {
            assert.equal(read.why, undefined);
            assert.deepEqual([read.count, read.coordinates], row.opens);
        } else {
            assert.equal(read.why, row.reason);
        }
    });
}

// The shortest text of a number as to_chars writes it without a precision:
// JavaScript's own shortest digits (the fewest that read back, the nearest
// of those), in fixed notation (a whole number with all its digits) or in
// scientific, whichever is shorter, fixed on a tie.
function toCharsText(x) {
    const [mantissa, exponentText] = x.toExponential().split('e');
    const exponent = Number(exponentText);
    const sign = x < 0 ? '-' : '';
    const digits = mantissa.replace('-', '').replace('.', '');
    const scientific = `${mantissa}e${exponent < 0 ? '-' : '+'}${String(Math.abs(exponent)).padStart(2, '0')}`;
    let fixed;
    if (Number.isInteger(x))
        fixed = sign + BigInt(x).toString().replace('-', '');
    else if (exponent < 0)
        fixed = `${sign}0.${'0'.repeat(-exponent - 1)}${digits}`;
    else
        fixed = `${sign}${digits.slice(0, exponent + 1)}.${digits.slice(exponent + 1)}`;
    return fixed.length <= scientific.length ? fixed : scientific;
}

// The module writes them with wasi-libc's printf and strtod, not libc++'s
// to_chars: the kept curve's points for doubles of every size and sign.
test('the kept curve\'s numbers are the shortest that read back, as to_chars writes them', () => {
    spline.setSeparators('.', ',');
    spline.setView({});
    const bits = new DataView(new ArrayBuffer(8));
    let seed = 20260103n;
    const random = () => {
        seed = (seed * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
        return seed;
    };
    const values = [0.1, 0.3, 1e21, 1e22, 123456, 100000, 2 ** 60, 2 ** 53 + 2, 5e-324, 2 ** -1022, 1.7976931348623157e308];
    for (let e = -1074; e <= 1023; ++e)
        values.push(2 ** e, -(2 ** e));
    while (values.length < 10000) {
        bits.setBigUint64(0, random());
        const x = bits.getFloat64(0);
        if (Number.isFinite(x))
            values.push(x);
    }
    let compared = 0;
    for (let i = 0; i < values.length; i += 4) {
        const batch = values.slice(i, i + 4);
        const coordinates = batch.map((x, p) => `${x.toPrecision(17)}, ${10 * p}`).join(', ');
        // Read, if not drawn: far points leave the drawing's range.
        if (spline.plot(String(batch.length), coordinates, 770, 504).outcome === Outcome.convertError)
            continue;
        const points = spline.curveText(String(batch.length), coordinates).split('\n').filter((line) => line.startsWith('point '));
        assert.deepEqual(points, batch.map((x, p) => `point ${toCharsText(x)} ${10 * p}`), coordinates);
        compared += batch.length;
    }
    assert.ok(compared > 9000, `${compared} compared`);
});
