// syntax-error.js - A script that does not parse names the line of the mistake.
let total = 1;
let = ;
