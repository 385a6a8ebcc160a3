// consumer.cjs - The installed package from CommonJS: its exports are the globals, and nothing of it
// comes from outside the project.
'use strict';

const { Sample, App } = require('qdx');

App.print(`require: Sample.add(2, 3) = ${Sample.add(2, 3)}; a global too: ${globalThis.Sample === Sample}`);
require('./loaded-from.cjs');
