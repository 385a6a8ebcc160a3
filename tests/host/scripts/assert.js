// assert.js - Assertions for the script tests; qdxhost runs it before each test script.

// Values are compared by their JSON text, so arrays and the properties of wrapped values count.
function assertEqual(actual, expected, what) {
    var actualText = JSON.stringify(actual);
    var expectedText = JSON.stringify(expected);
    if (actualText !== expectedText || typeof actual !== typeof expected) {
        throw new Error((what ? what + ': ' : '') + 'expected ' + expectedText + ' (' + typeof expected +
                        '), got ' + actualText + ' (' + typeof actual + ')');
    }
}

// Runs action, which must throw; returns what it threw so that the caller can look at it.
function caught(action) {
    try {
        action();
    } catch (thrown) {
        return thrown;
    }
    throw new Error('expected a throw from ' + action);
}
