// native-heirs.js - No script can free or forge the native value of a script object, on any engine.

// Duktape collects on request; SpiderMonkey offers scripts no such call and collects when it decides.
function collectGarbage() {
    if (typeof Duktape === 'object') {
        Duktape.gc();
        Duktape.gc();
    }
}

// Objects that inherit from a native value hold nothing of it: collecting them frees nothing.
var colour = App.Color.createRGB(1, 2, 3);
function Inheriting() {}
Inheriting.prototype = colour;
var heirs = [Object.create(colour), new Inheriting(), Object.setPrototypeOf({}, colour)];
for (var i = 0; i < heirs.length; ++i) {
    assertEqual(String(heirs[i]), '[value]', 'heir ' + i + ' as text');
    assertEqual(String(caught(function() { return heirs[i].red; })), 'TypeError: Not a value of a strong type.',
                'heir ' + i + ' has no channels');
    assertEqual(String(caught(function() { App.dump(heirs[i]); })),
                'TypeError: A script object is no value of a strong type and cannot be passed to a native command.',
                'heir ' + i + ' is no value');
}
heirs = null;
collectGarbage();
assertEqual([colour.red, colour.green, colour.blue], [1, 2, 3], 'the value after its heirs are collected');


// The accessors of a native value, taken off it, read nothing from any other object.
var redGetter = Object.getOwnPropertyDescriptor(colour, 'red').get;
var forged = [{}, Object.create(colour), 42];
for (var g = 0; g < forged.length; ++g) {
    assertEqual(String(caught(function() { return redGetter.call(forged[g]); })),
                'TypeError: Not a value of a strong type.', 'the accessor on forged receiver ' + g);
}
