// bench.js - Sample.add(i, 2) three ways in one Node process, and RunCommand/add(2,3) of qdx-bench
// in the same run: node bench.js PACKAGE_DIR PLAIN_ADD_ADDON [QDX_BENCH]
'use strict';

const { execFileSync } = require('child_process');

const path = require('path');

const [packageDir, plainAddPath, qdxBench] = process.argv.slice(2).map((argument) => path.resolve(argument));
const { Sample } = require(packageDir);
const plainNative = require(plainAddPath);

function plainAdd(a, b) {
    return a + b;
}

const ways = [
    ['addon Sample.add', Sample.add],
    ['plain Node-API add', plainNative.add],
    ['plain JS function', plainAdd],
];

const calls = 1000000;
const repetitions = 9;

function nanosecondsPerCall(add) {
    let sum = 0;
    const start = process.hrtime.bigint();
    for (let i = 0; i < calls; ++i) {
        sum += add(i, 2);
    }
    const elapsed = Number(process.hrtime.bigint() - start);
    if (sum !== calls * (calls - 1) / 2 + 2 * calls) {
        throw new Error('wrong sum ' + sum);
    }
    return elapsed / calls;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// Interleaved repetitions, so that a change of machine load touches every way alike.
const times = new Map(ways.map(([name]) => [name, []]));
for (const [, add] of ways) {
    nanosecondsPerCall(add); // warm-up
}
for (let repetition = 0; repetition < repetitions; ++repetition) {
    for (const [name, add] of ways) {
        times.get(name).push(nanosecondsPerCall(add));
    }
}
const result = new Map([...times].map(([name, values]) => [name, median(values)]));
for (const [name, value] of result) {
    console.log(`${name.padEnd(24)} ${value.toFixed(1).padStart(8)} ns/call (median of ${repetitions})`);
}

if (qdxBench) {
    const report = JSON.parse(execFileSync(qdxBench, ['--benchmark_filter=^RunCommand/add\\(2,3\\)$',
                                                      '--benchmark_format=json', '--benchmark_repetitions=5',
                                                      '--benchmark_report_aggregates_only=true'])
                                  .toString());
    const entry = report.benchmarks.find((b) => b.aggregate_name === 'median');
    const runCommand = entry.real_time * { ns: 1, us: 1e3, ms: 1e6 }[entry.time_unit];
    const budget = 1.25 * (result.get('plain Node-API add') + runCommand);
    const addon = result.get('addon Sample.add');
    console.log(`${'RunCommand/add(2,3)'.padEnd(24)} ${runCommand.toFixed(1).padStart(8)} ns/call (qdx-bench median)`);
    console.log(`addon / (plain Node-API + RunCommand) = ${(addon / (budget / 1.25)).toFixed(3)} (target <= 1.25)`);
}
