// shapes.js - A new user's mistakes fail loudly: plain options, enumerations, commands, expected failures.

// A plain object works as an options object, and receives the outputs after the call.
assertEqual(Shapes.rectangle(2, 3, {scale: 2}), 24, 'scale from a plain object');
var plain = {unit: Shapes.rectangle.unitValues.Centimetre};
assertEqual(Shapes.rectangle(2, 3, 1, plain), 60000, 'an options object after a prefix of the optional tail');
assertEqual(plain, {unit: 100, perimeter: 1000}, 'the output copied back');
assertEqual(Shapes.rectangle(2, 3, 3, 1, {}), 54, 'an empty options object');

// Keys the command does not have, and values its properties cannot take, throw an Error.
var cases = [
    [{scael: 2}, 'Shapes.rectangle has no option scael; its options are: perimeter, scale, unit.'],
    [{scale: 'large'}, 'The option scale of Shapes.rectangle cannot be set from a value of type WString; ' +
                       'its options are: perimeter, scale, unit.'],
    [{unit: 1.5}, 'The option unit of Shapes.rectangle cannot be set from a value of type double; ' +
                  'its options are: perimeter, scale, unit.'],
];
for (var i = 0; i < cases.length; ++i) {
    var refused = caught(function() { Shapes.rectangle(2, 3, cases[i][0]); });
    assertEqual(String(refused), 'Error: ' + cases[i][1], 'option case ' + i);
}
assertEqual(String(caught(function() { Shapes.rectangle(2, 3, {scale: function() {}}); })),
            'TypeError: A script function is no value of a strong type and cannot be passed to a native command.',
            'a function as an option value');

// Enumeration objects and module objects refuse names they do not have, on the line that reads them.
var misspelt = caught(function() { return Shapes.rectangle.unitValues.Centimetr; });
assertEqual(String(misspelt), 'Error: The enumeration Shapes.rectangle.unitValues has no value Centimetr; ' +
            'its values are: Metre, Centimetre.', 'an unknown enumeration name');
assertEqual([misspelt.fileName, misspelt.lineNumber], ['shapes.js', 27], 'where the name was read');
var unknown = caught(function() {
    Shapes.rectangel(2, 3);
});
assertEqual(String(unknown), 'Error: The module Shapes has no command rectangel.', 'an unknown command');
assertEqual([unknown.fileName, unknown.lineNumber], ['shapes.js', 32], 'where the command was called');
assertEqual([Shapes.rectangle.unitValues.Metre, JSON.stringify(Shapes.rectangle.unitValues),
             typeof Shapes.rectangle.unitValues.hasOwnProperty],
            [1, '{"Metre":1,"Centimetre":100}', 'function'], 'known names read as before');

// An announced failure that does not match shows both texts.
var mismatch = caught(function() {
    App.expectFailure('The width must be positive.');
    Shapes.rectangle(-1, 3);
});
assertEqual(mismatch.message, 'The sides of a rectangle must not be negative.', 'the failure passes on');
assertEqual(mismatch.details, 'App.expectFailure announced "The width must be positive.", but the command ' +
            'failed with "The sides of a rectangle must not be negative."\n', 'both texts');
var mismatches = caught(function() {
    App.expectFailure(['one', 'two']);
    Shapes.rectangle('x', 3);
});
assertEqual(mismatches.details,
            'The signature of Shapes.rectangle does not fit the arguments (WString, int):\n' +
            '  Shapes.rectangle(double width, double height, [double scale], [int unit]): ' +
            'argument 1 (width) must be double, got WString\n' +
            'App.expectFailure announced "one" or "two", but the command failed with "The arguments passed in ' +
            'for rectangle do not match any of the available signatures"\n', 'the reasons and both texts');
App.expectFailure('The sides of a rectangle must not be negative.');
assertEqual(Shapes.rectangle(-1, 3), 0, 'a matching announcement still suppresses');

// createOptions() objects refuse the same mistakes with the same texts, on the line that assigns.
var options = Shapes.rectangle.createOptions();
for (var c = 0; c < cases.length; ++c) {
    var key = Object.keys(cases[c][0])[0];
    var assigned = caught(function() { options[key] = cases[c][0][key]; });
    assertEqual([String(assigned), assigned.lineNumber], ['Error: ' + cases[c][1], 65], 'options case ' + c);
}
assertEqual([options.scale, options.scael, Object.keys(options)], [1, undefined, ['perimeter', 'scale', 'unit']],
            'a refused assignment changes nothing');
Object.assign(options, {scale: 2});
var tag = Symbol('tag');
options[tag] = 'kept';
assertEqual([Shapes.rectangle(2, 3, options), options.perimeter, options[tag]], [24, 20, 'kept'],
            'known keys, also by Object.assign; a symbol is a key like any other');
assertEqual(String(caught(function() { Object.assign(options, {scale: 2, sacle: 3}); })),
            'Error: Shapes.rectangle has no option sacle; its options are: perimeter, scale, unit.',
            'Object.assign assigns');

// A trailing undefined is an absent optional argument, which keeps its default.
assertEqual([Shapes.rectangle(2, 3, undefined), Shapes.rectangle(2, 3, undefined, undefined),
             Shapes.rectangle(2, 3, 2, undefined)], [6, 6, 24], 'trailing undefined optional arguments');
