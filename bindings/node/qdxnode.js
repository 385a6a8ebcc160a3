#!/usr/bin/env node
// qdxnode.js - Runs script files against the addon's namespace, as qdxhost runs them on Duktape:
// node qdxnode.js [--list] [--help-text NAME] [--dts FILE] [--lint] [-e CODE] [FILE...]
'use strict';

const fs = require('fs');
const inspector = require('inspector');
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

// Where the last exception in a script file was thrown, as the debugger sees it: a thrown value that is
// no Error carries no stack of its own.
function watchThrowSites() {
    const session = new inspector.Session();
    session.connect();
    const urls = new Map();
    const site = { last: null };
    session.on('Debugger.scriptParsed', (message) => urls.set(message.params.scriptId, message.params.url));
    session.on('Debugger.paused', (message) => {
        const frame = message.params.callFrames[0];
        const url = frame && urls.get(frame.location.scriptId);
        if (message.params.reason === 'exception' && url && !url.startsWith('node:')) {
            site.last = { fileName: url, line: frame.location.lineNumber + 1 };
        }
        session.post('Debugger.resume');
    });
    session.post('Debugger.enable');
    session.post('Debugger.setPauseOnExceptions', { state: 'all' });
    return site;
}

// "file:line: text", then the details, each line ended: the report of qdxhost.
function describeFailure(thrown, throwSite) {
    const withoutFinalLineFeed = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);
    let location = throwSite;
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

function readScript(script) {
    if (script.code !== undefined) {
        return script.code;
    }
    let source;
    try {
        source = fs.readFileSync(script.file);
    } catch (error) {
        throw new Error(`qdxnode: cannot read ${script.name}: ${addon.systemErrorText(-error.errno)}\n`);
    }
    const problem = addon.sourceProblem(source, script.name);
    if (problem) {
        throw new Error(problem);
    }
    return source.toString('utf8');
}

function run(line) {
    if (line.list) {
        process.stdout.write(addon.list());
    }
    let status = 0;
    for (const name of line.helpTexts) {
        if (addon.isExtension(name)) {
            process.stdout.write(addon.helpText(name));
        } else {
            // The library's text for an unknown name is a hint, not a help text.
            process.stderr.write(`qdxnode: --help-text ${name}: ${addon.helpText(name)}\n`);
            status = 1;
        }
    }
    if (line.dtsFile) {
        fs.writeFileSync(line.dtsFile, addon.declarations());
    }
    if (line.lint) {
        const lint = addon.lint();
        process.stdout.write(lint.report);
        status = lint.findings === 0 ? status : 1;
    }
    const throwSite = line.scripts.length > 0 ? watchThrowSites() : null;
    for (const script of line.scripts) {
        let code;
        try {
            code = readScript(script);
        } catch (error) {
            process.stderr.write(error.message);
            return 1;
        }
        try {
            throwSite.last = null;
            vm.runInThisContext(code, { filename: script.name });
        } catch (thrown) {
            process.stderr.write(describeFailure(thrown, throwSite.last));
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
