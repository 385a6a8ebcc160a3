// options-wrong-type.js - A value an option cannot take fails where it is assigned.
var options = Shapes.rectangle.createOptions();
options.scale = 'large';
App.print('not reached');
