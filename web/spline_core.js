// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The module's entry points as JavaScript: texts in as UTF-8, results out,
// the picture as ImageData's bytes. Shared by the page and the node tests,
// so that both drive the module the same way.

const encoder = new TextEncoder();
// Every character, a byte-order mark at the start of a text included: a
// quote that starts with one is the user's text.
const decoder = new TextDecoder('utf-8', { fatal: false, ignoreBOM: true });
const utf16 = new TextDecoder('utf-16le');
// Made when first needed: the browser loads its locale data for it, some
// milliseconds that the first curve does not wait for.
let graphemes = null;

// The slots of the module's texts.
export const In = { count: 0, coordinates: 1, decimal: 2, thousands: 3, curve: 4 };
const Out = { message: 0, count: 1, coordinates: 2, curve: 3, png: 4, description: 5, svg: 6 };
export const Outcome = { done: 0, convertError: 1, rangeError: 2, refused: 3 };
export const Ends = ['open', 'clamped', 'closed'];
// The kinds of step an edit is, named as the window names them.
export const Step = { move: 1, insert: 2, delete: 3 };
const HistoryOut = { fieldsCount: 0, fieldsCoordinates: 1, drawnCount: 2, drawnCoordinates: 3, undo: 4, redo: 5 };

// The few system calls the C library may make: only its last words before
// an abort, written to the console.
function systemCalls(memory) {
    const view = () => new DataView(memory().buffer);
    return {
        fd_write(fd, iovs, count, written) {
            let text = '';
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const base = view().getUint32(iovs + 8 * i, true);
                const length = view().getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            if (text)
                console.error(text);
            view().setUint32(written, total, true);
            return 0;
        },
        fd_close: () => 0,
        fd_seek: () => 70, // ESPIPE: nothing here is a file
    };
}

export async function loadSpline(source) {
    let instance;
    const imports = { wasi_snapshot_preview1: systemCalls(() => instance.exports.memory) };
    const ready = await source;
    if (ready instanceof WebAssembly.Module)
        instance = await WebAssembly.instantiate(ready, imports);
    else if (ready instanceof Response)
        ({ instance } = await WebAssembly.instantiateStreaming(ready, imports));
    else
        ({ instance } = await WebAssembly.instantiate(ready, imports));
    instance.exports._initialize();
    return new Spline(instance.exports);
}

export class Spline {
    constructor(exports) {
        this.x = exports;
    }

    bytes(pointer, size) {
        return new Uint8Array(this.x.memory.buffer, pointer, size);
    }

    setText(slot, text) {
        const utf8 = typeof text === 'string' ? encoder.encode(text) : text;
        const at = this.x.spline_in(slot, utf8.length);
        this.bytes(at, utf8.length).set(utf8);
    }

    text(slot) {
        return decoder.decode(this.rawText(slot));
    }

    rawText(slot) {
        return this.bytes(this.x.spline_out(slot), this.x.spline_out_size(slot)).slice();
    }

    // The browser's separators for its language (or any locale given), by
    // the desktop's rule; gives the two in use.
    setSeparators(decimal, thousands) {
        this.setText(In.decimal, decimal);
        this.setText(In.thousands, thousands);
        const both = this.x.spline_set_separators();
        return { decimal: String.fromCharCode(both & 0xff), thousands: String.fromCharCode(both >> 8) };
    }

    setView({ controlPoints = false, segmentJoins = false, degree = 3, ends = 'open' } = {}) {
        this.x.spline_set_view(controlPoints ? 1 : 0, segmentJoins ? 1 : 0, degree, Math.max(0, Ends.indexOf(ends)));
    }

    // The plot command on the two fields' texts; the outcome, with the
    // message (its quote marked as UTF-8 bytes) when it failed.
    plot(count, coordinates, width, height, ratio = 1) {
        this.setText(In.count, count);
        this.setText(In.coordinates, coordinates);
        return this.outcome(this.x.spline_plot(width, height, ratio));
    }

    redraw(width, height, ratio = 1) {
        this.x.spline_redraw(width, height, ratio);
    }

    outcome(code) {
        if (code === Outcome.done)
            return { outcome: code };
        const raw = this.rawText(Out.message);
        const start = this.x.spline_quote_start(), length = this.x.spline_quote_length();
        return {
            outcome: code,
            message: decoder.decode(raw),
            messageBytes: raw,
            before: decoder.decode(raw.subarray(0, start)),
            quote: decoder.decode(raw.subarray(start, start + length)),
            after: decoder.decode(raw.subarray(start + length)),
        };
    }

    // The picture of the last plot: its size in device pixels and its
    // bytes, red, green, blue and alpha.
    picture() {
        const width = this.x.spline_pixels_width(), height = this.x.spline_pixels_height();
        const rgba = new Uint8ClampedArray(this.x.memory.buffer, this.x.spline_pixels(), width * height * 4);
        return { width, height, rgba: rgba.slice() };
    }

    // The same picture without a copy, valid until the module is next
    // called, and the rectangle of device pixels that changed.
    pictureView() {
        const width = this.x.spline_pixels_width(), height = this.x.spline_pixels_height();
        const rgba = new Uint8ClampedArray(this.x.memory.buffer, this.x.spline_pixels(), width * height * 4);
        const changed = [0, 1, 2, 3].map((edge) => this.x.spline_changed(edge));
        return { width, height, rgba, changed };
    }

    points() {
        const count = this.x.spline_point_count();
        const values = new Float64Array(this.x.memory.buffer, this.x.spline_points(), count * 2);
        const points = [];
        for (let p = 0; p < count; ++p)
            points.push({ x: values[2 * p], y: values[2 * p + 1] });
        return points;
    }

    markerAt(x, y, width, height) {
        return this.x.spline_marker_at(x, y, width, height);
    }

    sideAt(x, y) {
        return this.x.spline_side_at(x, y);
    }

    // Each edit takes the fields' texts as they stand and gives the texts
    // that read to the edited points, or a refusal with its message.
    edit(count, coordinates, call) {
        this.setText(In.count, count);
        this.setText(In.coordinates, coordinates);
        const code = call();
        if (code !== Outcome.done)
            return this.outcome(code);
        return { outcome: code, count: this.text(Out.count), coordinates: this.text(Out.coordinates) };
    }

    dragPoint(count, coordinates, p, x, y, width, height) {
        return this.edit(count, coordinates, () => this.x.spline_drag_point(p, x, y, width, height));
    }

    movePoint(count, coordinates, p, dx, dy) {
        return this.edit(count, coordinates, () => this.x.spline_move_point(p, dx, dy));
    }

    insertPoint(count, coordinates, at, x, y) {
        return this.edit(count, coordinates, () => this.x.spline_insert_point(at, x, y));
    }

    removePoint(count, coordinates, p) {
        return this.edit(count, coordinates, () => this.x.spline_remove_point(p));
    }

    // The kept curve of the last plot, as a picture and the address carry it.
    curveText(count, coordinates) {
        this.setText(In.count, count);
        this.setText(In.coordinates, coordinates);
        this.x.spline_curve_text();
        return this.text(Out.curve);
    }

    // What a screen reader is told of the picture after the last plot, in
    // the desktop's words: stopped, it says why.
    describe(stopped) {
        this.x.spline_describe(stopped ? 1 : 0);
        return this.text(Out.description);
    }

    // ... before the first plot.
    describeBlank() {
        this.x.spline_describe_blank();
        return this.text(Out.description);
    }

    // ... and of point p, chosen by the keys.
    describePoint(p) {
        return this.x.spline_describe_point(p) === Outcome.done ? this.text(Out.description) : '';
    }

    // The PNG the desktop program saves for the last drawing, byte for byte,
    // with the kept curve of these texts (none when they did not plot).
    png(count, coordinates, keepCurve) {
        if (keepCurve)
            this.curveText(count, coordinates);
        if (this.x.spline_png(keepCurve ? 1 : 0) !== Outcome.done)
            return null;
        return this.rawText(Out.png);
    }

    // The SVG the desktop program saves for the last drawing: its pixels as
    // shapes, or the curve itself; the kept curve in it when it plotted.
    svg(count, coordinates, keepCurve, trueCurve) {
        if (keepCurve)
            this.curveText(count, coordinates);
        this.x.spline_svg(trueCurve ? 1 : 0, keepCurve ? 1 : 0);
        return this.rawText(Out.svg);
    }

    // A kept curve's text read strictly: its texts as they read here and its
    // view; or why not.
    readCurve(text) {
        this.setText(In.curve, text);
        const code = this.x.spline_read_curve();
        if ((code & 0xf) !== Outcome.done)
            return { outcome: code & 0xf, why: this.text(Out.message) };
        return {
            outcome: Outcome.done,
            count: this.text(Out.count),
            coordinates: this.text(Out.coordinates),
            view: {
                controlPoints: (code & 0x10) !== 0,
                segmentJoins: (code & 0x20) !== 0,
                degree: (code >> 8) & 0xf,
                ends: Ends[(code >> 12) & 0xf],
            },
        };
    }

    // The history: the window's editing and undo rules, in the module. Each
    // call is given the fields as they stand (typed text included) and
    // answers what it showed: the fields' texts, the picture (with its
    // plot's outcome); historyState() has the texts to show.

    historyTexts({ count, coordinates }) {
        for (const [slot, text] of [[0, count], [1, coordinates]]) {
            const utf8 = encoder.encode(text);
            this.bytes(this.x.spline_history_in(slot, utf8.length), utf8.length).set(utf8);
        }
    }

    historyText(slot) {
        return decoder.decode(this.bytes(this.x.spline_history_out(slot), this.x.spline_history_out_size(slot)));
    }

    shown(code) {
        return { fields: (code & 1) !== 0, picture: (code & 2) !== 0, outcome: code >> 2 };
    }

    // The fields given, then the call.
    withFields(fields, call) {
        this.historyTexts(fields);
        return this.shown(call());
    }

    // The area the history's pictures are drawn in.
    setHistoryArea(width, height, ratio = 1) {
        this.x.spline_history_area(width, height, ratio);
    }

    typed(fields) {
        this.withFields(fields, () => this.x.spline_history_type());
    }

    // SPLINE; and its error dialog's Cancel, the picture before it put back.
    plotFields(fields) {
        return this.withFields(fields, () => this.x.spline_history_plot());
    }

    putBack(fields) {
        return this.withFields(fields, () => this.x.spline_history_put_back());
    }

    // An edit's texts as one step (a Step, at point number from 1).
    editStep(fields, kind, number, after) {
        this.typed(fields);
        return this.withFields(after, () => this.x.spline_history_edit(kind, number));
    }

    beginDrag(fields) {
        this.typed(fields);
        this.x.spline_history_begin_drag();
    }

    dragTo(texts) {
        return this.withFields(texts, () => this.x.spline_history_drag_to());
    }

    endDrag(number, cancelled) {
        return this.shown(this.x.spline_history_end_drag(Step.move, number, cancelled ? 1 : 0));
    }

    undo(fields) {
        return this.withFields(fields, () => this.x.spline_history_undo());
    }

    redo(fields) {
        return this.withFields(fields, () => this.x.spline_history_redo());
    }

    // A curve opened (or, blank, the page as it starts): a history of its
    // own, clean; `kept`: with the knots of the curve readCurve read last.
    openHistory(fields, texts, blank = false, kept = false) {
        this.typed(fields);
        return this.withFields(texts, () => this.x.spline_history_open(blank ? 1 : 0, kept ? 1 : 0));
    }

    markSaved() {
        this.x.spline_history_save();
    }

    // Where the history stands, without its texts.
    historyFlags() {
        const code = this.x.spline_history_state();
        return {
            drawn: (code & 1) !== 0,
            canUndo: (code & 2) !== 0,
            canRedo: (code & 4) !== 0,
            clean: (code & 8) !== 0,
            count: (code >> 4) & 0xfff,
            index: code >>> 16,
        };
    }

    // ... and with the state's texts and the names of the steps Undo and Redo take.
    historyState() {
        const flags = this.historyFlags();
        this.x.spline_history_texts();
        const texts = (count, coordinates) => ({ count: this.historyText(count), coordinates: this.historyText(coordinates) });
        return {
            ...flags,
            fields: texts(HistoryOut.fieldsCount, HistoryOut.fieldsCoordinates),
            drawn: flags.drawn ? texts(HistoryOut.drawnCount, HistoryOut.drawnCoordinates) : null,
            undoText: this.historyText(HistoryOut.undo),
            redoText: this.historyText(HistoryOut.redo),
        };
    }

    // The steps' names, oldest first.
    stepNames() {
        const names = [];
        for (let i = 0; this.x.spline_history_step(i); ++i)
            names.push(this.historyText(HistoryOut.undo));
        return names;
    }

    // The error dialog's text for a failed plot's message, by the window's
    // rules: every character (grapheme cluster, as the browser finds them)
    // of more than a few marks cut, the quote cut to `keep` UTF-16 units
    // around an ellipsis, each paragraph of it set apart; and, when it was
    // shortened, the whole. `length`: the quote's, its long characters cut.
    dialogText({ before, quote, after }, keep = this.x.spline_longest_quote()) {
        // The memory may grow when the module makes room: its buffer is
        // taken only after.
        const put = (slot, text) => {
            const at = this.x.spline_quote_in(slot, text.length);
            const units = new Uint16Array(this.x.memory.buffer, at, text.length);
            for (let i = 0; i < text.length; ++i)
                units[i] = text.charCodeAt(i);
        };
        put(0, before);
        put(1, quote);
        put(2, after);
        const ends = [];
        graphemes ??= new Intl.Segmenter('en', { granularity: 'grapheme' });
        for (const { index } of graphemes.segment(quote)) {
            if (index > 0)
                ends.push(index);
        }
        ends.push(quote.length);
        const at = this.x.spline_quote_ends(ends.length);
        new Uint32Array(this.x.memory.buffer, at, ends.length).set(ends);
        const answer = this.x.spline_quote_show(keep);
        const text = (slot) => utf16.decode(new Uint16Array(this.x.memory.buffer, this.x.spline_quote_out(slot),
                                                            this.x.spline_quote_out_size(slot)));
        return { shown: text(0), whole: answer & 1 ? text(1) : '', length: answer >> 1 };
    }
}
