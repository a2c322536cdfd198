// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The module's history against the table of editing and undo rules that
// the window's history is tested with (tests/editing/history_cases.txt),
// driven as the page drives it: the fields handed in before each call, and
// what the call showed put back in them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { loadSpline, Step } from '../../web/spline_core.js';
import { pageFolder } from './native.js';

const spline = await loadSpline(readFileSync(join(pageFolder, 'spline.wasm')));
spline.setHistoryArea(770, 504, 1);

function cases() {
    const all = [];
    const lines = readFileSync(new URL('../editing/history_cases.txt', import.meta.url), 'utf8').split('\n');
    lines.forEach((text, i) => {
        if (!text || text.startsWith('#'))
            return;
        if (text.startsWith('== '))
            all.push({ name: text.slice(3), lines: [] });
        else
            all.at(-1).lines.push({ number: i + 1, text });
    });
    return all;
}

function texts(text) {
    const bar = text.indexOf('|');
    return bar < 0 ? { count: text.trim(), coordinates: '' } : { count: text.slice(0, bar).trim(), coordinates: text.slice(bar + 1).trim() };
}

// "Move Point 2" as the page names its steps.
function step(name) {
    const [, kind, number] = /^(Move|Insert|Delete) Point (\d+)$/.exec(name);
    return { kind: Step[kind.toLowerCase()], number: Number(number) };
}

function split(line) {
    const space = line.indexOf(' ');
    return space < 0 ? [line, ''] : [line.slice(0, space), line.slice(space + 1)];
}

for (const { name, lines } of cases()) {
    test(name, () => {
        // The page as it starts, and the fields as a person sees them.
        let fields = { count: '', coordinates: '' };
        spline.openHistory(fields, fields, true);
        let shown = { fields: false, picture: false };
        let edits = 0;
        const take = (answer) => {
            shown.fields ||= answer.fields;
            shown.picture ||= answer.picture;
            if (answer.fields)
                fields = spline.historyState().fields;
        };
        for (const { number, text } of lines) {
            const where = `history_cases.txt:${number}: ${text}`;
            if (text.startsWith('= ')) {
                const [what, expected] = split(text.slice(2));
                const state = spline.historyState();
                const actual = {
                    fields: () => [fields, texts(expected)],
                    drawn: () => [state.drawn, expected === 'none' ? null : texts(expected)],
                    steps: () => [spline.stepNames().join(', ') || 'none', expected],
                    count: () => [state.count, Number(expected)],
                    index: () => [state.index, Number(expected)],
                    'undo-text': () => [state.canUndo ? state.undoText : 'none', expected],
                    'redo-text': () => [state.canRedo ? state.redoText : 'none', expected],
                    clean: () => [state.clean ? 'yes' : 'no', expected],
                    shown: () => [[shown.fields && 'fields', shown.picture && 'picture'].filter(Boolean).join(', ') || 'nothing', expected],
                }[what];
                assert.ok(actual, `${where}: no such expectation`);
                assert.deepEqual(...actual(), where);
                // What the module holds is what the page shows.
                assert.deepEqual(state.fields, fields, where);
                continue;
            }
            shown = { fields: false, picture: false };
            const [what, rest] = split(text);
            const colon = rest.indexOf(':');
            const named = rest.slice(0, colon), after = rest.slice(colon + 1);
            if (what === 'type') {
                fields = texts(rest);
            } else if (what === 'plot') {
                take(spline.plotFields(fields));
            } else if (what === 'edit') {
                const { kind, number } = step(named);
                take(spline.editStep(fields, kind, number, texts(after)));
            } else if (what === 'drag' || what === 'cancel:') {
                spline.beginDrag(fields);
                for (const frame of (what === 'drag' ? after : rest).split(';'))
                    take(spline.dragTo(texts(frame)));
                take(spline.endDrag(what === 'drag' ? step(named).number : 1, what !== 'drag'));
            } else if (what === 'undo' || what === 'redo') {
                for (let i = Number(rest || 1); i > 0; --i)
                    take(spline[what](fields));
            } else if (what === 'open') {
                take(spline.openHistory(fields, texts(rest)));
            } else if (what === 'save') {
                spline.markSaved();
            } else if (what === 'edits') {
                for (let i = Number(rest); i > 0; --i)
                    take(spline.editStep(fields, Step.move, 1, { count: '2', coordinates: `${10 + (++edits % 50)}, 10, 60, 60` }));
            } else {
                assert.fail(`${where}: no such operation`);
            }
        }
    });
}
