#!/usr/bin/env node
// qdxnode.js - Runs script files against the addon's namespace, as qdxhost runs them on Duktape:
// node qdxnode.js [--list] [--help-text NAME] [--dts FILE] [--lint] [-e CODE] [FILE...]
'use strict';

const fs = require('fs');
const vm = require('vm');

const addon = require('./addon.js');

const usage = 'usage: qdxnode.js [--list] [--help-text NAME] [--dts FILE] [--lint] [-e CODE] [FILE...]\n';

function parse(argumentList) {
    const line = { list: false, lint: false, helpTexts: [], dtsFile: '', scripts: [] };
    for (let i = 0; i < argumentList.length; ++i) {
        const argument = argumentList[i];
        const needsValue = ['--help-text', '--dts', '-e'].includes(argument);
        if (needsValue && i + 1 >= argumentList.length) {
            throw new Error(`${argument} needs a value`);
        }
        if (argument === '--list') {
            line.list = true;
        } else if (argument === '--lint') {
            line.lint = true;
        } else if (argument === '--help-text') {
            line.helpTexts.push(argumentList[++i]);
        } else if (argument === '--dts') {
            line.dtsFile = argumentList[++i];
        } else if (argument === '-e') {
            line.scripts.push({ name: '-e', code: argumentList[++i] });
        } else if (argument.startsWith('-') && argument !== '-') {
            throw new Error(`unknown option ${argument}`);
        } else {
            line.scripts.push({ name: argument, file: argument === '-' ? 0 : argument });
        }
    }
    return line;
}

// The innermost frame of a V8 stack that names a file and a line.
function stackLocation(stack) {
    for (const frame of String(stack).split('\n')) {
        const match = /^ {4}at (?:.*\()?(.+):(\d+):\d+\)?$/.exec(frame);
        if (match) {
            return { fileName: match[1], line: Number(match[2]) };
        }
    }
    return null;
}

// "file:line: text", then the details, each line ended: the report of qdxhost.
function describeFailure(thrown) {
    const withoutFinalLineFeed = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);
    let location = null;
    let details = '';
    if (thrown instanceof Error) {
        location = typeof thrown.fileName === 'string' ? { fileName: thrown.fileName, line: thrown.lineNumber }
                                                       : stackLocation(thrown.stack);
        details = typeof thrown.details === 'string' ? thrown.details : '';
    }
    let out = location ? `${location.fileName}:${location.line}: ` : '';
    out += withoutFinalLineFeed(String(thrown)) + '\n';
    if (details) {
        out += withoutFinalLineFeed(details) + '\n';
    }
    return out;
}

function run(line) {
    if (line.list) {
        process.stdout.write(addon.list());
    }
    for (const name of line.helpTexts) {
        process.stdout.write(addon.helpText(name));
    }
    if (line.dtsFile) {
        fs.writeFileSync(line.dtsFile, addon.declarations());
    }
    let status = 0;
    if (line.lint) {
        const lint = addon.lint();
        process.stdout.write(lint.report);
        status = lint.findings === 0 ? 0 : 1;
    }
    for (const script of line.scripts) {
        let code;
        try {
            code = script.code !== undefined ? script.code : fs.readFileSync(script.file, 'utf8');
        } catch (error) {
            process.stderr.write(`qdxnode: cannot read ${script.name}: ${error.message}\n`);
            return 1;
        }
        try {
            vm.runInThisContext(code, { filename: script.name });
        } catch (thrown) {
            process.stderr.write(describeFailure(thrown));
            return 1;
        }
    }
    return status;
}

let line;
try {
    line = parse(process.argv.slice(2));
} catch (error) {
    process.stderr.write(`qdxnode: ${error.message}\n${usage}`);
    process.exitCode = 2;
}
if (line) {
    // The exit code is set, not forced, so that Node tears the environment down and the addon's values
    // are released before the host's modules.
    process.exitCode = run(line);
}
