// words-node.js - The consumer's module tree through its own addon: node words-node.js <addon folder>
'use strict';

const { Words, App } = require(process.argv[2]);

const [text, count] = ['ab', 3];
App.print(`Words.repeat('${text}', ${count}) = ${Words.repeat(text, count)}`);
App.print(`with a plain options object: ${Words.repeat(text, 2, { separator: ' | ' })}`);
App.print(`Sample is ${typeof Sample}`);
