// A journal of native calls. Run it with the host that wrote it: each call is made again and its result checked.
App.expectResult(Fixture.describe("plain"), "text plain");
var options1 = {factor: 2}; App.expectResult(Fixture.scale(3, options1), 6); App.expectResult(options1, {scaled: 7});
App.expectResult(Fixture.describe("after"), "text after");
