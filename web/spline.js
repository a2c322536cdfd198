// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The page: the window's parts, wired to the module as the window wires
// them to the plotter. The module draws every pixel; this script puts them
// on the canvas, and carries the texts, the view, the files and the
// address; the undo steps are the module's, by the window's rules.
import { In, loadSpline, Outcome, Step } from './spline_core.js';

const area = { width: 770, height: 504 };
// The part of the area the window shows: its right-hand columns lie beyond
// the client area's edge.
const visible = { width: 755, height: 504 };
const markerReach = 2;
const ringReach = markerReach + 4;

const $ = (id) => document.getElementById(id);
const paintBox = $('PaintBox1'), countField = $('Edit2'), coordinatesField = $('Edit1'), button = $('Button1');
const menu = $('PaintBoxMenu'), announcer = $('Announcer');

performance.mark('spline-script');
const spline = await loadSpline(window.splineStart?.module ?? fetch(new URL('spline.wasm', import.meta.url)));
performance.mark('spline-module');
// The module, for the benchmark and the browser's console.
window.spline = spline;

// The browser's separators for its language, as the desktop takes the
// locale's: the decimal point and the grouping of a formatted number.
function browserSeparators() {
    const parts = new Intl.NumberFormat(navigator.language, { useGrouping: true }).formatToParts(12345.5);
    const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
    return spline.setSeparators(part('decimal'), part('group'));
}

const view = { controlPoints: false, segmentJoins: false, degree: 3, ends: 'open' };
// The texts the picture was drawn from, and whether that plot read them.
let drawn = null;
let selected = -1;
let drag = null;

function ratio() {
    return window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
}

// The picture's changed pixels put on the canvas, straight from the
// module's memory.
function show() {
    const picture = spline.pictureView();
    let [left, top, width, height] = picture.changed;
    if (paintBox.width !== picture.width || paintBox.height !== picture.height) {
        paintBox.width = picture.width;
        paintBox.height = picture.height;
        [left, top, width, height] = [0, 0, picture.width, picture.height];
    }
    if (width > 0 && height > 0) {
        const context = paintBox.getContext('2d');
        context.putImageData(new ImageData(picture.rgba, picture.width, picture.height), 0, 0, left, top, width, height);
    }
    placeRing();
}

// The area as it is before the first plot: the window's background.
function blank() {
    drawn = null;
    selected = -1;
    paintBox.getContext('2d').clearRect(0, 0, paintBox.width, paintBox.height);
    placeRing();
    paintBox.setAttribute('aria-description', spline.describeBlank());
    // The module's next picture is put on the canvas whole.
    spline.x.spline_forget_shown();
}

// The chosen point's ring, over the picture but no part of it.
function placeRing() {
    const ring = $('SelectionRing');
    const points = drawn ? spline.points() : [];
    if (!view.controlPoints || selected < 0 || selected >= points.length) {
        ring.hidden = true;
        return;
    }
    const cx = Math.round(points[selected].x * 5), cy = Math.round(points[selected].y * 5);
    ring.style.left = `${cx - ringReach}px`;
    ring.style.top = `${cy - ringReach}px`;
    ring.style.width = ring.style.height = `${2 * ringReach + 1}px`;
    ring.hidden = false;
}

// What a screen reader is told of the picture, in the desktop's words,
// right after the plot that drew it.
function describe(result) {
    paintBox.setAttribute('aria-description', spline.describe(result.outcome !== Outcome.done));
}

function announce(text) {
    announcer.textContent = text;
    paintBox.setAttribute('aria-description', text);
}

// The fields as they stand, typed text included.
function fieldsNow() {
    return { count: countField.value, coordinates: coordinatesField.value };
}

// A call of the module's history, in the area and the view as they are;
// what it showed put on the page: the fields' texts, and the picture with
// what is said of it. The plot's outcome, with its message.
function throughHistory(call) {
    spline.setView(view);
    spline.setHistoryArea(area.width, area.height, ratio());
    const shown = call();
    const result = spline.outcome(shown.outcome);
    if (shown.fields || shown.picture) {
        const state = spline.historyState();
        if (shown.fields) {
            countField.value = state.fields.count;
            coordinatesField.value = state.fields.coordinates;
        }
        if (shown.picture) {
            drawn = { ...state.drawn, read: result.outcome === Outcome.done };
            show();
            describe(result);
            drawn.description = paintBox.getAttribute('aria-description');
        }
    }
    return result;
}

// SPLINE: a plot, the error dialog for input that does not convert, and a
// step in the address, so that Back brings the plot before.
async function splineClick() {
    const result = throughHistory(() => spline.plotFields(fieldsNow()));
    if (result.outcome !== Outcome.done) {
        const answer = await errorDialog(result);
        if (answer === 'cancel') {
            // Cancel leaves the picture as it was before the click.
            throughHistory(() => spline.putBack(fieldsNow()));
            if (!spline.historyFlags().drawn)
                blank();
        }
        return;
    }
    remember();
}

// The error dialog, as the window's: the quote's characters of many marks
// cut, a quote too long for the dialog shortened to its head and tail, the
// whole behind Show Details; every step taken by the module.
function errorDialog(result) {
    const dialog = $('ErrorDialog'), text = $('ErrorText'), details = $('ErrorDetails');
    let shown = spline.dialogText(result);
    text.textContent = shown.shown;
    const whole = (answer) => {
        details.hidden = !answer.whole;
        $('ErrorWhole').textContent = answer.whole;
    };
    whole(shown);
    details.open = false;
    dialog.returnValue = '';
    const answered = new Promise((resolve) => {
        dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? 'ok' : 'cancel'), { once: true });
    });
    if (!dialog.open)
        dialog.showModal();
    // A dialog that does not fit the page's view shows less of the quote,
    // as the window's does on a small screen, and the whole behind the button.
    const fits = () => {
        const box = dialog.getBoundingClientRect();
        return box.bottom <= innerHeight && box.right <= innerWidth && text.scrollHeight <= text.clientHeight;
    };
    if (!fits()) {
        for (let keep = Math.floor(Math.min(shown.length, spline.x.spline_longest_quote()) / 2); ; keep = Math.floor(keep / 2)) {
            shown = spline.dialogText(result, keep);
            text.textContent = shown.shown;
            if (keep === 0 || fits())
                break;
        }
        whole({ whole: spline.dialogText(result, -1).shown });
    }
    $('ErrorOK').focus();
    return answered;
}

function message(text) {
    const dialog = $('MessageDialog');
    $('MessageText').textContent = text;
    if (!dialog.open)
        dialog.showModal();
    return new Promise((resolve) => dialog.addEventListener('close', resolve, { once: true }));
}

// The address after '#': the curve as a picture keeps it, so that a link
// opens the same curve; never sent to a server.
function curveAddress() {
    spline.setView(view);
    return '#' + encodeURIComponent(spline.curveText(drawn.count, drawn.coordinates));
}

function remember() {
    if (!drawn?.read)
        return;
    const address = curveAddress();
    if (location.hash !== address)
        history.pushState(null, '', address);
}

function setView(next) {
    Object.assign(view, next);
    for (const item of menu.querySelectorAll('[data-degree]'))
        item.setAttribute('aria-checked', String(Number(item.dataset.degree) === view.degree));
    for (const item of menu.querySelectorAll('[data-ends]'))
        item.setAttribute('aria-checked', String(item.dataset.ends === view.ends));
    menu.querySelector('[data-action="control-points"]').setAttribute('aria-checked', String(view.controlPoints));
    menu.querySelector('[data-action="segment-joins"]').setAttribute('aria-checked', String(view.segmentJoins));
}

// A change of view draws the last plot again, as the window does.
function changeView(next) {
    setView(next);
    spline.setView(view);
    if (drawn) {
        spline.redraw(area.width, area.height, ratio());
        show();
        if (drawn.read) {
            describe({ outcome: Outcome.done });
            drawn.description = paintBox.getAttribute('aria-description');
            history.replaceState(null, '', curveAddress());
        }
    }
}

// A curve from a file or the address: both fields as kept, its view, a
// plot, and a clean undo history. Anything that does not read gets a
// message, and the page stays as it was.
function openCurve(read, where) {
    if (read.outcome !== Outcome.done)
        return message(`The curve could not be read from ${where}: ${read.why}.`);
    setView(read.view);
    return openTexts(read, true);
}

// Texts opened: both fields, a plot, and a clean undo history; with the
// knots the curve read keeps, or (a text file of points) the ends' own.
function openTexts(texts, keptKnots = false) {
    selected = -1;
    const result = throughHistory(() => spline.openHistory(fieldsNow(), texts, false, keptKnots));
    if (result.outcome !== Outcome.done)
        return errorDialog(result);
    return undefined;
}

function curveFromAddress() {
    const hash = location.hash.slice(1);
    if (!hash)
        return false;
    let text;
    try {
        text = decodeURIComponent(hash);
    } catch {
        message('The curve could not be read from the address: it is not a curve this program wrote.');
        return true;
    }
    openCurve(spline.readCurve(text), 'the address');
    return true;
}

// Edits in the picture ------------------------------------------------------

// An edit's texts in the fields and the picture, as one undo step (of this
// kind, at point number) from the fields (typed text included) and the
// picture as they were.
function applyEdit(result, kind, number) {
    if (result.outcome !== Outcome.done) {
        message(result.message.endsWith('.') ? result.message : result.message + '.');
        return false;
    }
    throughHistory(() => spline.editStep(fieldsNow(), kind, number, result));
    remember();
    return true;
}

// Ctrl+Z and Ctrl+Y in the picture, as the window's drawing area has them:
// nothing while a drag lasts or when there is no step to take; text typed
// since the last step is a step of its own first.
function undo() {
    if (drag || !spline.historyFlags().canUndo)
        return;
    throughHistory(() => spline.undo(fieldsNow()));
    remember();
}

function redo() {
    if (drag || !spline.historyFlags().canRedo)
        return;
    throughHistory(() => spline.redo(fieldsNow()));
    remember();
}

function pixelOf(event) {
    const box = paintBox.getBoundingClientRect();
    return { x: Math.floor(event.clientX - box.left), y: Math.floor(event.clientY - box.top) };
}

function choose(p) {
    const count = spline.points().length;
    if (count === 0)
        return;
    selected = Math.max(0, Math.min(count - 1, p));
    show();
    announce(spline.describePoint(selected));
}

paintBox.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || !view.controlPoints || !drawn)
        return;
    const { x, y } = pixelOf(event);
    const p = spline.markerAt(x, y, visible.width, visible.height);
    if (p < 0)
        return;
    event.preventDefault();
    paintBox.focus();
    try {
        paintBox.setPointerCapture(event.pointerId);
    } catch {
        // A pointer the browser no longer knows: the drag ends with its up.
    }
    spline.beginDrag(fieldsNow());
    drag = { p };
    selected = p;
    paintBox.classList.add('dragging');
});

paintBox.addEventListener('pointermove', (event) => {
    const { x, y } = pixelOf(event);
    if (!drag) {
        const p = view.controlPoints && drawn ? spline.markerAt(x, y, visible.width, visible.height) : -1;
        paintBox.classList.toggle('over-marker', p >= 0);
        // The point's number and its coordinates as the list holds them.
        spline.setText(In.coordinates, drawn?.coordinates ?? '');
        if (p >= 0 && spline.x.spline_point_tokens(p) === Outcome.done)
            paintBox.title = `Point ${p + 1}: ${spline.text(1)}, ${spline.text(2)}`;
        else
            paintBox.removeAttribute('title');
        return;
    }
    const result = spline.dragPoint(countField.value, coordinatesField.value, drag.p, x, y, visible.width, visible.height);
    // The drag starts from the points drawn when it began.
    if (result.outcome === Outcome.done && (result.count !== countField.value || result.coordinates !== coordinatesField.value))
        throughHistory(() => spline.dragTo(result));
});

function endDrag(cancelled) {
    if (!drag)
        return;
    const ended = drag;
    drag = null;
    paintBox.classList.remove('dragging');
    // One step from where the drag began, or that put back.
    throughHistory(() => spline.endDrag(ended.p + 1, cancelled));
    if (!cancelled)
        remember();
}

paintBox.addEventListener('pointerup', () => endDrag(false));
paintBox.addEventListener('pointercancel', () => endDrag(true));
paintBox.addEventListener('lostpointercapture', () => endDrag(false));

paintBox.addEventListener('dblclick', (event) => {
    if (!view.controlPoints || !drawn)
        return;
    const { x, y } = pixelOf(event);
    if (spline.markerAt(x, y, visible.width, visible.height) >= 0)
        return;
    const side = spline.sideAt(x, y);
    if (side < 0)
        return;
    applyEdit(spline.edit(countField.value, coordinatesField.value, () => spline.x.spline_insert_at(side, x, y, visible.width, visible.height)), Step.insert, side + 2);
});

// The keys of the drawing area.
paintBox.addEventListener('keydown', (event) => {
    const count = drawn ? spline.points().length : 0;
    const key = event.key;
    const ctrl = event.ctrlKey || event.metaKey;
    if (drag && key === 'Escape') {
        endDrag(true);
        event.preventDefault();
        return;
    }
    if (ctrl && !event.altKey && event.code === 'KeyZ') {
        event.shiftKey ? redo() : undo();
        event.preventDefault();
        return;
    }
    if (ctrl && !event.altKey && event.code === 'KeyY') {
        redo();
        event.preventDefault();
        return;
    }
    if (ctrl && !event.altKey && !event.shiftKey && event.code === 'KeyC') {
        copyPicture();
        event.preventDefault();
        return;
    }
    if (key === 'ContextMenu' || (event.shiftKey && key === 'F10')) {
        const box = paintBox.getBoundingClientRect();
        openMenu(box.left + 20, box.top + 20);
        event.preventDefault();
        return;
    }
    if (count === 0)
        return;
    if (event.altKey && (key === 'ArrowRight' || key === 'ArrowLeft')) {
        choose(selected < 0 ? (key === 'ArrowRight' ? 0 : count - 1) : (selected + (key === 'ArrowRight' ? 1 : count - 1)) % count);
        event.preventDefault();
        return;
    }
    if (!event.altKey && !ctrl && (key === 'Home' || key === 'End')) {
        choose(key === 'Home' ? 0 : count - 1);
        event.preventDefault();
        return;
    }
    if (selected < 0 || selected >= count || event.altKey || ctrl)
        return;
    const step = event.shiftKey ? 10 : 1;
    const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
    const before = fieldsNow();
    let done = false;
    if (moves[key]) {
        done = applyEdit(spline.movePoint(before.count, before.coordinates, selected, ...moves[key]), Step.move, selected + 1);
    } else if (key === 'Insert') {
        const points = spline.points();
        const from = points[selected], to = points[selected + 1] ?? from;
        done = applyEdit(spline.insertPoint(before.count, before.coordinates, selected + 1, (from.x + to.x) / 2, Math.round((from.y + to.y) / 2)), Step.insert, selected + 2);
        if (done)
            selected += 1;
    } else if (key === 'Delete') {
        done = applyEdit(spline.removePoint(before.count, before.coordinates, selected), Step.delete, selected + 1);
        if (done)
            selected = Math.min(selected, spline.points().length - 1);
    } else {
        return;
    }
    event.preventDefault();
    if (done)
        choose(selected);
});

// The fields and the button -------------------------------------------------

button.addEventListener('click', splineClick);
for (const field of [countField, coordinatesField]) {
    field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            splineClick();
        }
    });
}

// The menu of the drawing area ----------------------------------------------

function menuItems() {
    return [...menu.querySelectorAll('[role^="menuitem"]')];
}

function openMenu(x, y) {
    menu.hidden = false;
    menu.style.left = `${Math.min(x, window.innerWidth - menu.offsetWidth)}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight))}px`;
    for (const item of menuItems())
        item.tabIndex = -1;
    menuItems()[0].focus();
}

function closeMenu() {
    if (menu.hidden)
        return;
    menu.hidden = true;
    paintBox.focus();
}

paintBox.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    openMenu(event.clientX, event.clientY);
});

menu.addEventListener('keydown', (event) => {
    const items = menuItems();
    const at = items.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
        items[event.key === 'Home' ? 0 : items.length - 1].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
        closeMenu();
    } else if (event.key === 'Enter' || event.key === ' ') {
        if (at >= 0)
            chooseItem(items[at]);
    } else {
        return;
    }
    event.preventDefault();
});
menu.addEventListener('click', (event) => {
    const item = event.target.closest('[role^="menuitem"]');
    if (item)
        chooseItem(item);
});
document.addEventListener('pointerdown', (event) => {
    if (!menu.hidden && !menu.contains(event.target))
        closeMenu();
});

function chooseItem(item) {
    closeMenu();
    const action = item.dataset.action;
    if (item.dataset.degree)
        changeView({ degree: Number(item.dataset.degree) });
    else if (item.dataset.ends)
        changeView({ ends: item.dataset.ends });
    else if (action === 'control-points')
        changeView({ controlPoints: !view.controlPoints });
    else if (action === 'segment-joins')
        changeView({ segmentJoins: !view.segmentJoins });
    else if (action === 'copy')
        copyPicture();
    else if (action === 'save-png')
        savePng();
    else if (action === 'save-svg')
        saveSvg(false);
    else if (action === 'save-svg-curve')
        saveSvg(true);
    else if (action === 'open')
        $('OpenFile').click();
    else if (action === 'undo')
        undo();
    else if (action === 'redo')
        redo();
}

// Files -----------------------------------------------------------------------

// Loaded when a file is first saved or opened, not before the first curve.
function files() {
    return import('./spline_files.js');
}

// The picture of record as the desktop saves it: one pixel per pixel,
// whatever the screen's ratio, and the curve kept in it.
function pictureFile() {
    spline.setView(view);
    return spline.png(drawn.count, drawn.coordinates, drawn.read);
}

function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

function savePng() {
    if (!drawn)
        return message('Nothing is drawn yet: press SPLINE first.');
    const png = pictureFile();
    if (!png)
        return message('The picture could not be made: it has more colours than a palette holds.');
    download(new Blob([png], { type: 'image/png' }), 'curve.png');
    return undefined;
}

// The picture's shapes as vectors, or the curve itself, as the desktop
// saves them, the curve kept in either.
function saveSvg(trueCurve) {
    if (!drawn)
        return message('Nothing is drawn yet: press SPLINE first.');
    spline.setView(view);
    const svg = spline.svg(drawn.count, drawn.coordinates, drawn.read, trueCurve);
    download(new Blob([svg], { type: 'image/svg+xml' }), 'curve.svg');
    return undefined;
}

async function copyPicture() {
    if (!drawn)
        return;
    try {
        await navigator.clipboard.write([new ClipboardItem({ 'image/png': new Blob([pictureFile()], { type: 'image/png' }) })]);
    } catch (error) {
        message(`The picture could not be copied: ${error.message}.`);
    }
}

// A picture either program made, or a text file of points, read by the
// module as the desktop program reads it.
async function openFile(file) {
    const { curveOfFile } = await files();
    let found;
    try {
        found = await curveOfFile(spline, file);
    } catch (error) {
        // A folder dropped, a file gone or unreadable.
        return message(`The curve could not be read from "${file.name}": it could not be read (${error.message}).`);
    }
    if (found.why)
        return message(`The curve could not be read from "${file.name}": ${found.why}.`);
    if (found.text !== undefined)
        return openCurve(spline.readCurve(found.text), `"${file.name}"`);
    // A text file of points: its two lines as the fields' texts.
    const opened = openTexts(found);
    remember();
    return opened;
}

$('OpenFile').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) {
        await openFile(file);
        remember();
    }
});

const form = $('Form1');
form.addEventListener('dragover', (event) => {
    if ([...event.dataTransfer.types].includes('Files')) {
        event.preventDefault();
        form.classList.add('dropping');
    }
});
form.addEventListener('dragleave', () => form.classList.remove('dropping'));
form.addEventListener('drop', async (event) => {
    event.preventDefault();
    form.classList.remove('dropping');
    const [file] = event.dataTransfer.files;
    if (file) {
        await openFile(file);
        remember();
    }
});

// Keys anywhere on the page, as the window's shortcuts.
document.addEventListener('keydown', (event) => {
    const ctrl = event.ctrlKey || event.metaKey;
    if (ctrl && !event.shiftKey && !event.altKey && event.code === 'KeyS') {
        event.preventDefault();
        savePng();
    } else if (ctrl && !event.shiftKey && !event.altKey && event.code === 'KeyO') {
        event.preventDefault();
        $('OpenFile').click();
    }
});

// A screen of another ratio (the window moved, the page zoomed) draws the
// picture anew at the new one.
function followRatio() {
    matchMedia(`(resolution: ${ratio()}dppx)`).addEventListener('change', () => {
        if (drawn) {
            spline.x.spline_rasterise(ratio());
            show();
        }
        followRatio();
    }, { once: true });
}
followRatio();

// Back to the address without a curve: the page as it starts.
function startAgain() {
    throughHistory(() => spline.openHistory(fieldsNow(), { count: '', coordinates: '' }, true));
    blank();
}

window.addEventListener('popstate', () => {
    if (!curveFromAddress())
        startAgain();
});

// At start: both fields empty and the area the window's background (the
// canvas's own, until a picture covers it), unless the address holds a
// curve. Its picture is drawn at once: the kept points are exact, so it is
// the same picture under any separators. The browser's number format, whose
// first use takes some milliseconds to load its locale data, then gives the
// separators the fields are read with; where they are not the C locale's,
// the curve's texts are read again to read to the same points here.
const provisional = spline.setSeparators('.', ',');
curveFromAddress();
performance.mark('spline-ready');
setTimeout(() => {
    const separators = browserSeparators();
    if (separators.decimal !== provisional.decimal || separators.thousands !== provisional.thousands)
        curveFromAddress();
    document.documentElement.dataset.ready = separators.decimal;
    // The rest of the page's files, so that it works offline from here on.
    files();
}, 0);
