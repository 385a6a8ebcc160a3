// journal-gap.js - An options object of another command, its options changed: no literal stands for it.
Fixture.describe('before');
var options = App.expectFailure.createOptions();
options.trapType = 1;
try {
    Fixture.measure(options);
} catch (error) {
}
Fixture.describe('after');
