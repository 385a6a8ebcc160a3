// runner.test.js - What qdxnode.js adds to running scripts: where failures are reported, odd command
// lines and file names, and the time limit.
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');

const runner = path.join(process.env.QDX_NODE_PACKAGE, 'qdxnode.js');
const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'qdxnode-runner-'));
process.on('exit', () => fs.rmSync(directory, { recursive: true, force: true }));

// Writes the files (name: text) into the test's directory and runs qdxnode.js there.
function run(files, argumentList) {
    for (const [name, text] of Object.entries(files)) {
        fs.writeFileSync(path.join(directory, name), text);
    }
    const result = spawnSync(process.execPath, [runner, ...argumentList], { cwd: directory, encoding: 'utf8' });
    return [result.status, result.stdout, result.stderr];
}

const failures = [
    ['a syntax error, at its file and line', { 'syntax.js': 'App.print(1);\n  a b\n' }, ['syntax.js'],
     "syntax.js:2: SyntaxError: Unexpected identifier 'b'\n"],
    ['a thrown object without a string form', { 'bare.js': '\nthrow Object.create(null);\n' }, ['bare.js'],
     'bare.js:2: [Object: null prototype] {}\n'],
    ['a thrown object whose toString throws', { 'odd.js': 'throw { toString() { throw 1; } };\n' }, ['odd.js'],
     'odd.js:1: { toString: [Function: toString] }\n'],
    ['an Error whose stack and message cannot be read',
     { 'error.js': 'const e = new Error("x");\nObject.defineProperty(e, "stack", { get() { throw 1; } });\n' +
                   'e.toString = () => { throw 2; };\nthrow e;\n' }, ['error.js'], 'error.js:4: (a value without a text)\n'],
    ['a revoked proxy', { 'proxy.js': 'const p = Proxy.revocable({}, {});\np.revoke();\nthrow p.proxy;\n' },
     ['proxy.js'], 'proxy.js:3: <Revoked Proxy>\n'],
    ['a value thrown in a function of an earlier file, after caught throws',
     { 'first.js': 'const limit = 3;\nfunction fail(value) {\n    throw value;\n}\n',
       'second.js': 'for (let i = 0; i < 100; ++i) { try { fail(i); } catch (e) {} }\nfail(limit);\n' },
     ['first.js', 'second.js'], 'first.js:3: 3\n'],
];
for (const [what, files, argumentList, stderr] of failures) {
    test(`reports ${what}`, () => {
        assert.deepEqual(run(files, argumentList), [1, '', stderr]);
    });
}

// Node passes arguments as UTF-8 text; the shell passes the byte 0xE9 as it is.
test('a file name that is not UTF-8 is opened by its bytes', { skip: process.platform !== 'linux' && 'Linux' }, () => {
    const prefix = path.join(directory, 'latin1-');
    fs.writeFileSync(Buffer.concat([Buffer.from(prefix), Buffer.from([0xe9]), Buffer.from('.js')]), 'App.print("read");\n');
    const result = spawnSync('/bin/sh', ['-c', 'exec "$0" "$1" "$2$(printf \'\\351\').js"', process.execPath, runner, prefix],
                             { encoding: 'utf8' });
    assert.deepEqual([result.status, result.stdout, result.stderr], [0, 'read\n', '']);
});

test('console calls print as in plain Node, in their place among App.print\'s', () => {
    assert.deepEqual(run({}, ['-e', 'console.log({ a: [1] }, 2); App.print("b"); console.count(); console.count();']),
                     [0, '{ a: [ 1 ] } 2\nb\ndefault: 1\ndefault: 2\n', '']);
});

test('-- takes every later argument as a file', () => {
    assert.deepEqual(run({ '--list': 'App.print("a file");\n' }, ['--', '--list', '-e']),
                     [1, 'a file\n', 'qdxnode: cannot read -e: No such file or directory\n']);
});

// The limit, its texts and its status are qdxhost's; tests/host shares the script cases of both loops.
const timeouts = [
    ['a script loop', ['--timeout', '0.2', '-e', 'while (true) {}', '-e', 'App.print("next")'], 124, '',
     'qdxnode: The script exceeded its time limit of 0.2 s.\n'],
    ['a loop of native calls', ['-e', 'App.print("first")', '--timeout', '0.2', '-e',
                                'for (;;) App.Color.createRGB(Sample.add(1, 2), 2, 3);'], 124, 'first\n',
     '-e:1: Error: The script exceeded its time limit of 0.2 s.\n'],
    ['a limit over all scripts', ['--timeout', '0.3', '-e', 'var end = Date.now() + 200; while (Date.now() < end) {}',
                                  '-e', 'var end2 = Date.now() + 200; while (Date.now() < end2) {} Sample.add(1, 2);'],
     124, '', '-e:1: Error: The script exceeded its time limit of 0.3 s.\n'],
    ['a script within the limit', ['--timeout', '30', '-e', 'App.print(Sample.add(1, 2))'], 0, '3\n', ''],
    ['a limit that is no number', ['--timeout', '1s', '-e', '1'], 2, '',
     "qdxnode: The option --timeout needs a positive number of seconds, not 1s.\nTry 'qdxnode.js --help'.\n"],
    ['a limit of 0', ['--timeout', '0', '-e', '1'], 2, '',
     "qdxnode: The option --timeout needs a positive number of seconds, not 0.\nTry 'qdxnode.js --help'.\n"],
];
for (const [what, argumentList, status, stdout, stderr] of timeouts) {
    test(`--timeout: ${what}`, () => {
        assert.deepEqual(run({}, argumentList), [status, stdout, stderr]);
    });
}
