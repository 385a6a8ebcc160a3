// native-values.js - On Duktape, no script can free, leak or forge the native value of a script object.

// Objects that inherit from a native value (native-heirs.js) hold nothing: collecting them frees nothing.
var colour = App.Color.createRGB(1, 2, 3);
var heirs = [Object.create(colour), Object.create(colour)];
heirs = null;
Duktape.gc();
Duktape.gc();
assertEqual([colour.red, colour.green, colour.blue], [1, 2, 3], 'the value after its heirs are collected');

// The finalizer of a native value can be neither read (and called) nor replaced.
var finalizers = [
    [function() { Duktape.fin(colour); }, 'TypeError: The finalizer of a native value cannot be read.'],
    [function() { Duktape.fin(Object.create(colour)); }, 'TypeError: The finalizer of a native value cannot be read.'],
    [function() { Duktape.fin(colour, function() {}); },
     'TypeError: The finalizer of a native value cannot be replaced.'],
];
for (var f = 0; f < finalizers.length; ++f) {
    assertEqual(String(caught(finalizers[f][0])), finalizers[f][1], 'finalizer case ' + f);
}
var ordinary = {};
var finalize = function() {};
Duktape.fin(ordinary, finalize);
assertEqual(Duktape.fin(ordinary) === finalize, true, 'other objects keep Duktape.fin');
var heir = Object.create(colour);
Duktape.fin(heir, finalize);
assertEqual(Duktape.fin(heir) === finalize, true, 'an heir may get a finalizer of its own');
assertEqual(colour.red, 1, 'the value is still alive');

// A Duktape.errCreate that returns no object, or throws, is what a failed call throws.
var hooks = [
    [function() { return undefined; }, 'undefined'],
    [function() { return Object.freeze({}); }, '[object Object]'],
    [function() { throw 'from the hook'; }, 'from the hook'],
];
var ownHook = Duktape.errCreate;
try {
    for (var h = 0; h < hooks.length; ++h) {
        Duktape.errCreate = hooks[h][0];
        var thrown = 'nothing';
        try {
            App.Color.createRGB(1, 2, 256);
        } catch (error) {
            thrown = error;
        }
        Duktape.errCreate = ownHook;
        assertEqual(String(thrown), hooks[h][1], 'hook ' + h);
    }
} finally {
    Duktape.errCreate = ownHook;
}
assertEqual(String(caught(function() { App.Color.createRGB(1, 2, 256); })),
            'Error: Only value between 0 and 255 allowed', 'errors after the hooks');
