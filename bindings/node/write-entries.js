// write-entries.js - Writes what an addon folder needs beside qdx.node to be a typed package with an ES
// module entry: index.d.ts (the namespace's declarations) and index.mjs (its top-level objects as named
// exports, which Node cannot find in the CommonJS entry). node write-entries.js <addon folder>
'use strict';

const fs = require('fs');
const path = require('path');

const folder = path.resolve(process.argv[2]);
const addon = loadAddon();

// A module tree that fails to start fails the build with the host's report, not a stack trace of the load.
function loadAddon() {
    try {
        return require(path.join(folder, 'addon.js'));
    } catch (error) {
        process.stderr.write(`${path.basename(folder)}: ${error.message.replace(/\n+$/, '')}\n`);
        process.exit(1);
    }
}
const names = Object.keys(require(folder)).sort();

fs.writeFileSync(path.join(folder, 'index.d.ts'), addon.declarations());
fs.writeFileSync(path.join(folder, 'index.mjs'), `// index.mjs - The script namespace as an ES module: its top-level objects as named exports.
import namespace from './index.js';

export default namespace;
export const { ${names.join(', ')} } = namespace;
`);
