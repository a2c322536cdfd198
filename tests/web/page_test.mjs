// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page in Debian's chromium, driven as a person would: typing, SPLINE,
// the error dialog, the menu, a drag, the keys, undo and redo, a saved PNG
// opened again, a link and Back; every picture compared pixel for pixel
// with the desktop program's for the same texts and options.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { nativeFile, nativeOpen, nativePlot } from './native.js';
import { decodePng, firstDifference } from './png.js';
import { canvasPicture, fields, launch, menuChoice, openPage, serve, typeCurve } from './page_driver.js';
import { six, worked, zigzag } from './cases.js';
import { curveFileBytes, curveFiles, refusalOf } from './curve_files.js';

let browser, server, url;
const folder = mkdtempSync(join(tmpdir(), 'spline-page-'));

before(async () => {
    ({ server, url } = await serve());
    browser = await launch();
});
after(async () => {
    await browser?.close();
    server?.close();
    rmSync(folder, { recursive: true, force: true });
});

async function assertShows(page, count, points, options = []) {
    const desktop = nativePlot(count, points, { options });
    const difference = firstDifference(await canvasPicture(page), desktop.picture);
    assert.equal(difference, null, `${count} / ${points} ${options.join(' ')}: ${difference}`);
}

test('typed texts and SPLINE draw the desktop\'s picture, at 100 % and 200 %', async () => {
    for (const ratio of [1, 2]) {
        const page = await openPage(browser, url, { ratio });
        await typeCurve(page, worked.count, worked.points);
        await page.click('#Button1');
        await assertShows(page, worked.count, worked.points, ['--scale', String(ratio)]);
        assert.equal(await page.getAttribute('#PaintBox1', 'aria-description'), '4 control points, 1 segment drawn.');
        assert.equal(await page.getAttribute('#PaintBox1', 'role'), 'img');
        // Enter in a field plots as well.
        const zig = zigzag();
        await typeCurve(page, zig.count, zig.points);
        await page.keyboard.press('Enter');
        await assertShows(page, zig.count, zig.points, ['--scale', String(ratio)]);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    }
});

test('the error dialog: OK keeps the cleared area, Cancel the picture before the click', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, '2', '10, 20, 30');
    await page.click('#Button1');
    const text = await page.textContent('#ErrorText');
    assert.equal(text, '"" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.');
    // The area cleared and framed, as for no points.
    await assertShows(page, '0', '');
    // Cancel on the first plot: the area as the page started.
    await page.click('#ErrorCancel');
    await page.waitForFunction(() => document.getElementById('PaintBox1').getAttribute('aria-description') === 'Nothing drawn yet.');
    const picture = await canvasPicture(page);
    assert.ok(picture.rgba.every((byte) => byte === 0), 'the canvas shows the window background');
    assert.deepEqual(await fields(page), ['2', '10, 20, 30']);
    // OK: the cleared area stays.
    await page.click('#Button1');
    await page.click('#ErrorOK');
    assert.equal(await page.isVisible('#ErrorDialog'), false);
    await assertShows(page, '0', '');
    // After a curve, Cancel (and Esc) puts it back; the fields keep their text.
    for (const cancel of [() => page.click('#ErrorCancel'), () => page.keyboard.press('Escape')]) {
        await typeCurve(page, worked.count, worked.points);
        await page.click('#Button1');
        await typeCurve(page, '1', '12, 7.5');
        await page.click('#Button1');
        assert.match(await page.textContent('#ErrorText'), /^"7\.5" is an invalid integer\./);
        await cancel();
        await page.waitForFunction(() => document.getElementById('PaintBox1').getAttribute('aria-description') === '4 control points, 1 segment drawn.');
        assert.equal(await page.isVisible('#ErrorDialog'), false);
        await assertShows(page, worked.count, worked.points);
        assert.deepEqual(await fields(page), ['1', '12, 7.5']);
    }
    // Megabytes pasted: the quote shortened, the whole behind Show Details.
    await page.fill('#Edit2', '1');
    await page.fill('#Edit1', 'x'.repeat(3_000_000));
    await page.click('#Button1');
    await page.waitForSelector('#ErrorDialog[open]');
    const shown = await page.textContent('#ErrorText');
    const choices = '\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.';
    assert.equal(shown, '"' + 'x'.repeat(128) + '\u2026' + 'x'.repeat(128) + '" is an invalid float.' + choices);
    await page.click('#ErrorDetails summary');
    assert.equal(await page.textContent('#ErrorWhole'), '"' + 'x'.repeat(3_000_000) + '" is an invalid float.' + choices);
    await page.click('#ErrorOK');
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// The table the desktop's dialog is tested on: the same text for every
// count, but where the table says why the page differs.
test('the error dialog shows each quote as the window does', async () => {
    const table = JSON.parse(readFileSync(new URL('../support/dialog_quote_cases.json', import.meta.url), 'utf8'));
    const expanded = (pieces) => (pieces ?? []).map((piece) => (Array.isArray(piece) ? piece[0].repeat(piece[1]) : piece)).join('');
    const page = await openPage(browser, url);
    for (const c of table.cases) {
        await page.fill('#Edit2', expanded(c.count));
        await page.fill('#Edit1', '');
        await page.click('#Button1');
        const text = expanded(c.page ?? c.seen);
        await page.waitForSelector('#ErrorDialog[open]');
        assert.equal(await page.textContent('#ErrorText'), text, c.name);
        const whole = expanded(c.pageWhole ?? c.whole);
        assert.equal(await page.isHidden('#ErrorDetails'), whole === '', c.name);
        assert.equal(await page.textContent('#ErrorWhole'), whole, c.name);
        await page.click('#ErrorOK');
    }
    // In a view too small for the dialog, as on a small screen: less of the
    // quote, the whole behind Show Details.
    await page.setViewportSize({ width: 300, height: 200 });
    const choices = '\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.';
    await page.fill('#Edit2', 'x'.repeat(5000));
    await page.click('#Button1');
    await page.waitForSelector('#ErrorDialog[open]');
    const shown = await page.textContent('#ErrorText');
    // Halved until it fits, or down to nothing: the head and the tail of
    // the same length, or one more at the head.
    const head = shown.indexOf('\u2026') - 1;
    const tail = shown.length - head - 2 - '" is an invalid integer.'.length - choices.length;
    assert.ok(head < 128 && (head === tail || head === tail + 1) &&
        shown === '"' + 'x'.repeat(head) + '\u2026' + 'x'.repeat(tail) + '" is an invalid integer.' + choices, shown);
    const fits = await page.evaluate(() => {
        const text = document.getElementById('ErrorText');
        return document.getElementById('ErrorDialog').getBoundingClientRect().bottom <= innerHeight && text.scrollHeight <= text.clientHeight;
    });
    assert.ok(fits || head === 0, shown);
    assert.equal(await page.textContent('#ErrorWhole'), '"' + 'x'.repeat(5000) + '" is an invalid integer.' + choices);
    await page.click('#ErrorOK');
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// The knots a picture keeps, set by hand on the desktop: the page draws
// them, an inserted point gains its knot and a deleted one loses it, as in
// the window, undo brings them back, and a text file of points opened after
// it is drawn with the ends' own knots.
test('a curve with knots set by hand keeps them fitted through its edits', async () => {
    const knots = '0,1,2,3,4,5.5,7,8,9,10';
    const file = join(folder, 'knots.png');
    writeFileSync(file, nativeFile(six.count, six.points, ['--format', 'png', '--knots', knots, '--control-points']));
    const page = await openPage(browser, url);
    await page.setInputFiles('#OpenFile', file);
    await page.waitForFunction((count) => document.getElementById('Edit2').value === count, six.count);
    await assertShows(page, six.count, six.points, ['--knots', knots, '--control-points']);
    const keptKnots = async () => {
        const kept = decodeURIComponent((await page.evaluate(() => location.hash)).slice(1));
        return /^knots (.*)$/m.exec(kept)?.[1] ?? 'none';
    };
    assert.equal(await keptKnots(), knots);
    // The third point chosen, a point inserted after it: one knot more, the
    // others kept, and the picture the desktop's for those texts and knots.
    await page.focus('#PaintBox1');
    await page.keyboard.press('Home');
    await page.keyboard.press('Alt+ArrowRight');
    await page.keyboard.press('Alt+ArrowRight');
    await page.keyboard.press('Insert');
    const [count, points] = await fields(page);
    assert.equal(count, '7');
    const inserted = (await keptKnots()).split(',');
    assert.equal(inserted.length, 11, inserted.join(','));
    const left = [...inserted];
    for (const knot of knots.split(','))
        left.splice(left.indexOf(knot), 1);
    assert.equal(left.length, 1, `${inserted.join(',')} holds ${knots}`);
    await assertShows(page, count, points, ['--knots', inserted.join(','), '--control-points']);
    // The inserted point, chosen still, deleted: the knots as they were.
    await page.keyboard.press('Delete');
    assert.equal((await fields(page))[0], six.count);
    assert.equal(await keptKnots(), knots);
    // Undo to the insertion, and to the curve as opened.
    await page.keyboard.press('Control+Z');
    assert.equal(await keptKnots(), inserted.join(','));
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [six.count, six.points]);
    assert.equal(await keptKnots(), knots);
    await assertShows(page, six.count, six.points, ['--knots', knots, '--control-points']);
    // A text file of as many points keeps no knots: the ends' own.
    const text = join(folder, 'six.txt');
    writeFileSync(text, `${six.count}\n${six.points}\n`);
    await page.setInputFiles('#OpenFile', text);
    await page.waitForFunction(() => !location.hash.includes('knots'));
    await assertShows(page, six.count, six.points, ['--control-points']);
    assert.deepEqual(page.errors, []);
});

test('Show Control Points, a drag, the keys, undo and redo', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    await assertShows(page, worked.count, worked.points, ['--control-points']);
    // The second point, at 40, 60 (pixel 200, 300), dragged up and right.
    await page.mouse.move(200, 300);
    assert.equal(await page.getAttribute('#PaintBox1', 'title'), 'Point 2: 40, 60');
    await page.mouse.down();
    await page.mouse.move(230, 200, { steps: 5 });
    await page.mouse.move(250, 100, { steps: 5 });
    await page.mouse.up();
    assert.deepEqual(await fields(page), ['4', '10, 10, 50, 20, 80, 60, 110, 10']);
    await assertShows(page, '4', '10, 10, 50, 20, 80, 60, 110, 10', ['--control-points']);
    // Undo puts back both fields and the picture; redo brings the drag again.
    await page.focus('#PaintBox1');
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [worked.count, worked.points]);
    await assertShows(page, worked.count, worked.points, ['--control-points']);
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 10, 50, 20, 80, 60, 110, 10']);
    await page.keyboard.press('Control+Z');
    // The keys: the first point chosen and said, moved, a point inserted
    // after it, the last removed.
    await page.keyboard.press('Home');
    assert.equal(await page.textContent('#Announcer'), 'Point 1 of 4 selected, at 10, 10.');
    await page.keyboard.press('Shift+ArrowRight');
    assert.deepEqual(await fields(page), ['4', '20, 10, 40, 60, 80, 60, 110, 10']);
    assert.equal(await page.textContent('#Announcer'), 'Point 1 of 4 selected, at 20, 10.');
    await page.keyboard.press('Insert');
    assert.deepEqual(await fields(page), ['5', '20, 10, 30, 35, 40, 60, 80, 60, 110, 10']);
    await page.keyboard.press('End');
    await page.keyboard.press('Delete');
    // The comma that trailed the token before it stays, as on the desktop.
    assert.deepEqual(await fields(page), ['4', '20, 10, 30, 35, 40, 60, 80, 60,']);
    await assertShows(page, '4', '20, 10, 30, 35, 40, 60, 80, 60,', ['--control-points']);
    for (let i = 0; i < 3; ++i)
        await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [worked.count, worked.points]);
    // Double-click on a side of the polygon inserts a point there.
    await page.mouse.dblclick(300, 300);
    assert.deepEqual(await fields(page), ['5', '10, 10, 40, 60, 60, 60, 80, 60, 110, 10']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('typing is never lost: text typed before an edit comes back with its undo, text typed after is a step of its own', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    // Typed, not plotted: the edit starts from the points drawn.
    await typeCurve(page, worked.count, '10, 10, 40, 60, 80, 60, 110, 20');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await fields(page), ['4', '10, 11, 40, 60, 80, 60, 110, 10']);
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [worked.count, '10, 10, 40, 60, 80, 60, 110, 20']);
    // Undo never plots text that was not plotted.
    await assertShows(page, worked.count, worked.points, ['--control-points']);
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 11, 40, 60, 80, 60, 110, 10']);
    // Typed after the edit: the first undo takes the typing back, redo brings it.
    await page.click('#Edit1');
    await page.keyboard.press('End');
    await page.keyboard.type(', 5');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), ['4', '10, 11, 40, 60, 80, 60, 110, 10']);
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 11, 40, 60, 80, 60, 110, 10, 5']);
    await assertShows(page, '4', '10, 11, 40, 60, 80, 60, 110, 10', ['--control-points']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('the window\'s typing rules: typed and plotted text is a step, a redo keeps typing, nothing to undo is nothing', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    // No step yet: Ctrl+Z in the picture takes nothing, typed text stays.
    await typeCurve(page, worked.count, '10, 10, 40, 60, 80, 60, 110, 30');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [worked.count, '10, 10, 40, 60, 80, 60, 110, 30']);
    await assertShows(page, worked.count, worked.points, ['--control-points']);
    // A drag, then text typed and plotted: the first undo takes back the
    // plotted typing, drawing the drag's picture, the second the drag.
    await typeCurve(page, worked.count, worked.points);
    await page.mouse.move(200, 300);
    await page.mouse.down();
    await page.mouse.move(250, 100, { steps: 5 });
    await page.mouse.up();
    const dragged = '10, 10, 50, 20, 80, 60, 110, 10';
    assert.deepEqual(await fields(page), ['4', dragged]);
    await typeCurve(page, '4', '10, 10, 50, 20, 80, 60, 120, 10');
    await page.click('#Button1');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), ['4', dragged]);
    await assertShows(page, '4', dragged, ['--control-points']);
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), [worked.count, worked.points]);
    await page.keyboard.press('Control+Y');
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 10, 50, 20, 80, 60, 120, 10']);
    await assertShows(page, '4', '10, 10, 50, 20, 80, 60, 120, 10', ['--control-points']);
    // Typed over a step ahead: Ctrl+Y keeps the typing as a step and drops
    // the step ahead, so the typed text is not replaced.
    await page.keyboard.press('Control+Z');
    await typeCurve(page, '4', '10, 10, 50, 20, 80, 60, 110, 40');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 10, 50, 20, 80, 60, 110, 40']);
    await page.keyboard.press('Control+Y');
    assert.deepEqual(await fields(page), ['4', '10, 10, 50, 20, 80, 60, 110, 40']);
    await page.keyboard.press('Control+Z');
    assert.deepEqual(await fields(page), ['4', dragged]);
    await assertShows(page, '4', dragged, ['--control-points']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('a thousand steps are kept: the oldest goes first', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    await page.focus('#PaintBox1');
    await page.keyboard.press('Home');
    // Right and left by turns: each press a step, 1001 in all.
    for (let i = 1; i <= 1001; ++i)
        await page.keyboard.press(i % 2 ? 'ArrowRight' : 'ArrowLeft');
    assert.deepEqual(await fields(page), [worked.count, '11, 10, 40, 60, 80, 60, 110, 10']);
    for (let i = 0; i < 1001; ++i)
        await page.keyboard.press('Control+Z');
    // Back to the first step's state: the one before it is gone.
    assert.deepEqual(await fields(page), [worked.count, '11, 10, 40, 60, 80, 60, 110, 10']);
    await assertShows(page, worked.count, '11, 10, 40, 60, 80, 60, 110, 10', ['--control-points']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('the curve kinds and the joins from the menu', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, six.count, six.points);
    await page.click('#Button1');
    // The menu by its keys: Shift+F10 on the drawing area, the arrows, Enter.
    await page.focus('#PaintBox1');
    await page.keyboard.press('Shift+F10');
    for (let i = 0; i < 8; ++i)
        await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Degree 2');
    await page.keyboard.press('Enter');
    assert.equal(await page.isVisible('#PaintBoxMenu'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'PaintBox1');
    await menuChoice(page, 'Ends: Closed');
    await menuChoice(page, 'Show Segment Joins');
    await assertShows(page, six.count, six.points, ['--degree', '2', '--ends', 'closed', '--segment-joins']);
    assert.equal(await page.getAttribute('#PaintBox1', 'aria-description'),
        '6 control points, 6 segments of degree 2 with closed ends drawn.');
    await page.context().close();
});

test('a saved PNG holds the picture and the curve, and opens again in the page and on the desktop', async () => {
    const page = await openPage(browser, url, { ratio: 2 });
    await typeCurve(page, six.count, six.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Control+S')]);
    const saved = join(folder, 'saved.png');
    await download.saveAs(saved);
    const png = decodePng(readFileSync(saved));
    const desktop = nativePlot(six.count, six.points, { options: ['--control-points'] });
    // The very bytes the desktop program writes.
    assert.ok(readFileSync(saved).equals(desktop.png), 'the PNG is the desktop\'s byte for byte');
    assert.equal(firstDifference(png, desktop.picture), null);
    assert.equal(png.texts['spline-curve'], desktop.picture.texts['spline-curve']);
    assert.equal(firstDifference(nativeOpen(saved), desktop.picture), null);
    // The SVGs from the menu: the desktop's bytes too.
    for (const [label, format] of [['Save Picture As SVG...', 'svg'], ['Save SVG of the Curve Itself...', 'svg-curve']]) {
        const [svg] = await Promise.all([page.waitForEvent('download'), menuChoice(page, label)]);
        const file = join(folder, `${format}.svg`);
        await svg.saveAs(file);
        assert.ok(readFileSync(file).equals(nativeFile(six.count, six.points, ['--control-points', '--format', format])), format);
    }
    // Opened again over other texts: the kept curve's fields and view.
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await menuChoice(page, 'Show Control Points');
    await page.setInputFiles('#OpenFile', saved);
    await page.waitForFunction(() => document.getElementById('Edit2').value === '6');
    assert.deepEqual(await fields(page), [six.count, six.points]);
    await assertShows(page, six.count, six.points, ['--control-points', '--scale', '2']);
    // Dropped on the page, the same.
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    await page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const data = new DataTransfer();
        data.items.add(new File([bytes], 'dropped.png', { type: 'image/png' }));
        const form = document.getElementById('Form1');
        form.dispatchEvent(new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true }));
        form.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, readFileSync(saved).toString('base64'));
    await page.waitForFunction(() => document.getElementById('Edit2').value === '6');
    assert.deepEqual(await fields(page), [six.count, six.points]);
    await assertShows(page, six.count, six.points, ['--control-points', '--scale', '2']);
    // A damaged one gets a message and nothing else.
    const damaged = join(folder, 'damaged.png');
    const bytes = readFileSync(saved);
    bytes[bytes.length - 20] ^= 0xff;
    writeFileSync(damaged, bytes);
    await typeCurve(page, worked.count, worked.points);
    await page.setInputFiles('#OpenFile', damaged);
    await page.waitForSelector('#MessageDialog[open]');
    assert.match(await page.textContent('#MessageText'), /^The curve could not be read from "damaged.png": /);
    assert.deepEqual(await fields(page), [worked.count, worked.points]);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// The table of files the desktop program's reader is given too
// (tests/app/curve_file_table_test.cpp), opened from the chooser (two of
// them dropped as well): each
// picture the desktop program made shows its curve as the desktop draws
// it, pixel for pixel; each hostile one gets the desktop's sentence, and
// the page stays as it was.
test('the files of the desktop program open, and hostile ones are refused in its words', async () => {
    const page = await openPage(browser, url);
    for (const row of curveFiles.files) {
        const file = join(folder, row.name);
        writeFileSync(file, curveFileBytes(row));
        if (row.size !== undefined)
            truncateSync(file, row.size);
        await typeCurve(page, six.count, six.points);
        await page.click('#Button1');
        const before = await canvasPicture(page);
        await page.setInputFiles('#OpenFile', file);
        if (row.opens) {
            await page.waitForFunction((count) => document.getElementById('Edit2').value === count, row.opens[0]);
            assert.deepEqual(await fields(page), row.opens, row.name);
            // A picture sets the options it keeps; a text file of points
            // keeps the page's.
            if (row.made)
                await assertShows(page, ...row.opens, row.made.filter((option, i) => option !== '--format' && row.made[i - 1] !== '--format'));
        } else {
            // The message, or (when the reading is wrong) a curve opened.
            await page.waitForFunction((count) => document.getElementById('MessageDialog').open ||
                document.getElementById('Edit2').value !== count, six.count);
            assert.deepEqual(await fields(page), [six.count, six.points], `${row.name} opened`);
            const text = await page.textContent('#MessageText');
            const wanted = refusalOf(row, row.name);
            assert.ok(row.parsersWords ? text.startsWith(wanted) : text === wanted, `${row.name}: ${text}`);
            await page.click('#MessageDialog button');
            await page.waitForSelector('#MessageDialog:not([open])', { state: 'attached' });
            assert.equal(firstDifference(await canvasPicture(page), before), null, row.name);
        }
        rmSync(file);
    }
    // Dropped on the page, the desktop's SVG of the curve itself and its PDF.
    for (const name of ['svg_of_the_curve_itself', 'pdf']) {
        const row = curveFiles.files.find((file) => file.name === name);
        await typeCurve(page, six.count, six.points);
        await page.click('#Button1');
        await page.evaluate(async ([base64, fileName]) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const data = new DataTransfer();
            data.items.add(new File([bytes], fileName));
            const form = document.getElementById('Form1');
            form.dispatchEvent(new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true }));
            form.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
        }, [curveFileBytes(row).toString('base64'), name]);
        await page.waitForFunction((count) => document.getElementById('Edit2').value === count, row.opens[0]);
        assert.deepEqual(await fields(page), row.opens);
        await assertShows(page, ...row.opens, row.made.filter((option, i) => option !== '--format' && row.made[i - 1] !== '--format'));
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('the address holds the curve: a link opens it, Back steps through plots, a hostile one is refused', async () => {
    const page = await openPage(browser, url);
    await typeCurve(page, worked.count, worked.points);
    await page.click('#Button1');
    const first = page.url();
    await typeCurve(page, six.count, six.points);
    await page.click('#Button1');
    await menuChoice(page, 'Degree 4');
    const link = page.url();
    assert.ok(link.includes('#spline-curve'));
    await page.goBack();
    await page.waitForFunction(() => document.getElementById('Edit2').value === '4');
    assert.equal(page.url(), first);
    await assertShows(page, worked.count, worked.points);
    // Back to the page as it started: no curve, the fields empty.
    await page.goBack();
    await page.waitForFunction(() => document.getElementById('Edit2').value === '');
    assert.equal(await page.getAttribute('#PaintBox1', 'aria-description'), 'Nothing drawn yet.');
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('Edit2').value === '4');
    await assertShows(page, worked.count, worked.points);
    const other = await openPage(browser, link);
    assert.deepEqual(await fields(other), [six.count, six.points]);
    await assertShows(other, six.count, six.points, ['--degree', '4']);
    await other.context().close();
    for (const hostile of ['#%E0%A4%A', '#spline-curve%201%0Acount%20%00', '#' + 'A'.repeat(100000)]) {
        const refused = await openPage(browser, url + hostile);
        await refused.waitForSelector('#MessageDialog[open]');
        assert.match(await refused.textContent('#MessageText'), /^The curve could not be read from the address: /);
        assert.deepEqual(await fields(refused), ['', '']);
        assert.deepEqual(refused.errors, []);
        await refused.context().close();
    }
    await page.context().close();
});

test('the browser\'s language gives the separators, by the desktop\'s rule', async () => {
    const page = await openPage(browser, url, { locale: 'de-DE' });
    await typeCurve(page, '4', '12,5, 10, 40, 60, 80, 60, 110, 10');
    await page.click('#Button1');
    const desktop = nativePlot('4', '12,5, 10, 40, 60, 80, 60, 110, 10', { locale: 'de_DE.UTF-8' });
    assert.equal(firstDifference(await canvasPicture(page), desktop.picture), null);
    await typeCurve(page, '4', '12.5, 10, 40, 60, 80, 60, 110, 10');
    await page.click('#Button1');
    assert.match(await page.textContent('#ErrorText'), /^"12\.5" is an invalid float\./);
    await page.context().close();
    // A link made where the point is the decimal separator: the same points,
    // its fraction rewritten to read here.
    const english = await openPage(browser, url);
    await typeCurve(english, '4', '10, 10, 40.5, 60, 80, 60, 110, 10');
    await english.click('#Button1');
    const link = english.url();
    await english.context().close();
    const german = await openPage(browser, link, { locale: 'de-DE' });
    assert.deepEqual(await fields(german), ['4', '10, 10, 405e-1, 60, 80, 60, 110, 10']);
    await assertShows(german, '4', '10, 10, 40.5, 60, 80, 60, 110, 10');
    assert.deepEqual(german.errors, []);
    await german.context().close();
});
