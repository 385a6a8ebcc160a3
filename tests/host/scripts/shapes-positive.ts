// shapes-positive.ts - Calls that tsc --strict accepts against the declarations, and that run.
var options = Shapes.rectangle.createOptions();
options.scale = 2;
var plain = {unit: Shapes.rectangle.unitValues.Centimetre, perimeter: 0};
assertEqual([Shapes.rectangle(2, 3), Shapes.rectangle(2, 3, 2), Shapes.rectangle(2, 3, 1, 100)],
            [6, 24, 60000], 'positional arguments');
assertEqual([Shapes.rectangle(2, 3, options), Shapes.rectangle(2, 3, {scale: 2}), Shapes.rectangle(2, 3, 2, plain),
             Shapes.rectangle(2, 3, 1, 1, {})], [24, 24, 240000, 6], 'an options object after each prefix');
assertEqual([options.perimeter, plain.perimeter], [20, 2000], 'the outputs');
