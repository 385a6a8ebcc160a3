#!/usr/bin/env node
// qdxnode.js - Runs script files against the addon's namespace, as qdxhost runs them on Duktape:
// node qdxnode.js [OPTION]... [FILE]...
'use strict';

const fs = require('fs');
const inspector = require('inspector');
const path = require('path');
const { performance } = require('perf_hooks');
const util = require('util');
const vm = require('vm');

const addon = loadAddon();
const journal = require('./journal.js');

// A module tree that fails to start is reported as qdxhost reports it, not as a stack trace of the load.
function loadAddon() {
    try {
        return require('./addon.js');
    } catch (error) {
        process.stderr.write(`qdxnode: ${error.message.replace(/\n+$/, '')}\n`);
        process.exit(1);
    }
}

// Scripts may replace globals; the runner's reports use the originals.
const { String: textFrom } = globalThis;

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
  --timeout SECONDS end the scripts when they run longer than SECONDS in all
  --                take every later argument as a file
  --version         print the version and exit
  --help            print this text and exit

Exit status: 0 on success, 1 when a script fails or --lint finds something, 2 for a wrong
command line, 124 when --timeout ended the scripts.
`;

// The arguments as the system passed them, where Node's strings lose bytes: a file name that is not
// UTF-8 is opened by its bytes. Null where the system does not tell them.
function argumentBytes(argumentList) {
    let entries;
    try {
        const all = fs.readFileSync('/proc/self/cmdline');
        entries = [];
        for (let start = 0; start < all.length;) {
            const end = all.indexOf(0, start);
            entries.push(all.subarray(start, end < 0 ? all.length : end));
            start = end < 0 ? all.length : end + 1;
        }
    } catch {
        return null;
    }
    const own = entries.slice(entries.length - argumentList.length);
    return own.length === argumentList.length && own.every((bytes, i) => bytes.toString() === argumentList[i])
        ? own : null;
}

// The file to open for a file argument: its bytes where its text does not hold them.
function fileOf(argument, bytes) {
    return bytes && !bytes.equals(Buffer.from(argument)) ? Buffer.from(bytes) : argument;
}

// Decimal numbers as qdxhost reads them, greater than 0 and finite.
function parseSeconds(text) {
    const seconds = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(text) ? Number(text) : NaN;
    if (!(seconds > 0 && Number.isFinite(seconds))) {
        throw new Error(`The option --timeout needs a positive number of seconds, not ${text}.`);
    }
    return seconds;
}

function parse(argumentList, bytes = null) {
    const line = { help: false, version: false, list: false, lint: false, helpTexts: [], wikiDirectory: '',
                   dtsFile: '', journalFile: '', timeout: 0, timeoutText: '', scripts: [] };
    let onlyFiles = false;
    for (let i = 0; i < argumentList.length; ++i) {
        const argument = argumentList[i];
        if (onlyFiles || argument === '-' || !argument.startsWith('-')) {
            line.scripts.push({ name: argument, file: argument === '-' ? 0 : fileOf(argument, bytes && bytes[i]) });
            continue;
        }
        const needsValue = ['--help-text', '--wiki', '--dts', '--journal', '--timeout', '-e'].includes(argument);
        if (needsValue && i + 1 >= argumentList.length) {
            throw new Error(`${argument} needs a value`);
        }
        if (argument === '--') {
            onlyFiles = true;
        } else if (argument === '--help') {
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
        } else if (argument === '--timeout') {
            line.timeoutText = argumentList[++i];
            line.timeout = parseSeconds(line.timeoutText);
        } else if (argument === '-e') {
            line.scripts.push({ name: '-e', code: argumentList[++i] });
        } else {
            throw new Error(`unknown option ${argument}`);
        }
    }
    return line;
}

// The innermost frame of a V8 stack that names a file and a line.
function stackLocation(stack) {
    if (typeof stack !== 'string') {
        return null;
    }
    for (const frame of stack.split('\n')) {
        const match = /^ {4}at (?:.*\()?(.+):(\d+):\d+\)?$/.exec(frame);
        if (match) {
            return { fileName: match[1], line: Number(match[2]) };
        }
    }
    return null;
}

// While a session is connected, Node's console passes each call to the inspector too, and the enabled
// Runtime domain reports it to the runner's session: several times the cost of the call. Without a
// debugger to show them to, the console's methods write to the streams alone, as they print.
function writeConsoleToStreamsOnly() {
    const streamsOnly = new console.Console({ stdout: process.stdout, stderr: process.stderr });
    for (const name of Object.keys(console)) {
        if (typeof console[name] === 'function' && typeof streamsOnly[name] === 'function') {
            console[name] = streamsOnly[name];
        }
    }
}

// Runs scripts through the inspector's Runtime domain, which reports where any value was thrown, an
// Error or not, so that the debugger need not pause on every exception, caught ones too, to find it.
class ScriptRunner {
    constructor() {
        this.session = new inspector.Session();
        this.session.connect();
        this.post('Runtime.enable');
        if (inspector.url() === undefined) {
            writeConsoleToStreamsOnly();
        }
        this.names = new Map();
        // A function only the runner reaches, through which the inspector hands over a thrown value.
        const key = `qdxnode receiver ${Math.random()}`;
        globalThis[key] = (value) => { this.received = value; };
        try {
            this.receiverId = this.post('Runtime.evaluate', { expression: `globalThis[${JSON.stringify(key)}]`,
                                                              objectGroup: 'qdxnode' }).result.objectId;
        } finally {
            delete globalThis[key];
        }
    }

    // Same-thread sessions answer before post returns.
    post(method, params) {
        let reply;
        this.session.post(method, params, (error, result) => { reply = { error, result }; });
        if (reply.error) {
            throw reply.error;
        }
        return reply.result;
    }

    // Null when the script ran to its end, or { thrown, site } with the file and line of the throw.
    run(name, code) {
        const compiled = this.post('Runtime.compileScript', { expression: code, sourceURL: name, persistScript: true });
        if (compiled.exceptionDetails) {
            return { ...this.failure(compiled.exceptionDetails, name), compiling: true };
        }
        this.names.set(compiled.scriptId, name);
        try {
            const ran = this.post('Runtime.runScript', { scriptId: compiled.scriptId, objectGroup: 'qdxnode-script' });
            return ran.exceptionDetails ? this.failure(ran.exceptionDetails, null) : null;
        } finally {
            this.post('Runtime.releaseObjectGroup', { objectGroup: 'qdxnode-script' });
        }
    }

    failure(details, name) {
        const { exception = {} } = details;
        const argument = exception.objectId !== undefined ? { objectId: exception.objectId }
                       : 'unserializableValue' in exception ? { unserializableValue: exception.unserializableValue }
                       : 'value' in exception ? { value: exception.value } : {};
        this.post('Runtime.callFunctionOn', { objectId: this.receiverId, arguments: [argument],
                                              functionDeclaration: 'function (value) { this(value); }' });
        const thrown = this.received;
        this.received = undefined;
        const fileName = name ?? this.names.get(details.scriptId) ?? details.url;
        return { thrown, site: fileName === undefined ? null : { fileName, line: details.lineNumber + 1 } };
    }
}

// Runs action under a time limit: vm's watchdog stops the script it runs and lets the runner go on.
function withinTime(milliseconds, action) {
    const key = `qdxnode action ${Math.random()}`;
    globalThis[key] = action;
    const name = JSON.stringify(key);
    return vm.runInThisContext(
        `(function () { 'use strict'; const action = globalThis[${name}]; delete globalThis[${name}]; return action(); })()`,
        { timeout: milliseconds, filename: 'qdxnode-timeout' });
}

// A thrown value's own text; one that has none (no toString, or one that throws) is shown as Node
// inspects it, so that reporting it cannot fail.
function textOf(thrown) {
    try {
        return textFrom(thrown);
    } catch {
        try {
            return util.inspect(thrown);
        } catch {
            return '(a value without a text)';
        }
    }
}

// A property of a thrown value, or undefined where reading it fails.
function read(thrown, key) {
    try {
        return thrown[key];
    } catch {
        return undefined;
    }
}

function isError(thrown) {
    try {
        return thrown instanceof Error;
    } catch {
        return false;
    }
}

// "file:line: text", then the details, each line ended: the report of qdxhost.
function describeFailure({ thrown, site, compiling }) {
    const withoutFinalLineFeed = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);
    let location = site;
    let details = '';
    if (isError(thrown) && !compiling) {
        const fileName = read(thrown, 'fileName');
        location = typeof fileName === 'string' ? { fileName, line: read(thrown, 'lineNumber') }
                                                : stackLocation(read(thrown, 'stack')) ?? site;
        const text = read(thrown, 'details');
        details = typeof text === 'string' ? text : '';
    }
    let out = location ? `${location.fileName}:${location.line}: ` : '';
    out += withoutFinalLineFeed(textOf(thrown)) + '\n';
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
        return runScripts(line, status);
    } finally {
        journal.stop();
    }
}

// Only the scripts' calls are journalled.
function runScripts(line, status) {
    const runner = line.scripts.length > 0 ? new ScriptRunner() : null;
    // As on qdxhost: the limit is over all scripts; once it is over, native calls throw its Error, and
    // the watchdog ends a script that goes on without them a second later.
    const exceeded = `The script exceeded its time limit of ${line.timeoutText} s.`;
    const watchEnd = line.timeout > 0 ? performance.now() + line.timeout * 1000 + 1000 : 0;
    if (line.timeout > 0) {
        addon.startTimeLimit(line.timeout, line.timeoutText);
    }
    for (const script of line.scripts) {
        let code;
        try {
            code = readScript(script);
        } catch (error) {
            process.stderr.write(error.message);
            return 1;
        }
        // Scripts may have replaced Math; the remaining time is made a whole number of milliseconds by hand.
        const remaining = watchEnd - performance.now();
        let failure;
        try {
            failure = watchEnd > 0 ? withinTime(remaining > 1 ? remaining | 0 : 1, () => runner.run(script.name, code))
                                   : runner.run(script.name, code);
        } catch (error) {
            if (error && error.code === 'ERR_SCRIPT_EXECUTION_TIMEOUT') {
                process.stderr.write(`qdxnode: ${exceeded}\n`);
                return 124;
            }
            throw error;
        }
        if (failure) {
            process.stderr.write(describeFailure(failure));
            return watchEnd > 0 && addon.timeLimitOver() ? 124 : 1;
        }
    }
    return status;
}

let line;
try {
    const argumentList = process.argv.slice(2);
    line = parse(argumentList, argumentBytes(argumentList));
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
