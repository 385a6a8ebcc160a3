// modern.js - The namespace from modern script code: classes, destructuring, spread, collections and async
// functions, none of which Duktape parses; the Node addon's suite runs it too.
'use strict';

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

assertEqual(new Room('Centimetre').floor(2.5, 2), 500, 'a class wraps a command');
assertEqual(new SphericalRoom('Metre').floor(1, 1), 1000000, 'a subclass inherits it');
assertEqual(SphericalRoom.triangles(2, 12), 960, 'a static method with an options object');

{
    const { add, clamp } = Sample;
    const addAll = (...values) => values.reduce((sum, value) => add(sum, value), 0);
    const total = addAll(1, 2, 3, 4);
    const [low, high] = [clamp(-5, 0, 10), clamp(50, 0, 10)];
    const { minimumSegments, tolerance } = Geometry.tessellate.createOptions();
    assertEqual(`${total} ${low} ${high} ${minimumSegments} ${tolerance}`, '10 0 10 8 0.01',
                'let, const, arrows, template literals and destructuring');
    assertEqual(`${Geometry.Sphere(1)}`, '[SampleSphere]', 'a native value in a template literal');
}

const pair = [40, 2];
assertEqual(Sample.add(...pair), 42, 'spread arguments');
assertEqual(Sample.clamp(...[7, 0], ...[5]), 5, 'several spread arguments');

const spheres = new Map([1, 2, 3].map((radius) => [Geometry.Sphere(radius), radius]));
for (const [sphere, radius] of spheres) {
    assertEqual(App.dump(sphere).split('\n')[1], `  double radius: ${radius}`, 'a native value as a Map key');
}
const sums = new Set([Sample.add(1, 2), Sample.add(2, 1), Sample.add(0, 3), Sample.add(2, 2)]);
assertEqual([...sums], [3, 4], 'results in a Set');
assertEqual(spheres.get([...spheres.keys()][1]), 2, 'a native value found again as a key');

// The host runs the jobs the script queued, so the awaits resume before the run ends.
const tick = () => new Promise((resolve) => resolve());
const steps = async () => {
    const sum = Sample.add(2, 3);
    await tick();
    App.expectFailure('The sum of a and b does not fit in an integer.');
    await tick();
    Sample.add(2147483647, 1);
    await tick();
    return Sample.add(sum, 1);
};
const rejected = async () => {
    await tick();
    Geometry.tessellate(5);
};
let finished = false;
(async () => {
    assertEqual(await steps(), 6, 'an async function calls commands between awaits');
    const failure = await rejected().then(() => null, (error) => error);
    assertEqual([failure.message, failure.details],
                ['The arguments passed in for Sample.Geometry.tessellate do not match any of the available signatures',
                 'The signature of Sample.Geometry.tessellate does not fit the arguments (int):\n' +
                     '  Sample.Geometry.tessellate(SampleSphere sphere): argument 1 (sphere) must be ' +
                     'SampleSphere, got int\n'],
                'a command that fails after an await rejects the promise');
    finished = true;
})();
