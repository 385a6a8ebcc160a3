// journal-check.js - App.expectResult, the check of a replayed journal: the same value passes; any other
// value fails with both values, exactly as the journal writes them.
var sphere = Sample.Geometry.Sphere(2);
var same = [[5, 5], [-0, -0], [NaN, NaN], [Infinity, Infinity], ['a\n', 'a\n'], [[1, ['b']], [1, ['b']]],
            [null, null], [undefined, undefined], [true, true], [sphere, App.dump(sphere)],
            [{triangleCount: 8, tolerance: 0.5}, {triangleCount: 8}]];
same.forEach(function (pair) { App.expectResult(pair[0], pair[1]); });

var differing = [
    [5, 6, 'the call returned 5, but the journal recorded 6.'],
    [0, -0, 'the call returned 0, but the journal recorded -0.'],
    [NaN, 0, 'the call returned NaN, but the journal recorded 0.'],
    [1, '1', 'the call returned 1, but the journal recorded "1".'],
    ['a', 'a ', 'the call returned "a", but the journal recorded "a ".'],
    [[1, 2], [1], 'the call returned [1, 2], but the journal recorded [1].'],
    [null, undefined, 'the call returned null, but the journal recorded undefined.'],
    [sphere, 'SampleSphere', 'the call returned "SampleSphere:\\n  double radius: 2\\n  double volume: 33.5103\\n", ' +
                             'but the journal recorded "SampleSphere".'],
    [{triangleCount: 8}, {triangleCount: 9}, 'triangleCount is 8 after the call, but the journal recorded 9.'],
    [{}, {triangleCount: 9}, 'triangleCount is undefined after the call, but the journal recorded 9.'],
];
differing.forEach(function (row) {
    assertEqual(caught(function () { App.expectResult(row[0], row[1]); }).message, 'App.expectResult: ' + row[2]);
});
