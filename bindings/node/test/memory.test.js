// memory.test.js - What held values cost: V8 heap per kept value, and native memory of dropped ones
// released while a synchronous script runs on. Run with --expose-gc; the limits leave room for noise.
'use strict';

const assert = require('assert/strict');
const path = require('path');
const { test } = require('node:test');

const packageDir = process.env.QDX_NODE_PACKAGE;
const { App } = require(packageDir);
const { liveHeldValues } = require(path.join(packageDir, 'diagnostics.js'));

const count = 200000;

test('a kept colour costs less than 300 bytes of V8 heap, its accessors shared with every other', () => {
    global.gc();
    const before = process.memoryUsage().heapUsed;
    const colours = [];
    for (let i = 0; i < count; ++i) {
        colours.push(App.Color.createRGB(i % 256, 2, 3));
    }
    global.gc();
    const perColour = (process.memoryUsage().heapUsed - before) / count;
    assert.ok(perColour < 300, `${perColour} bytes per colour`);
    const [first, last] = [colours[0], colours[count - 1]];
    assert.deepEqual([Object.keys(last), last.red, String(last)], [['blue', 'green', 'red'], (count - 1) % 256, '[Color24]']);
    assert.equal(Object.getOwnPropertyDescriptor(first, 'red').get, Object.getOwnPropertyDescriptor(last, 'red').get);
});

test('colours a synchronous script drops are released by the collection, before it yields', () => {
    global.gc();
    const live = liveHeldValues();
    const rss = process.memoryUsage().rss;
    for (let i = 0; i < count; ++i) {
        App.Color.createRGB(1, 2, 3);
    }
    const inLoop = liveHeldValues() - live;
    global.gc();
    const afterCollection = liveHeldValues() - live;
    assert.ok(inLoop < count / 2, `${inLoop} of ${count} still held during the loop`);
    assert.ok(afterCollection < 1000, `${afterCollection} of ${count} still held after a collection`);
    // AddressSanitizer keeps freed memory in quarantine: the resident size says nothing there.
    if (!/asan/.test(process.env.LD_PRELOAD ?? '')) {
        const grown = (process.memoryUsage().rss - rss) / count;
        assert.ok(grown < 200, `RSS grew by ${grown} bytes per dropped colour`);
    }
});
