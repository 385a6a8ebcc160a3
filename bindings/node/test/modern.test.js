// modern.test.js - Modern JavaScript that only Node runs: commands called across turns of the event loop.
// The shared modern script (classes, destructuring, spread, collections, awaits) runs in scripts.test.js.
'use strict';

const assert = require('assert/strict');
const { test } = require('node:test');

const { Sample } = require(process.env.QDX_NODE_PACKAGE);
const { Geometry } = Sample;

test('an async function calls commands between turns of the event loop', async () => {
    const tick = () => new Promise((resolve) => setImmediate(resolve));
    const steps = async () => {
        const sum = Sample.add(2, 3);
        await tick();
        App.expectFailure('The sum of a and b does not fit in an integer.');
        await tick();
        Sample.add(2147483647, 1);
        await tick();
        return Sample.add(sum, 1);
    };
    assert.equal(await steps(), 6);
    await assert.rejects(
        async () => {
            await tick();
            Geometry.tessellate(5);
        },
        {
            message: 'The arguments passed in for Sample.Geometry.tessellate do not match any of the available signatures',
            details: 'The signature of Sample.Geometry.tessellate does not fit the arguments (int):\n' +
                         '  Sample.Geometry.tessellate(SampleSphere sphere): argument 1 (sphere) must be ' +
                         'SampleSphere, got int\n',
        });
});
