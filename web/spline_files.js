// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The curve in a file opened or dropped on the page, found by the module
// with the desktop program's own reading: a PNG's or a PDF's kept curve, or
// a text file's two lines. An SVG is parsed by the browser's XML parser and
// what it holds walked by the module's rules. Each refusal is the desktop's
// sentence; only where the XML itself is broken are the words the parser's.

const decoder = new TextDecoder();
const Kind = { png: 0, pdf: 1, svg: 2, text: 3 };
const Found = { curve: 0, lines: 1, refused: 3 };
const Ending = { whole: 0, cutShort: 1, notWellFormed: 2 };
// Enough of a file's beginning to tell its kind.
const fileHead = 1024;
const xhtml = 'http://www.w3.org/1999/xhtml';
const firefoxErrors = 'http://www.mozilla.org/newlayout/xml/parsererror.xml';

function put(spline, slot, bytes) {
    const at = spline.x.spline_file_in(slot, bytes.length);
    spline.bytes(at, bytes.length).set(bytes);
}

function putText(spline, slot, text) {
    put(spline, slot, new TextEncoder().encode(text ?? ''));
}

function answer(spline, slot) {
    return spline.bytes(spline.x.spline_file_out(slot), spline.x.spline_file_out_size(slot)).slice();
}

function found(spline, code) {
    if (code === Found.refused)
        return { why: decoder.decode(answer(spline, 2)) };
    if (code === Found.lines)
        return { count: decoder.decode(answer(spline, 0)), coordinates: decoder.decode(answer(spline, 1)) };
    // The kept curve's bytes as they are, for the module to read.
    return { text: answer(spline, 0) };
}

// The document's text in its encoding: its byte order mark's, else its
// declaration's, else UTF-8; where it breaks that encoding, the line.
function xmlText(bytes) {
    let label = 'utf-8';
    if (bytes[0] === 0xff && bytes[1] === 0xfe)
        label = 'utf-16le';
    else if (bytes[0] === 0xfe && bytes[1] === 0xff)
        label = 'utf-16be';
    else if (!(bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf)) {
        const start = new TextDecoder('latin1').decode(bytes.subarray(0, 256));
        label = /^<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._-]+)["']/.exec(start)?.[1] ?? label;
    }
    try {
        return { text: new TextDecoder(label, { fatal: true }).decode(bytes) };
    } catch (error) {
        if (error instanceof RangeError)
            return { line: 1, words: `its encoding ${label} is not one this browser knows` };
        const text = new TextDecoder(label).decode(bytes);
        return { line: text.slice(0, text.indexOf('\ufffd')).split('\n').length, words: `it breaks its encoding ${label}` };
    }
}

// Each element, its text and its end, in document order, to the walk,
// until the walk refuses the file.
function walkTree(spline, root) {
    let node = root;
    while (node) {
        let code = Found.curve;
        if (node.nodeType === Node.ELEMENT_NODE) {
            putText(spline, 0, node.localName);
            putText(spline, 1, node.namespaceURI);
            code = spline.x.spline_svg_start();
        } else if (node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE) {
            putText(spline, 0, node.data);
            code = spline.x.spline_svg_characters();
        }
        if (code === Found.refused)
            return false;
        if (node.nodeType === Node.ELEMENT_NODE && node.firstChild) {
            node = node.firstChild;
            continue;
        }
        for (;;) {
            if (node.nodeType === Node.ELEMENT_NODE)
                spline.x.spline_svg_end();
            if (node === root)
                return true;
            if (node.nextSibling) {
                node = node.nextSibling;
                break;
            }
            node = node.parentNode;
        }
    }
    return true;
}

function curveOfSvg(spline, bytes) {
    spline.x.spline_svg_begin();
    const decoded = xmlText(bytes);
    const finish = (ending, line = 0, words = '') => {
        putText(spline, 0, words);
        return found(spline, spline.x.spline_svg_finish(ending, line));
    };
    if (decoded.text === undefined)
        return finish(Ending.notWellFormed, decoded.line, decoded.words);
    const text = decoded.text.replace(/^\ufeff/, '');
    // A document type is refused before the parser sees it: the browser's
    // would expand the entities it declares.
    const prolog = /^(?:[ \t\r\n]+|<\?[^]*?\?>|<!--[^]*?-->)*/.exec(text)[0];
    if (text.startsWith('<!DOCTYPE', prolog.length))
        return found(spline, spline.x.spline_svg_document_type());
    const document = new DOMParser().parseFromString(text, 'image/svg+xml');
    // Chromium's report of a broken document, or Firefox's.
    const error = document.getElementsByTagNameNS(xhtml, 'parsererror')[0] ??
        document.getElementsByTagNameNS(firefoxErrors, 'parsererror')[0];
    if (error) {
        const report = error.textContent;
        const firefox = /^XML Parsing Error: ([^\n]*)[^]*Line Number (\d+), Column (\d+)/.exec(report);
        const [, line, column, words] = firefox ? [0, firefox[2], firefox[3], firefox[1]]
            : /line (\d+) at column (\d+): ([^\n]*)/.exec(report.replace(/Below is a rendering[^]*$/, '')) ?? [0, 0, 0, report];
        // Broken where the text ends: a file cut short.
        const lines = text.split('\n');
        if (Number(line) >= lines.length && Number(column) > lines[lines.length - 1].length)
            return finish(Ending.cutShort);
        return finish(Ending.notWellFormed, Number(line), words);
    }
    if (!walkTree(spline, document.documentElement))
        return found(spline, Found.refused);
    return finish(Ending.whole);
}

// What a file (a File or a Blob) holds: a kept curve's bytes ({ text }), a
// text file's two lines ({ count, coordinates }), or why neither ({ why }).
// Only as much of it is read as its kind and size allow.
export async function curveOfFile(spline, file) {
    put(spline, 0, new Uint8Array(await file.slice(0, fileHead).arrayBuffer()));
    const kind = spline.x.spline_file_kind();
    if (spline.x.spline_file_size(kind, file.size) === Found.refused)
        return found(spline, Found.refused);
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (kind === Kind.svg)
        return curveOfSvg(spline, bytes);
    put(spline, 0, bytes);
    return found(spline, spline.x.spline_file_curve(kind));
}
