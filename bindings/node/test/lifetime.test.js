// lifetime.test.js - Native values held by script objects are released when the engine collects them.
// Run with --expose-gc.
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');
const { test } = require('node:test');

const packageDir = process.env.QDX_NODE_PACKAGE;
const { Sample } = require(packageDir);
const { liveHeldValues } = require(path.join(packageDir, 'diagnostics.js'));

// Finalizers of collected objects run after the collection, from the event loop.
async function collect() {
    for (let round = 0; round < 10; ++round) {
        global.gc();
        await new Promise((resolve) => setImmediate(resolve));
    }
}

const sphereDump = (radius, volume) => `SampleSphere:\n  double radius: ${radius}\n  double volume: ${volume}\n`;

test('100,000 dropped values are all released, and a kept one stays whole until it is dropped too', async () => {
    await collect();
    const before = liveHeldValues();
    let spheres = [];
    for (let i = 0; i < 100000; ++i) {
        spheres.push(Sample.Geometry.Sphere(1 + (i % 3)));
    }
    assert.equal(liveHeldValues(), before + 100000);
    let kept = spheres[4];
    spheres = null;
    await collect();
    assert.equal(liveHeldValues(), before + 1);
    assert.equal(App.dump(kept), sphereDump(2, '33.5103'));
    kept = null;
    await collect();
    assert.equal(liveHeldValues(), before);
});

test('options objects and their outputs outlive the call that wrote them', async () => {
    await collect();
    const before = liveHeldValues();
    const run = () => {
        const options = Sample.Geometry.tessellate.createOptions();
        Sample.Geometry.tessellate(Sample.Geometry.Sphere(2), options);
        return options;
    };
    const options = run();
    await collect();
    assert.equal(liveHeldValues(), before + 1);
    assert.equal(options.triangleCount, 960);
});

test('Symbol.dispose releases a value at once; the object holds nothing afterwards', () => {
    const colour = App.Color.createRGB(1, 2, 3);
    const kept = Sample.Geometry.Sphere(3);
    const before = liveHeldValues();
    colour[Symbol.dispose]();
    colour[Symbol.dispose]();
    assert.equal(liveHeldValues(), before - 1);
    assert.equal(String(colour), '[value]');
    assert.throws(() => colour.red, { constructor: TypeError, message: 'Not a value of a strong type.' });
    assert.throws(() => App.dump(colour), {
        constructor: TypeError,
        message: 'A script object is no value of a strong type and cannot be passed to a native command.',
    });
    assert.equal(App.dump(kept), sphereDump(3, '113.097'));
});

// The worker's values outlive every collection but not the worker: its environment's end releases them,
// before the worker's host goes, and the process can start a host again afterwards.
test('values still held when their environment ends are released with it', () => {
    const code = `
        const { Worker } = require('worker_threads');
        const packageDir = ${JSON.stringify(packageDir)};
        const worker = new Worker('require(' + JSON.stringify(packageDir) + ');' +
            'globalThis.kept = Array.from({ length: 1000 }, () => Sample.Geometry.Sphere(1));' +
            'const { liveHeldValues } = require(' + JSON.stringify(packageDir + '/diagnostics.js') + ');' +
            'require("worker_threads").parentPort.postMessage(liveHeldValues());', { eval: true });
        let inWorker = 0;
        worker.on('message', (count) => { inWorker = count; });
        worker.on('exit', (code) => {
            const { liveHeldValues } = require(packageDir + '/diagnostics.js');
            App.print(code, inWorker - 1000 === liveHeldValues(), Sample.add(1, 2));
        });`;
    // A process of its own: this file's host is alive, and one host may be alive at a time.
    const result = spawnSync(process.execPath, ['-e', code], { encoding: 'utf8' });
    assert.equal(result.status, 0, result.stderr);
    assert.equal(result.stdout, '0 true 3\n');
});
