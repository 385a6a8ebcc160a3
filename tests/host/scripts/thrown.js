// thrown.js - A thrown value that is no Error still reports where it was thrown.
App.print('before');

throw 'not an Error';
