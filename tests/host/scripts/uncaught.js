// uncaught.js - An error nobody catches ends the run; what follows it does not run.
App.print('before');

App.Color.createRGB(1, 2, 256);
App.print('after');
