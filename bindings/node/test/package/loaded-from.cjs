// loaded-from.cjs - Prints where the addon and the library were loaded from, relative to the project.
'use strict';

const fs = require('fs');
const path = require('path');

const files = new Set();
for (const line of fs.readFileSync('/proc/self/maps', 'utf8').split('\n')) {
    const file = line.slice(line.indexOf('/'));
    if (line.includes('/') && /(qdx\.node|libQDXCommandsInfra[^/]*)$/.test(file)) {
        files.add(path.relative(process.cwd(), fs.realpathSync(file)));
    }
}
console.log(`loaded from: ${[...files].sort().join(', ')}`);
