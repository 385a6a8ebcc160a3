// binding.js - Script values into commands and back, errors with their details, and options objects.

// Integral numbers travel as int, others as double; a double property accepts an integral number.
assertEqual(Fixture.measure(2.5), 2.5, 'a double picks the ratio');
assertEqual(Fixture.describe('x'), 'text x', 'a string');
assertEqual(Fixture.describe(true), 'flag on', 'a boolean');
assertEqual(Fixture.scale(4), 4, 'an integral number for a double');

// A call that fits several signatures, or none, fails with the library's message; the details
// property says why.
var ambiguous = caught(function() { Fixture.measure(2); });
assertEqual(ambiguous instanceof Error, true, 'a script Error');
assertEqual(ambiguous.message, 'The arguments passed in match more than one of the available signatures',
            'ambiguity message');
assertEqual(ambiguous.details,
            '2 signatures of Fixture.measure fit the arguments (int):\n' +
            '  Fixture.measure(int count)\n' +
            '  Fixture.measure(double ratio)\n', 'ambiguity details');
assertEqual(ambiguous.fileName, 'binding.js', 'file of the failed call');
assertEqual(ambiguous.lineNumber, 11, 'line of the failed call');

var misfit = caught(function() { Fixture.describe([1], 2); });
assertEqual(misfit.message, 'The arguments passed in for Fixture.describe do not match any of the available signatures',
            'no-match message');
assertEqual(misfit.details,
            'None of the 2 signatures of Fixture.describe fits the arguments (VectorOf, int):\n' +
            '  Fixture.describe(WString text): takes at most 1 argument, got 2\n' +
            '  Fixture.describe(bool flag): takes at most 1 argument, got 2\n', 'no-match details');
assertEqual(caught(function() { Fixture.describe(1.5); }).details,
            'None of the 2 signatures of Fixture.describe fits the arguments (double):\n' +
            '  Fixture.describe(WString text): argument 1 (text) must be WString, got double\n' +
            '  Fixture.describe(bool flag): argument 1 (flag) must be bool, got double\n', 'a misfit argument');
assertEqual(Fixture.measure(2147483648), 2147483648, 'a number beyond int');
assertEqual(Fixture.describe(false), 'flag off', 'a false boolean');
// Each argument's type as the command receives it, past the eighth argument too.
assertEqual(caught(function() {
                Fixture.describe(-0, 2147483647, 2147483648, NaN, Infinity, 0.5, false, 'a', 1, true, -2147483649);
            }).details,
            'None of the 2 signatures of Fixture.describe fits the arguments (int, int, double, double, double, ' +
            'double, bool, WString, int, bool, double):\n' +
            '  Fixture.describe(WString text): takes at most 1 argument, got 11\n' +
            '  Fixture.describe(bool flag): takes at most 1 argument, got 11\n', 'the types of many arguments');

// Values that are no value of a strong type are refused before any command runs.
// The details name the refused argument and the command.
var refusals = [
    [function() { Fixture.describe({text: 'x'}); }, 'object', 'Argument 1 of Fixture.describe is refused.\n'],
    [function() { Fixture.describe('x', [1, {}]); }, 'object', 'Argument 2 of Fixture.describe is refused.\n'],
    [function() { Fixture.measure(1, function() {}); }, 'function', 'Argument 2 of Fixture.measure is refused.\n']
];
for (var r = 0; r < refusals.length; ++r) {
    var refused = caught(refusals[r][0]);
    assertEqual([String(refused), refused.details],
                ['TypeError: A script ' + refusals[r][1] +
                     ' is no value of a strong type and cannot be passed to a native command.',
                 refusals[r][2]], 'refused value ' + r);
}

// A trailing undefined is an absent argument; one before a present argument is not.
assertEqual(Fixture.describe('x', undefined, undefined), 'text x', 'trailing undefined');
assertEqual(caught(function() { Fixture.describe(undefined, 'x'); }).details,
            'None of the 2 signatures of Fixture.describe fits the arguments (undefined, WString):\n' +
            '  Fixture.describe(WString text): takes at most 1 argument, got 2\n' +
            '  Fixture.describe(bool flag): takes at most 1 argument, got 2\n', 'undefined before an argument');

// App.expectFailure covers every failure of the next command, its argument matching included.
App.expectFailure('The arguments passed in match more than one of the available signatures');
assertEqual(Fixture.overlap(1), undefined, 'a suppressed failure returns nothing');
App.expectFailure(['first', 'The arguments passed in for describe do not match any of the available signatures']);
Fixture.describe();
App.expectFailure('*');
Fixture.describe(function() {});
App.expectFailure('no such message', App.expectFailure.trapTypeValues.ETRAP);
assertEqual(Fixture.describe('y'), 'text y', 'a success under ETRAP');
App.expectFailure('no such message');
assertEqual(caught(function() { Fixture.describe('z'); }).message,
            'CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (describe), that used to fail, is now ' +
            'successful. If this is confirmed to be an improvement, please update the ' +
            'FunctionTests\\InputData\\...\\*.js file.', 'an unexpected success under EFAIL');
assertEqual(Fixture.describe('after'), 'text after', 'an announcement covers one command');

// Options objects carry the optional properties into a call and show the outputs after it.
var options = Fixture.scale.createOptions();
assertEqual(Object.keys(options), ['factor', 'scaled'], 'options properties');
assertEqual(options.factor, 1, 'the default factor');
options.factor = 3;
assertEqual(Fixture.scale(2, options), 6, 'the result with options');
assertEqual(options.scaled, 6, 'the output in the options object');
assertEqual(String(caught(function() { options.factor = 'x'; })),
            'Error: The option factor of Fixture.scale cannot be set from a value of type WString; its options ' +
            'are: factor, scaled.', 'a text for a double');
assertEqual(caught(function() { Fixture.measure(App.expectFailure.createOptions()); }).message,
            'Incompatible options object passed into command. \nOptions object is of type: expectFailure.\n' +
            'Command is of type: measure.', 'options of another command');
assertEqual(App.dump(options), 'CommandOptions:\n', 'dump of an options object');
