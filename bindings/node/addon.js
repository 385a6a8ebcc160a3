// addon.js - Loads qdx.node: the one beside this file, or the one QDX_NODE_ADDON names.
'use strict';

const path = require('path');

module.exports = require(process.env.QDX_NODE_ADDON || path.join(__dirname, 'qdx.node'));
