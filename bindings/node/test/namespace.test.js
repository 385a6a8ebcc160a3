// namespace.test.js - What Node scripts see of the namespace: the exports and globals, errors with the
// library's messages, and misuse that ends as a script error instead of a crash.
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const path = require('path');
const { test } = require('node:test');

const packageDir = process.env.QDX_NODE_PACKAGE;
const qdx = require(packageDir);

test('the exports are the top-level namespace objects, which are globals too', () => {
    assert.deepEqual(Object.keys(qdx), ['App', 'View', 'Sample']);
    assert.equal(qdx.Sample, globalThis.Sample);
    assert.equal(qdx.Sample.add.name, 'add');
    assert.throws(() => {
        qdx.Sample.add = null;
    }, TypeError);
    assert.equal(Sample.add(2, 3), 5);
});

test('a failed call is an Error with the exact message, details and the calling line', () => {
    const error = (() => {
        try {
            Sample.Geometry.area(2, 3); // fits two signatures
        } catch (thrown) {
            return thrown;
        }
    })();
    assert.ok(error instanceof Error);
    assert.equal(error.message, 'The arguments passed in match more than one of the available signatures');
    assert.equal(error.details,
                 '2 signatures of Sample.Geometry.area fit the arguments (int, int):\n' +
                     '  Sample.Geometry.area(double radius, [int unit])\n' +
                     '  Sample.Geometry.area(double width, double height, [int unit])\n');
    assert.equal(error.fileName, __filename);
    assert.equal(error.lineNumber, 26);
});

// Each misuse throws the script error given, with its whole message; none of them ends the process.
const colour = App.Color.createRGB(1, 2, 3);
const red = Object.getOwnPropertyDescriptor(colour, 'red');
const cyclic = [];
cyclic.push(cyclic);
const misuses = [
    ['a plain object for a value', () => Sample.add({}, 1), TypeError,
     'A script object is no value of a strong type and cannot be passed to a native command.'],
    ['a function for a value', () => Sample.add(() => 1, 1), TypeError,
     'A script function is no value of a strong type and cannot be passed to a native command.'],
    ['a symbol for a value', () => Sample.add(Symbol('s'), 1), TypeError,
     'A script object is no value of a strong type and cannot be passed to a native command.'],
    ['an array that contains itself', () => Sample.add(cyclic, 1), RangeError,
     'Arrays nested deeper than 32 levels cannot be passed to a command.'],
    ['an accessor of a held value on another object', () => red.get.call({}), TypeError,
     'Not a value of a strong type.'],
    ['a text for an int property', () => red.set.call(colour, 'x'), Error,
     'Failed to set property red from variable of type WString'],
    ['undefined for App.dump', () => App.dump(undefined), TypeError,
     'App.dump needs a value of a strong type; undefined and null have none.'],
    ...[['a BigInt beyond 2^53 for a value', () => Sample.add(2n ** 53n + 1n, 1)],
        ['a BigInt below -2^53 in an array', () => Sample.add([-(2n ** 64n)], 1)],
        ['a BigInt beyond 2^53 for a property', () => { colour.red = 2n ** 70n; }]].map(
        ([what, action]) => [what, action, RangeError, 'A BigInt beyond 2^53 in magnitude cannot be passed to a native command.']),
];
for (const [what, action, type, message] of misuses) {
    test(`misuse: ${what}`, () => {
        assert.throws(action, (error) => {
            assert.equal(error.constructor, type);
            assert.equal(error.message, message);
            return true;
        });
    });
}

test('a recursion that exhausts the stack inside commands ends as the engine\'s RangeError', () => {
    const recurse = () => {
        Sample.Geometry.tessellate(Sample.Geometry.Sphere(1), { tolerance: 0.01 });
        return recurse();
    };
    assert.throws(recurse, { constructor: RangeError, message: 'Maximum call stack size exceeded' });
    assert.equal(Sample.add(1, 2), 3);
});

test('a BigInt that a double holds is the number it names', () => {
    const shade = App.Color.createRGB(1n, 2, 3);
    shade.green = 7n;
    assert.deepEqual([Sample.add(2n, -3n), shade.red, shade.green, Sample.Geometry.area(2n ** 53n), Sample.Geometry.area(-2n)],
                     [-1, 1, 7, Sample.Geometry.area(2 ** 53), Sample.Geometry.area(-2)]);
});

test('toString of held values names their type, and refuses other objects', () => {
    const toString = Object.getPrototypeOf(colour).toString;
    assert.equal(toString.call(Sample.Geometry.Sphere(1)), '[SampleSphere]');
    assert.equal(String(colour), '[Color24]');
    assert.throws(() => toString.call({}), TypeError);
});

// Script code that the addon runs while it reads a value (a getter, a toString) may throw; what it
// throws reaches the caller unchanged.
const thrown = new Error('from script code');
const throwing = [1];
Object.defineProperty(throwing, 0, {
    get() {
        throw thrown;
    },
});
const rethrows = [
    ['a getter of an array element', () => Sample.add(throwing, 1)],
    ['a getter of a plain options object', () => Sample.Geometry.tessellate(Sample.Geometry.Sphere(1), {
        get tolerance() {
            throw thrown;
        },
    })],
    ['the toString of a printed value', () => App.print({ toString() { throw thrown; } })],
];
for (const [what, action] of rethrows) {
    test(`rethrown: ${what}`, () => {
        assert.throws(action, (error) => error === thrown);
    });
}

test('commands called by script code while a call reads and writes its options do not disturb it', () => {
    const seen = [];
    const options = {
        get tolerance() {
            seen.push(Sample.add(1, 1));
            return 0.0001;
        },
        set triangleCount(count) {
            seen.push(Sample.add(count, 1));
        },
    };
    Sample.Geometry.tessellate(Sample.Geometry.Sphere(2), options);
    assert.deepEqual(seen, [2, 99225]);
});

test('App.print keeps its place among what console.log writes', () => {
    const code = `require(${JSON.stringify(packageDir)}); console.log('one'); App.print('two', 2);` +
                 `console.log('three'); App.print(Sample.Geometry.Sphere(1));`;
    const result = spawnSync(process.execPath, ['-e', code], { encoding: 'utf8' });
    assert.equal(result.status, 0, result.stderr);
    assert.equal(result.stdout, 'one\ntwo 2\nthree\n[SampleSphere]\n');
});

test('qdxnode.js reports an uncaught error with its location and details', () => {
    const runner = path.join(packageDir, 'qdxnode.js');
    const result = spawnSync(process.execPath, [runner, '-e', '\nSample.Geometry.tessellate(5);'], { encoding: 'utf8' });
    assert.equal(result.status, 1);
    assert.equal(result.stderr,
                 '-e:2: Error: The arguments passed in for Sample.Geometry.tessellate do not match any of the available signatures\n' +
                     'The signature of Sample.Geometry.tessellate does not fit the arguments (int):\n' +
                     '  Sample.Geometry.tessellate(SampleSphere sphere): argument 1 (sphere) must be SampleSphere, ' +
                     'got int\n');
});

test('a script that declares the namespace names as its own globals still loads the addon', () => {
    const code = `const { App, Sample } = require(${JSON.stringify(packageDir)});` +
                 'App.Color.Docs.setColorScheme("blue", false); App.print(Sample.add(1, 2), App.getDefaultFaceAlpha());';
    const result = spawnSync(process.execPath, ['-e', code], { encoding: 'utf8' });
    assert.equal(result.status, 0, result.stderr);
    assert.equal(result.stdout, '3 255\n');
});
