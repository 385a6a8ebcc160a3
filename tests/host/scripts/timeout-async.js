// timeout-async.js - A runaway loop of promise jobs is ended too, after the script itself has returned.
App.print('running');
(async () => {
    for (;;) {
        await null;
    }
})();
