// unknown-command.js - A misspelt command in global code is reported on its own line.
var area = Shapes.rectangle(2, 3);
Shapes.rectangel(2, 3);
