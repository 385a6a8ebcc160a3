// journal-values.js - Calls whose journal must give back every argument and result exactly.
// Texts of any code point: controls, quotes, line separators, the byte order mark, lone surrogates.
Fixture.describe('plain');
Fixture.describe('"quoted" \\ back\nline\r\ttab \u0000\u001f\u007f\u0085');
Fixture.describe('\u2028\u2029\ufeff \ud800 \udfff \ud83d\ude00 é €');
Fixture.describe(true);
// Numbers as doubles: NaN, the infinities, the extremes, fractions that print long.
[NaN, Infinity, -Infinity, 1.7976931348623157e308, -1.7976931348623157e308, 5e-324, 2.2250738585072014e-308,
 0.1, 1 / 3, 1e21, 123456789.125, 2147483648, -2147483649].forEach(function (value) { Fixture.measure(value); });
// A failure, caught or announced, stands under App.expectFailure with its message.
try {
    Fixture.measure(2);
} catch (error) {
}
try {
    Fixture.measure(-0); // as 0, an int
} catch (error) {
}
App.expectFailure(['no such message', '*'], App.expectFailure.trapTypeValues.ETRAP);
Fixture.measure(2);
// Options: each input made explicit, each output checked; plain objects and createOptions alike.
Fixture.scale(3, {factor: 2});
Fixture.scale(4, {});
var options = Fixture.scale.createOptions();
options.factor = 0;
Fixture.scale(-1, options); // negative zero, returned and written back
// null and undefined as given; arrays; a value of a strong type bound to a variable, its property set.
App.setDefaultInputDirectory('in');
App.setDefaultInputDirectory(null);
App.setDefaultOutputDirectory(undefined);
App.getDefaultInputDirectory();
App.expectFailure([]);
var colour = App.Color.createRGB(1, 2, 3);
colour.green = 200;
App.setDefaultFaceColor(colour);
App.getDefaultFaceColor();
App.setDefaultEdgeColor(App.Color.BLACK);
