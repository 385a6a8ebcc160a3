// A journal of native calls. Run it with the host that wrote it: each call is made again and its result checked.
App.expectResult(Fixture.describe("before"), "text before");
throw new Error("Journal gap: a call of Fixture.measure cannot be written: one of its values is an options object of another command with options set.");
App.expectResult(Fixture.describe("after"), "text after");
