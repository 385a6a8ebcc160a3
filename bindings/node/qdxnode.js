#!/usr/bin/env node
// qdxnode.js - Runs script files against the addon's namespace, as qdxhost runs them on Duktape:
// node qdxnode.js [OPTION]... [FILE]...
'use strict';

const fs = require('fs');
const inspector = require('inspector');
const vm = require('vm');

const path = require('path');

const addon = require('./addon.js');
const journal = require('./journal.js');

const usage = `Usage: qdxnode.js [OPTION]... [FILE.js]...
Runs script files against the module trees linked into the addon, in the order given.

  -e CODE           run CODE as a script (may be given several times)
  --list            print every extension with its signature strings
  --help-text NAME  print the help text of the extension NAME (for example Sample.add)
  --wiki DIR        write one wiki page per extension into DIR, named NAME.wiki
  --lint            report signatures that one argument list fits together, and
                    properties that no script can reach
  --dts FILE        write TypeScript declarations of the script namespace to FILE
  --journal FILE    write every call the scripts make to FILE, as a script that
                    makes them again and checks their results
  --version         print the version and exit
  --help            print this text and exit

Exit status: 0 on success, 1 when a script fails or --lint finds something, 2 for a wrong
command line.
`;

function parse(argumentList) {
    const line = { help: false, version: false, list: false, lint: false, helpTexts: [], wikiDirectory: '',
                   dtsFile: '', journalFile: '', scripts: [] };
    for (let i = 0; i < argumentList.length; ++i) {
        const argument = argumentList[i];
        const needsValue = ['--help-text', '--wiki', '--dts', '--journal', '-e'].includes(argument);
        if (needsValue && i + 1 >= argumentList.length) {
            throw new Error(`${argument} needs a value`);
        }
        if (argument === '--help') {
            line.help = true;
        } else if (argument === '--version') {
            line.version = true;
        } else if (argument === '--wiki') {
            line.wikiDirectory = argumentList[++i];
        } else if (argument === '--list') {
            line.list = true;
        } else if (argument === '--lint') {
            line.lint = true;
        } else if (argument === '--help-text') {
            line.helpTexts.push(argumentList[++i]);
        } else if (argument === '--dts') {
            line.dtsFile = argumentList[++i];
        } else if (argument === '--journal') {
            line.journalFile = argumentList[++i];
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

function writeFile(file, text) {
    try {
        fs.writeFileSync(file, text);
    } catch (error) {
        throw new Error(`qdxnode: cannot write ${file}: ${addon.systemErrorText(-error.errno)}\n`);
    }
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
    try {
        if (line.wikiDirectory) {
            fs.mkdirSync(line.wikiDirectory, { recursive: true });
            for (const [fileName, text] of addon.wikiPages()) {
                writeFile(path.join(line.wikiDirectory, fileName), text);
            }
        }
        if (line.dtsFile) {
            writeFile(line.dtsFile, addon.declarations());
        }
    } catch (error) {
        process.stderr.write(error.message);
        return 1;
    }
    if (line.lint) {
        const lint = addon.lint();
        process.stdout.write(lint.report);
        status = lint.findings === 0 ? status : 1;
    }
    if (line.journalFile) {
        try {
            journal.start(line.journalFile);
        } catch (error) {
            process.stderr.write(`qdxnode: ${error.message}\n`);
            return 1;
        }
    }
    try {
        return runScripts(line.scripts, status);
    } finally {
        journal.stop();
    }
}

// Only the scripts' calls are journalled.
function runScripts(scripts, status) {
    const throwSite = scripts.length > 0 ? watchThrowSites() : null;
    for (const script of scripts) {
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
    process.stderr.write(`qdxnode: ${error.message}\nTry 'qdxnode.js --help'.\n`);
    process.exitCode = 2;
}
if (line && (line.help || line.version)) {
    const { version } = require('./package.json');
    process.stdout.write(line.help ? usage : `qdxnode.js ${version} (Node ${process.versions.node})\n`);
} else if (line) {
    // The exit code is set, not forced, so that Node tears the environment down and the addon's values
    // are released before the host's modules.
    process.exitCode = run(line);
}
