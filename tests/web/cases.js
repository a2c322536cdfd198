// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The plots both the module and the desktop program are given.

export const worked = { count: '4', points: '10, 10, 40, 60, 80, 60, 110, 10' };
export const six = { count: '6', points: '10, 10, 40, 60, 80, 60, 110, 10, 130, 50, 150, 20' };

// Thirty points zigzagging across the whole area, as the benchmarks draw.
export function zigzag(shift = 0) {
    const values = [];
    for (let p = 0; p < 30; ++p)
        values.push(8 + 5 * p, (p % 2 ? 12 : 88) + shift);
    return { count: '30', points: values.join(', ') };
}

// Each: the texts, the desktop's options, and the module's view, size and ratio.
export const plots = [
    { name: 'the worked example', ...worked },
    { name: 'six points with their control points', ...six, controlPoints: true },
    { name: 'the zigzag', ...zigzag() },
    { name: 'the zigzag at 200 %', ...zigzag(), ratio: 2 },
    { name: 'the zigzag at 150 % with control points', ...zigzag(), ratio: 1.5, controlPoints: true },
    { name: 'a small area', ...worked, width: 300, height: 290 },
    { name: 'a large area, its PNG in many IDAT chunks', ...zigzag(), width: 4000, height: 3000, controlPoints: true },
    { name: 'a fraction', count: '5', points: '10.5, 10, 40.2, 60, 80.75, 60, 110, 10, 1e2, 5' },
    { name: 'hexadecimal, binary and octal ys', count: '4', points: '10, $1A, 40, %101, 80, &17, 110, 0x1a' },
    { name: 'degree 2, closed, with joins', ...six, degree: 2, ends: 'closed', segmentJoins: true },
    { name: 'degree 5, clamped', ...six, degree: 5, ends: 'clamped', controlPoints: true },
    { name: 'degree 1, open', ...six, degree: 1 },
    { name: 'degree 4 with too few points', ...worked, degree: 4 },
    { name: 'three points', count: '3', points: '10, 10, 40, 60, 80, 60' },
    { name: 'no points', count: '0', points: '' },
    { name: 'points far outside', count: '4', points: '-1000, -1000, 4000, 60, -80, 3000, 110, 10', controlPoints: true },
    { name: 'an empty count', count: '', points: '' },
    { name: 'a token missing', count: '2', points: '10, 20, 30' },
    { name: 'a fractional y', count: '1', points: '12, 7.5' },
    { name: 'a hexadecimal x', count: '1', points: '$A, $A' },
    { name: 'more than thirty points', count: '31', points: '' },
    // Shortest digits that are a whole number beyond 2^53 and not exactly
    // the double: the kept text holds its exact digits (2^60 and 1e23).
    { name: 'whole numbers beyond 2^53', count: '4', points: '1152921504606846976, 10, 40, 60, 80, 60, 1e23, 10', controlPoints: true },
    { name: 'an x beyond a double', count: '4', points: '1e400, 10, 40, 60, 80, 60, 110, 10' },
    { name: 'a curve beyond the canvas', count: '5', points: '10, 10, 40, 60, 80, 60, 1e300, 10, 20, 20' },
    { name: 'a right-to-left quote', count: '1', points: '\u0661\u0662, 5' },
    { name: 'a count beyond 32 bits', count: '99999999999', points: '' },
];

export function desktopOptions(plot) {
    const options = [];
    if (plot.width)
        options.push('--size', `${plot.width}x${plot.height}`);
    if (plot.ratio)
        options.push('--scale', String(plot.ratio));
    if (plot.controlPoints)
        options.push('--control-points');
    if (plot.segmentJoins)
        options.push('--segment-joins');
    if (plot.degree)
        options.push('--degree', String(plot.degree));
    if (plot.ends)
        options.push('--ends', plot.ends);
    return options;
}

export function moduleView(plot) {
    return {
        controlPoints: Boolean(plot.controlPoints),
        segmentJoins: Boolean(plot.segmentJoins),
        degree: plot.degree ?? 3,
        ends: plot.ends ?? 'open',
    };
}
