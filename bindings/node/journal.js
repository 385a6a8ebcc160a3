// journal.js - A journal of the calls a program makes through the namespace: every native call as
// one line of a script that makes it again and checks its result (run the file with qdxnode.js).
'use strict';

const addon = require('./addon.js');

module.exports = {
    // Starts writing the calls to the file at path, replacing a journal started before.
    start(path) {
        addon.journalStart(String(path));
    },
    // Ends the journal; the file is complete.
    stop() {
        addon.journalStop();
    },
};
