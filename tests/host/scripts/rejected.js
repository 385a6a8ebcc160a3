// rejected.js - A rejection that no script handles ends the run like an uncaught error, after the jobs ran.
App.print('before');
(async () => { await null; App.print('resumed'); throw new Error('no handler'); })();
