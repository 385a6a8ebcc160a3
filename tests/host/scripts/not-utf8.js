// not-utf8.js - A script that is not UTF-8 is refused, with the line of the first bad byte.
var text = 'ÿ';
