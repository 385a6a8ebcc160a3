// boundary.js - A careless or hostile script gets a clear error, never a wrong result, at the script boundary.

function message(action) {
    var thrown = caught(action);
    return String(thrown);
}

// Script code that runs while the arguments are read (getters, patched built-ins) can throw; the call
// then ends cleanly and the next call gets its own arguments.
var onValuePrototype = Object.create(Object.getPrototypeOf(Shapes.rectangle.createOptions()));
Object.defineProperty(onValuePrototype, 'scale', {
    enumerable: true,
    get: function() { throw new Error('from a getter'); }
});
assertEqual(message(function() { Shapes.rectangle(2, 3, onValuePrototype); }), 'Error: from a getter',
            'a getter of an object built on the prototype of native values');
var push = Array.prototype.push;
var keys = Object.keys;
Array.prototype.push = function() { throw new Error('from a patched push'); };
Object.keys = function() { throw new Error('from patched keys'); };
try {
    assertEqual(Shapes.rectangle(2, 3, {scale: 2}), 24, 'patched built-ins are not used to read arguments');
    assertEqual(Shapes.rectangle.apply(null, [2.5, 2.5]), 6.25, 'nor to read an argument list');
} finally {
    Array.prototype.push = push;
    Object.keys = keys;
}
assertEqual(Shapes.rectangle(2.5, 2), 5, 'the call after an abandoned one');

// Getters and setters of a plain options object may call commands themselves.
var reentrant = {
    get scale() { return Shapes.rectangle(1, 2); },
    set perimeter(value) { this.seen = Shapes.rectangle(value, 1); }
};
assertEqual(Shapes.rectangle(1, 1, reentrant), 4, 'a command called from a getter');
assertEqual(reentrant.seen, 8, 'a command called from a setter of an output');

// Recursion through a getter ends with the engine's error of a full stack (a RangeError, or SpiderMonkey's
// InternalError), not a crash.
function recurse() {
    return Shapes.rectangle(1, 1, {get scale() { return recurse(); }});
}
var stackFull = typeof InternalError === 'function' ? InternalError : RangeError;
assertEqual(caught(recurse) instanceof stackFull, true, 'recursion to stack exhaustion');
assertEqual(Shapes.rectangle(2, 2), 4, 'a call after the exhaustion');

// Limits on what a call converts: the length of an array, and its nesting.
var sparse = [];
sparse.length = 4294967295;
var looped = [];
looped.push(looped);
var limits = [
    [sparse, 'RangeError: Arrays longer than 16777216 elements cannot be passed to a command.'],
    [looped, 'RangeError: Arrays nested deeper than 32 levels cannot be passed to a command.'],
];
for (var i = 0; i < limits.length; ++i) {
    assertEqual(message(function() { Shapes.rectangle(2, 3, {scale: limits[i][0]}); }), limits[i][1],
                'limit ' + i);
}

// Outputs that the object passed as options cannot take are refused before the command runs.
var refusing = [
    ['frozen', Object.freeze({scale: 2})],
    ['sealed', Object.seal({scale: 2})],
    ['not extensible', Object.preventExtensions({scale: 2})],
    ['read-only', Object.defineProperty({}, 'perimeter', {value: 1, enumerable: false})],
    ['getter only', Object.defineProperty({}, 'perimeter', {get: function() { return 1; }})],
    ['inherited read-only', Object.create(Object.defineProperty({}, 'perimeter', {value: 1}))],
];
for (var r = 0; r < refusing.length; ++r) {
    assertEqual(message(function() { Shapes.rectangle(2, 3, refusing[r][1]); }),
                'TypeError: The object passed as options to Shapes.rectangle cannot take its output perimeter.',
                refusing[r][0]);
}
App.expectFailure('The object passed as options to Shapes.rectangle cannot take its output perimeter.');
assertEqual(Shapes.rectangle(2, 3, Object.freeze({})), undefined, 'the refusal is an expected failure');
var inherits = Object.create({scale: 5});
assertEqual(Shapes.rectangle(2, 3, inherits), 6, 'an object that only inherits a key');
assertEqual(inherits.perimeter, 10, 'takes the output as its own');

// An announced failure belongs to the call, also with a plain options object.
App.expectFailure('The sides of a rectangle must not be negative.');
assertEqual(Shapes.rectangle(-2, 3, {scale: 2}), 0, 'an expected failure with plain options');
assertEqual(message(function() {
                App.expectFailure('The sides of a rectangle must not be negative.');
                Shapes.rectangle(2, 3, {scale: 2});
            }),
            'Error: CHANGE IN BEHAVIOR - POSSIBLE IMPROVEMENT. This command (rectangle), that used to fail, is ' +
                'now successful. If this is confirmed to be an improvement, please update the ' +
                'FunctionTests\\InputData\\...\\*.js file.',
            'an unexpected success with plain options names the command');

// An own __proto__ key is a key like any other.
assertEqual(message(function() { Shapes.rectangle(2, 3, JSON.parse('{"__proto__": {"scale": 2}}')); }),
            'Error: Shapes.rectangle has no option __proto__; its options are: perimeter, scale, unit.',
            'an own __proto__');

// Enumeration values cannot be changed by one script for the scripts after it.
var units = Shapes.rectangle.unitValues;
var changes = [
    function() { units.Metre = 5; },
    function() { delete units.Metre; },
    function() { units.Furlong = 201; },
];
for (var c = 0; c < changes.length; ++c) {
    assertEqual(message(changes[c]), 'TypeError: The enumeration Shapes.rectangle.unitValues cannot be changed.',
                'change ' + c);
}
assertEqual(JSON.stringify(units), '{"Metre":1,"Centimetre":100}', 'the enumeration afterwards');

// Negative zero is the int 0.
assertEqual(Shapes.rectangle(2, 3, 1, -0), 0, 'negative zero as an int argument');

// An error of a value's toString passes on.
var unprintable = {toString: function() { throw new Error('from toString'); }};
assertEqual(message(function() { App.print(unprintable); }), 'Error: from toString', 'App.print');
assertEqual(message(function() { App.help(unprintable); }), 'Error: from toString', 'App.help');
