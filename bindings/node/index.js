// index.js - The script namespace of the linked module trees, as globals and as the exports.
'use strict';

const addon = require('./addon.js');

module.exports = addon.namespace;
