// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page served from its build folder on 127.0.0.1, as any plain web
// server serves it, and opened in Debian's chromium, headless.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';
import { pageFolder } from './native.js';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

export async function serve() {
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
        try {
            const body = await readFile(join(pageFolder, path === '/' ? 'index.html' : path));
            response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { server, url: `http://127.0.0.1:${server.address().port}/index.html` };
}

export async function launch() {
    return chromium.launch({ executablePath: process.env.SPLINE_CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
}

// A page of the browser at that device pixel ratio and language, loaded and
// ready, its errors collected.
export async function openPage(browser, url, { ratio = 1, locale = 'en-US' } = {}) {
    const context = await browser.newContext({ deviceScaleFactor: ratio, locale, acceptDownloads: true, viewport: { width: 1000, height: 720 } });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    return page;
}

// The drawing area's pixels as the canvas holds them.
export async function canvasPicture(page) {
    const { width, height, data } = await page.evaluate(() => {
        const canvas = document.getElementById('PaintBox1');
        const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < image.data.length; i += 0x8000)
            text += String.fromCharCode(...image.data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, data: btoa(text) };
    });
    return { width, height, rgba: new Uint8ClampedArray(Buffer.from(data, 'base64')) };
}

export async function fields(page) {
    return [await page.inputValue('#Edit2'), await page.inputValue('#Edit1')];
}

export async function typeCurve(page, count, points) {
    await page.click('#Edit2');
    await page.keyboard.press('Control+A');
    await page.keyboard.type(count);
    await page.click('#Edit1');
    await page.keyboard.press('Control+A');
    await page.keyboard.type(points);
}

export async function menuChoice(page, label) {
    await page.click('#PaintBox1', { button: 'right', position: { x: 700, y: 480 } });
    await page.click(`#PaintBoxMenu >> text="${label}"`);
}
