// modern.test.js - The namespace from modern JavaScript: classes, destructuring, spread, collections and
// async functions, none of which Duktape parses.
'use strict';

const assert = require('assert/strict');
const { test } = require('node:test');

const { Sample } = require(process.env.QDX_NODE_PACKAGE);
const { Geometry } = Sample;

class Room {
    #unit;
    constructor(unit) {
        this.#unit = Geometry.area.unitValues[unit];
    }
    floor(width, depth) {
        return Geometry.area(width, depth, this.#unit);
    }
}

class SphericalRoom extends Room {
    static triangles(radius, minimumSegments) {
        const options = Geometry.tessellate.createOptions();
        options.minimumSegments = minimumSegments;
        Geometry.tessellate(Geometry.Sphere(radius), options);
        return options.triangleCount;
    }
}

test('classes wrap commands', () => {
    assert.equal(new Room('Centimetre').floor(2.5, 2), 500);
    assert.equal(new SphericalRoom('Metre').floor(1, 1), 1000000);
    assert.equal(SphericalRoom.triangles(2, 12), 960);
});

test('let, const, arrows, template literals and destructuring', () => {
    const { add, clamp } = Sample;
    let total = 0;
    const addAll = (...values) => values.reduce((sum, value) => add(sum, value), 0);
    total = addAll(1, 2, 3, 4);
    const [low, high] = [clamp(-5, 0, 10), clamp(50, 0, 10)];
    const { minimumSegments, tolerance } = Geometry.tessellate.createOptions();
    assert.equal(`${total} ${low} ${high} ${minimumSegments} ${tolerance}`, '10 0 10 8 0.01');
    assert.equal(`${Geometry.Sphere(1)}`, '[SampleSphere]');
});

test('spread arguments', () => {
    const pair = [40, 2];
    assert.equal(Sample.add(...pair), 42);
    assert.equal(Sample.clamp(...[7, 0], ...[5]), 5);
});

test('Map and Set of results', () => {
    const spheres = new Map([1, 2, 3].map((radius) => [Geometry.Sphere(radius), radius]));
    for (const [sphere, radius] of spheres) {
        assert.equal(App.dump(sphere).split('\n')[1], `  double radius: ${radius}`);
    }
    const sums = new Set([Sample.add(1, 2), Sample.add(2, 1), Sample.add(0, 3), Sample.add(2, 2)]);
    assert.deepEqual([...sums], [3, 4]);
    const kept = [...spheres.keys()][1];
    assert.equal(spheres.get(kept), 2);
});

test('an async function calls commands between awaits', async () => {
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
