// options-wrong-key.js - A misspelt key on a createOptions() object fails where it is assigned.
var options = Shapes.rectangle.createOptions();
options.scael = 2;
App.print('not reached');
