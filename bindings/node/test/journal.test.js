// journal.test.js - The journal on Node: for the same script the same file as on Duktape, replayed on
// both engines with every check passing; the package's journal.start and stop.
'use strict';

const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');

const hostTests = process.env.QDX_HOST_TESTS;
const scripts = path.join(hostTests, 'scripts');
const expected = (name) => fs.readFileSync(path.join(hostTests, 'expected', name), 'utf8');
const trees = {
    sample: { package: process.env.QDX_NODE_PACKAGE, host: process.env.QDX_HOST_PROGRAM },
    fixture: { package: process.env.QDX_FIXTURE_PACKAGE, host: process.env.QDX_FIXTURE_HOST },
    shapes: { package: process.env.QDX_SHAPES_PACKAGE, host: process.env.QDX_SHAPES_HOST },
};
// qdxhost brings its own sanitizer runtime, if any; the one preloaded into Node would clash with it.
const { LD_PRELOAD: _preloaded, ...hostEnvironment } = process.env;
const engines = {
    node: (tree, argumentList) => spawnSync(process.execPath, [path.join(tree.package, 'qdxnode.js'), ...argumentList],
                                            { cwd: scripts, encoding: 'utf8' }),
    duktape: (tree, argumentList) => spawnSync(tree.host, argumentList,
                                               { cwd: scripts, encoding: 'utf8', env: hostEnvironment }),
};

const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'qdx-journal-'));
process.on('exit', () => fs.rmSync(directory, { recursive: true, force: true }));

const tour = path.join(hostTests, '..', '..', 'tools', 'qdxhost', 'tour.js');
const recorded = [
    { name: 'tour', tree: 'sample', arguments: [tour] },
    { name: 'application', tree: 'sample', arguments: ['assert.js', 'application.js'] },
    { name: 'samples', tree: 'sample', arguments: ['assert.js', 'samples.js'] },
    { name: 'binding', tree: 'fixture', arguments: ['assert.js', 'binding.js'] },
    { name: 'shapes', tree: 'shapes', arguments: ['assert.js', 'shapes.js'] },
    { name: 'values', tree: 'fixture', arguments: ['journal-values.js'], journal: 'journal-values.replay.js' },
    { name: 'gap', tree: 'fixture', arguments: ['journal-gap.js'], journal: 'journal-gap.replay.js', replayStatus: 1 },
];
for (const testCase of recorded) {
    const tree = trees[testCase.tree];
    test(`${testCase.name}: one journal on both engines, replayed on both`,
         { skip: !(tree.package && tree.host) && `no ${testCase.tree} addon or host` }, () => {
        const journals = {};
        for (const engine of Object.keys(engines)) {
            const file = path.join(directory, `${testCase.name}.${engine}.js`);
            const result = engines[engine](tree, ['--journal', file, ...testCase.arguments]);
            assert.equal(result.status, 0, result.stderr);
            journals[engine] = fs.readFileSync(file, 'utf8');
        }
        assert.equal(journals.node, journals.duktape);
        if (testCase.journal) {
            assert.equal(journals.node, expected(testCase.journal));
        }
        for (const engine of Object.keys(engines)) {
            for (const journal of Object.keys(journals)) {
                const result = engines[engine](tree, [path.join(directory, `${testCase.name}.${journal}.js`)]);
                assert.equal(result.status, testCase.replayStatus ?? 0, `${engine} replaying ${journal}: ${result.stderr}`);
            }
        }
    });
}

// Whole outputs on Node of the cases qdxhost runs too.
const outputs = [
    { name: 'check', tree: 'sample', arguments: ['assert.js', 'journal-check.js'] },
    { name: 'edited', tree: 'fixture', arguments: ['journal-edited.js'], status: 1, stderr: 'journal-edited.stderr' },
    { name: 'gap replayed', tree: 'fixture', arguments: ['../expected/journal-gap.replay.js'], status: 1,
      stderr: 'journal-gap.stderr' },
    { name: 'unwritable', tree: 'sample', arguments: ['--journal', '/nonexistent/dir/j.js', '-e', '1'], status: 1,
      stderr: 'journal-unwritable.stderr', program: true },
];
for (const testCase of outputs) {
    const tree = trees[testCase.tree];
    test(testCase.name, { skip: !tree.package && `no ${testCase.tree} addon` }, () => {
        const result = engines.node(tree, testCase.arguments);
        assert.equal(result.status, testCase.status ?? 0, result.stderr);
        if (testCase.stderr) {
            const text = expected(testCase.stderr);
            assert.equal(result.stderr, testCase.program ? text.replaceAll('qdxhost: ', 'qdxnode: ') : text);
        }
    });
}

test('journal.start and stop of the package record the calls in between', () => {
    const { Sample } = require(trees.sample.package);
    const journal = require(path.join(trees.sample.package, 'journal.js'));
    const file = path.join(directory, 'package.js');
    Sample.add(1, 1);
    journal.start(file);
    const sphere = Sample.Geometry.Sphere(1);
    Sample.Geometry.tessellate(sphere, { tolerance: 0.5 });
    journal.stop();
    Sample.add(2, 2);
    assert.equal(fs.readFileSync(file, 'utf8'),
                 '// A journal of native calls. Run it with the host that wrote it: each call is made again and its ' +
                 'result checked.\n' +
                 'var sphere1 = Sample.Geometry.Sphere(1); App.expectResult(sphere1, ' +
                 '"SampleSphere:\\n  double radius: 1\\n  double volume: 4.18879\\n");\n' +
                 'var options1 = {minimumSegments: 8, tolerance: 0.5}; Sample.Geometry.tessellate(sphere1, options1); ' +
                 'App.expectResult(options1, {triangleCount: 48});\n');
});
