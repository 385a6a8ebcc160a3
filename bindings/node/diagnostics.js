// diagnostics.js - What the addon can tell about itself: the native values script objects still hold.
'use strict';

const addon = require('./addon.js');

module.exports = { liveHeldValues: addon.liveHeldValues };
