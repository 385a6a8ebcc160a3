// samples.js - The sample feature library through the host: results, options, enumerations, failures.

// Plain values in and out.
assertEqual(Sample.add(2, 3), 5, 'add');
assertEqual(Sample.add(-7, undefined), -7, 'undefined reads as 0 for an int');
assertEqual(Sample.clamp(5, 0, 10), 5, 'clamp inside the range');
assertEqual(Sample.clamp(0.25, 0.5, 1), 0.5, 'clamp below the range');

// The enumeration objects come from the start-up code of the module.
assertEqual(Sample.Geometry.area.unitValues, {Millimetre: 0, Centimetre: 1, Metre: 2}, 'unitValues');
assertEqual(Sample.Geometry.area(2.5, 2, Sample.Geometry.area.unitValues.Centimetre), 500, 'rectangle in cm');
// area(radius, unit) fits the rectangle's signature as well, so the circle takes its unit from options.
var inMetres = Sample.Geometry.area.createOptions();
inMetres.unit = Sample.Geometry.area.unitValues.Metre;
assertEqual(Sample.Geometry.area(1.5, inMetres), 7068583.470577034, 'circle in m');

// A constructor command returns a value of the sample's strong type, which scripts hold opaquely.
var sphere = Sample.Geometry.Sphere(2);
assertEqual(String(sphere), '[SampleSphere]', 'a sphere as text');
assertEqual(App.dump(sphere), 'SampleSphere:\n  double radius: 2\n  double volume: 33.5103\n', 'dump of a sphere');

// Options objects: optional inputs in, the output back after the call.
var options = Sample.Geometry.tessellate.createOptions();
assertEqual(options, {minimumSegments: 8, tolerance: 0.01, triangleCount: 0}, 'fresh options');
options.minimumSegments = 12;
Sample.Geometry.tessellate(sphere, options);
assertEqual(options.triangleCount, 960, 'triangles made');
options.tolerance = 0.0001;
Sample.Geometry.tessellate(sphere, options);
assertEqual(options.triangleCount, 99224, 'triangles for a finer tolerance');

// Failures of the commands, announced.
App.expectFailure('The radius must be a positive number.');
// A suppressed failure still returns what the command holds: here a sphere never given its radius.
assertEqual(App.dump(Sample.Geometry.Sphere(0)), 'SampleSphere:\n  double radius: 0\n  double volume: 0\n',
            'the return value after a suppressed failure');
App.expectFailure('The sum of a and b does not fit in an integer.');
Sample.add(2147483647, 1);
App.expectFailure('The minimum number of segments must lie between 3 and 10000.');
options.minimumSegments = 2;
Sample.Geometry.tessellate(sphere, options);
App.expectFailure('The arguments passed in match more than one of the available signatures');
Sample.Geometry.area(2, 3);
// A plain options object under an announcement: the announcement is the call's, not its options'.
App.expectFailure('The minimum number of segments must lie between 3 and 10000.');
assertEqual(Sample.Geometry.tessellate(sphere, {minimumSegments: 2}), undefined, 'plain options, announced');

// Unannounced, a failure reaches the script with the library's message and the reasons.
var failure = caught(function() { Sample.Geometry.tessellate(5); });
assertEqual(failure.message,
            'The arguments passed in for Sample.Geometry.tessellate do not match any of the available signatures', 'message');
assertEqual(failure.details,
            'The signature of Sample.Geometry.tessellate does not fit the arguments (int):\n' +
            '  Sample.Geometry.tessellate(SampleSphere sphere): argument 1 (sphere) must be SampleSphere, got int\n',
            'details');
