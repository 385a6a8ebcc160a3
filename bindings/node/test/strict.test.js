// strict.test.js - Plain objects as options objects, and namespace objects that refuse unknown names,
// from Node scripts.
'use strict';

const assert = require('assert/strict');
const { test } = require('node:test');

const { Sample } = require(process.env.QDX_NODE_PACKAGE);
const { Geometry } = Sample;

test('a plain object passes options in and receives the outputs', () => {
    const sphere = Geometry.Sphere(2);
    const options = { tolerance: 0.0001 };
    Geometry.tessellate(sphere, options);
    assert.deepEqual(options, { tolerance: 0.0001, triangleCount: 99224 });
    assert.equal(Geometry.area(1, { unit: Geometry.area.unitValues.Metre }), 3141592.653589793);
    const { triangleCount } = (() => {
        const fresh = { ...{ minimumSegments: 12 } };
        Geometry.tessellate(sphere, fresh);
        return fresh;
    })();
    assert.equal(triangleCount, 960);
});

// Each read or call fails with the whole message given and the line of the script that made it.
const refusals = [
    ['a misspelt option', () => Geometry.tessellate(Geometry.Sphere(2), { minimumSegment: 3 }),
     'Sample.Geometry.tessellate has no option minimumSegment; its options are: minimumSegments, tolerance, ' +
         'triangleCount.'],
    ['an option of the wrong type', () => Geometry.tessellate(Geometry.Sphere(2), { tolerance: 'fine' }),
     'The option tolerance of Sample.Geometry.tessellate cannot be set from a value of type WString; its options ' +
         'are: minimumSegments, tolerance, triangleCount.'],
    ['a misspelt enumeration value', () => Geometry.area.unitValues.Centimetr,
     'The enumeration Sample.Geometry.area.unitValues has no value Centimetr; its values are: Millimetre, ' +
         'Centimetre, Metre.'],
    ['a misspelt command', () => Sample.ad(1, 2), 'The module Sample has no command ad.'],
];
for (const [what, action, message] of refusals) {
    test(`refused: ${what}`, () => {
        assert.throws(action, (error) => {
            assert.ok(error instanceof Error);
            assert.equal(error.message, message);
            assert.equal(error.fileName, __filename);
            return true;
        });
    });
}

test('strict objects still read what JSON, promises and destructuring ask of them', async () => {
    assert.equal(JSON.stringify(Geometry.area.unitValues), '{"Millimetre":0,"Centimetre":1,"Metre":2}');
    assert.equal((await Promise.resolve(Sample)).add(1, 2), 3);
    const { Millimetre, Metre } = Geometry.area.unitValues;
    assert.deepEqual([Millimetre, Metre], [0, 2]);
    assert.equal(typeof Sample[Symbol.iterator], 'undefined');
});
