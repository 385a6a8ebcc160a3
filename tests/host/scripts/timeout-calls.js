// timeout-calls.js - A runaway loop of native calls ends at the time limit with a clear error.
App.print('running');
for (;;) {
    Shapes.rectangle(2, 3);
}
