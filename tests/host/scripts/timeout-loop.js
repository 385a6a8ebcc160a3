// timeout-loop.js - A runaway loop that swallows the time limit's error is ended too.
App.print('running');
for (;;) {
    try {
        Shapes.rectangle(2, 3);
    } catch (ignored) {
    }
}
