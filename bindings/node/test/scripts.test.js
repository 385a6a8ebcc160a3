// scripts.test.js - The script cases of qdxhost run on Node: the same scripts, the same expected outputs.
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');

const hostTests = process.env.QDX_HOST_TESTS;
const scripts = path.join(hostTests, 'scripts');
const expected = (name) => fs.readFileSync(path.join(hostTests, 'expected', name), 'utf8');
const packages = {
    sample: process.env.QDX_NODE_PACKAGE,
    fixture: process.env.QDX_FIXTURE_PACKAGE,
    shapes: process.env.QDX_SHAPES_PACKAGE,
    garden: process.env.QDX_GARDEN_PACKAGE,
    gardenUnregistered: process.env.QDX_GARDEN_UNREGISTERED_PACKAGE,
    badRegistration: process.env.QDX_BAD_REGISTRATION_PACKAGE,
};

function runQdxnode(packageDir, argumentList, environment = {}) {
    const runner = path.join(packageDir, 'qdxnode.js');
    return spawnSync(process.execPath, [runner, ...argumentList],
                     { cwd: scripts, encoding: 'utf8', env: { ...process.env, ...environment } });
}

// Script tests run after assert.js and pass when they throw nothing; the others compare whole outputs.
// Reports of the command line itself name the program, which is qdxnode.js here.
const cases = [
    { name: 'application', tree: 'sample', arguments: ['assert.js', 'application.js'] },
    { name: 'samples', tree: 'sample', arguments: ['assert.js', 'samples.js'] },
    { name: 'modern', tree: 'sample', arguments: ['assert.js', 'modern.js'] },
    { name: 'binding', tree: 'fixture', arguments: ['assert.js', 'binding.js'] },
    { name: 'uncaught', tree: 'sample', arguments: ['uncaught.js'], status: 1, stdout: 'uncaught.stdout',
      stderr: 'uncaught.stderr' },
    { name: 'warnings', tree: 'sample', arguments: ['warnings.js'], stdout: 'warnings.stdout',
      stderr: 'warnings.stderr' },
    { name: 'help-text', tree: 'sample', arguments: ['--help-text', 'App.expectFailure'],
      stdout: 'expect-failure.help' },
    { name: 'list', tree: 'fixture', arguments: ['--list'], stdout: 'fixture-list.stdout' },
    { name: 'lint', tree: 'fixture', arguments: ['--lint'], status: 1, stdout: 'fixture-lint.stdout' },
    { name: 'shapes', tree: 'shapes', arguments: ['assert.js', 'shapes.js'] },
    { name: 'garden', tree: 'garden', arguments: ['assert.js', 'garden.js'], stdout: 'garden.stdout' },
    { name: 'garden-positive', tree: 'garden', arguments: ['assert.js', 'garden-positive.ts'] },
    { name: 'garden-readonly', tree: 'garden', arguments: ['garden-readonly.ts'], status: 1,
      stderr: 'garden-readonly.stderr' },
    { name: 'garden-help-text', tree: 'garden', arguments: ['--help-text', 'Garden.water'],
      stdout: 'garden-water.help' },
    { name: 'garden-type-help-text', tree: 'garden', arguments: ['--help-text', 'QDX.GardenBed'],
      stdout: 'garden-bed-type.help' },
    { name: 'garden-unregistered-lint', tree: 'gardenUnregistered', arguments: ['--lint'], status: 1,
      stdout: 'garden-unregistered-lint.stdout' },
    { name: 'bad-registration', tree: 'badRegistration', arguments: ['-e', '1'], status: 1,
      stderr: 'bad-registration.stderr', program: true, environment: { QDX_BAD_REGISTRATION: '1' } },
    { name: 'boundary', tree: 'shapes', arguments: ['assert.js', 'boundary.js'] },
    { name: 'shapes-positive', tree: 'shapes', arguments: ['assert.js', 'shapes-positive.ts'] },
    { name: 'shapes-wrong-key', tree: 'shapes', arguments: ['shapes-wrong-key.ts'], status: 1,
      stderr: 'shapes-wrong-key.stderr' },
    { name: 'shapes-wrong-type', tree: 'shapes', arguments: ['shapes-wrong-type.ts'], status: 1,
      stderr: 'shapes-wrong-type.stderr' },
    { name: 'shapes-plain-colour', tree: 'shapes', arguments: ['shapes-plain-colour.ts'], status: 1,
      stderr: 'shapes-plain-colour.stderr' },
    { name: 'options-wrong-key', tree: 'shapes', arguments: ['options-wrong-key.js'], status: 1,
      stderr: 'options-wrong-key.stderr' },
    { name: 'options-wrong-type', tree: 'shapes', arguments: ['options-wrong-type.js'], status: 1,
      stderr: 'options-wrong-type.stderr' },
    { name: 'timeout-calls', tree: 'shapes', arguments: ['--timeout', '0.5', 'timeout-calls.js'], status: 124,
      stdout: 'timeout.stdout', stderr: 'timeout-calls.stderr' },
    { name: 'timeout-loop', tree: 'shapes', arguments: ['--timeout', '0.5', 'timeout-loop.js'], status: 124,
      stdout: 'timeout.stdout', stderr: 'timeout-loop.stderr', program: true },
    { name: 'unknown-command', tree: 'shapes', arguments: ['unknown-command.js'], status: 1,
      stderr: 'unknown-command.stderr' },
    { name: 'thrown', tree: 'sample', arguments: ['thrown.js'], status: 1, stdout: 'thrown.stdout',
      stderr: 'thrown.stderr' },
    { name: 'expect-names', tree: 'sample', arguments: ['expect-names.js'], stdout: 'expect-names.stdout' },
    { name: 'not-utf8', tree: 'sample', arguments: ['not-utf8.js'], status: 1, stderr: 'not-utf8.stderr' },
    { name: 'missing-file', tree: 'sample', arguments: ['no-such-file.js'], status: 1,
      stderr: 'missing-file.stderr', program: true },
    { name: 'directory', tree: 'sample', arguments: ['.'], status: 1, stderr: 'directory.stderr', program: true },
    { name: 'unknown-help-text', tree: 'shapes', arguments: ['--help-text', 'Shapes.rectangel'], status: 1,
      stderr: 'unknown-help-text.stderr', program: true },
];

for (const testCase of cases) {
    test(testCase.name, { skip: !packages[testCase.tree] && `no ${testCase.tree} addon` }, () => {
        const result = runQdxnode(packages[testCase.tree], testCase.arguments, testCase.environment);
        assert.equal(result.status, testCase.status ?? 0, result.stderr);
        if (testCase.stdout) {
            assert.equal(result.stdout, expected(testCase.stdout));
        }
        if (testCase.stderr) {
            const text = expected(testCase.stderr);
            assert.equal(result.stderr, testCase.program ? text.replaceAll('qdxhost: ', 'qdxnode: ') : text);
        }
    });
}

// The addon's build loads it to write its entries: a tree that fails to start fails the build with the
// same report, and writes nothing.
test('bad-registration at build', { skip: !packages.badRegistration && 'no badRegistration addon' }, () => {
    const result = spawnSync(process.execPath, [path.join(__dirname, '..', 'write-entries.js'), packages.badRegistration],
                             { encoding: 'utf8', env: { ...process.env, QDX_BAD_REGISTRATION: '1' } });
    assert.deepEqual([result.status, result.stdout, result.stderr],
                     [1, '', expected('bad-registration.stderr').replace('qdxhost: ', 'qdx-bad-registration: ')]);
});

// Files the command line writes: the written file against the expected one.
const written = [
    { name: 'declarations', tree: 'fixture', option: '--dts', file: 'fixture.d.ts', expected: 'fixture.d.ts' },
    { name: 'wiki', tree: 'sample', option: '--wiki', file: 'App.Color.createRGB.wiki', expected: 'create-rgb.wiki' },
    { name: 'garden-declarations', tree: 'garden', option: '--dts', file: 'garden.d.ts', expected: 'garden.d.ts' },
    { name: 'garden-type-wiki', tree: 'garden', option: '--wiki', file: 'QDX.GardenBed.wiki',
      expected: 'garden-bed-type.wiki' },
];
for (const testCase of written) {
    test(testCase.name, { skip: !packages[testCase.tree] && `no ${testCase.tree} addon` }, () => {
        const directory = fs.mkdtempSync(path.join(require('os').tmpdir(), 'qdxnode-'));
        try {
            const target = testCase.option === '--dts' ? path.join(directory, testCase.file) : directory;
            const result = runQdxnode(packages[testCase.tree], [testCase.option, target]);
            assert.equal(result.status, 0, result.stderr);
            assert.equal(fs.readFileSync(path.join(directory, testCase.file), 'utf8'), expected(testCase.expected));
        } finally {
            fs.rmSync(directory, { recursive: true, force: true });
        }
    });
}

// The tour has no expected file of its own: both engines must print the same.
test('the tour prints on Node what it prints on Duktape', { skip: !process.env.QDX_HOST_PROGRAM && 'no qdxhost' }, () => {
    const tour = path.join(hostTests, '..', '..', 'tools', 'qdxhost', 'tour.js');
    // qdxhost brings its own sanitizer runtime, if any; the one preloaded into Node would clash with it.
    const { LD_PRELOAD: _preloaded, ...environment } = process.env;
    const duktape = spawnSync(process.env.QDX_HOST_PROGRAM, [tour], { cwd: scripts, encoding: 'utf8', env: environment });
    const node = runQdxnode(packages.sample, [tour]);
    assert.equal(duktape.status, 0, duktape.stderr);
    assert.deepEqual([node.status, node.stdout, node.stderr], [duktape.status, duktape.stdout, duktape.stderr]);
});
