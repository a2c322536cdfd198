// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The web page's speed and size, in Debian's chromium headless: the page
// loaded to its first curve against a blank page with one module script;
// SPLINE on the 30-point zigzag with its pixels on the canvas; a step of a
// drag of one of its points; and the bytes of the page and the module,
// compressed. SPLINE_PAGE names the built page (build/web/page).
import { createServer } from 'node:http';
import { readFileSync, readdirSync } from 'node:fs';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';

const folder = process.env.SPLINE_PAGE ?? 'build/web/page';
const rounds = Number(process.env.SPLINE_BENCH_ROUNDS ?? 30);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const blank = '<!DOCTYPE html><title>blank</title><script type="module">' +
    'performance.mark("spline-ready"); document.documentElement.dataset.ready = "1";</script>';

const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://x').pathname;
    if (path === '/blank.html') {
        response.writeHead(200, { 'Content-Type': 'text/html' });
        response.end(blank);
        return;
    }
    try {
        const body = readFileSync(join(folder, path === '/' ? 'index.html' : path.slice(1)));
        response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
        response.end(body);
    } catch {
        response.writeHead(404);
        response.end();
    }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: process.env.SPLINE_CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function zigzag(shift) {
    const values = [];
    for (let p = 0; p < 30; ++p)
        values.push(8 + 5 * p, (p % 2 ? 12 : 88) + shift);
    return values.join(', ');
}

// Navigation start to the page's first curve (or the blank page's script),
// each in a fresh context: nothing cached.
async function loadTime(url) {
    const times = [];
    for (let i = 0; i < rounds; ++i) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForSelector('html[data-ready]');
        times.push(await page.evaluate(() => performance.getEntriesByName('spline-ready')[0].startTime));
        await context.close();
    }
    return median(times);
}

const page = await (await browser.newContext()).newPage();
await page.goto(`${base}/index.html`);
await page.waitForSelector('html[data-ready]');
const curve = await page.evaluate((points) => {
    window.spline.setView({});
    window.spline.plot('30', points, 770, 504);
    return encodeURIComponent(window.spline.curveText('30', points));
}, zigzag(0));

const blankLoad = await loadTime(`${base}/blank.html`);
const pageLoad = await loadTime(`${base}/index.html#${curve}`);

// SPLINE alternating two zigzags, so that each click draws anew.
const click = await page.evaluate(({ a, b, rounds }) => {
    const count = document.getElementById('Edit2'), points = document.getElementById('Edit1');
    const button = document.getElementById('Button1');
    const times = [];
    const all = performance.now();
    for (let i = 0; i < rounds * 10; ++i) {
        count.value = '30';
        points.value = i % 2 ? b : a;
        const start = performance.now();
        button.click();
        times.push(performance.now() - start);
    }
    const mean = (performance.now() - all) / times.length;
    times.sort((x, y) => x - y);
    return { median: times[Math.floor(times.length / 2)], mean };
}, { a: zigzag(0), b: zigzag(4), rounds });

// A drag of the zigzag's tenth point, at (53, 12): pixel (265, 60).
await page.evaluate((a) => {
    document.getElementById('Edit2').value = '30';
    document.getElementById('Edit1').value = a;
    document.getElementById('Button1').click();
}, zigzag(0));
await page.click('#PaintBox1', { button: 'right', position: { x: 700, y: 480 } });
await page.click('#PaintBoxMenu >> text="Show Control Points"');
await page.mouse.move(265, 60);
await page.mouse.down();
const step = await page.evaluate((rounds) => {
    const canvas = document.getElementById('PaintBox1');
    const times = [];
    const all = performance.now();
    for (let i = 0; i < rounds * 20; ++i) {
        const start = performance.now();
        canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: 265 + (i % 40), clientY: 60 + (i % 25) * 5, bubbles: true }));
        times.push(performance.now() - start);
    }
    const mean = (performance.now() - all) / times.length;
    times.sort((x, y) => x - y);
    return { median: times[Math.floor(times.length / 2)], mean };
}, rounds);
const moved = await page.inputValue('#Edit1');
await page.mouse.up();
if (moved === zigzag(0))
    throw new Error('the drag moved nothing');

let compressed = 0, raw = 0;
for (const file of readdirSync(folder)) {
    const bytes = readFileSync(join(folder, file));
    raw += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
}

console.log(`page load to the first curve: ${pageLoad.toFixed(1)} ms; a blank page with one module script: ` +
    `${blankLoad.toFixed(1)} ms (${(pageLoad / blankLoad).toFixed(2)}x)`);
// The browser's clock moves in steps of 0.1 ms here: the mean over every
// round is finer than the median of single ones.
console.log(`SPLINE on the 30-point zigzag, pixels on the canvas: ${click.mean.toFixed(3)} ms (mean; median ${click.median.toFixed(1)})`);
console.log(`a drag step on the zigzag: ${step.mean.toFixed(3)} ms (mean; median ${step.median.toFixed(1)})`);
console.log(`the page and the module: ${raw} bytes, ${compressed} compressed (gzip -9)`);
await browser.close();
server.close();
