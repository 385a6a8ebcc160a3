// editor.test.js - What an editor shows of the addon's declarations, asked of tsserver over its protocol
// as editors ask it: hover, completions, signature help and squiggles, for a script the hosts run.
'use strict';

const assert = require('assert/strict');
const { spawn } = require('child_process');
const path = require('path');
const { test, before, after } = require('node:test');

const declarations = path.join(process.env.QDX_NODE_PACKAGE, 'index.d.ts');
let tsserver = null;
try {
    tsserver = require.resolve('typescript/lib/tsserver.js', { paths: [path.join(__dirname, '..')] });
} catch {
    // Without `npm ci` in bindings/node there is no TypeScript: the tests are skipped.
}
const skip = tsserver ? false : 'typescript is not installed (npm ci in bindings/node)';

// One tsserver for the file; requests are answered in the order sent.
class TsServer {
    constructor() {
        this.process = spawn(process.execPath, [tsserver, '--disableAutomaticTypingAcquisition'],
                             { stdio: ['pipe', 'pipe', 'inherit'] });
        this.buffer = Buffer.alloc(0);
        this.pending = new Map();
        this.sequence = 0;
        this.process.stdout.on('data', (chunk) => this.receive(chunk));
    }

    receive(chunk) {
        this.buffer = Buffer.concat([this.buffer, chunk]);
        for (;;) {
            const end = this.buffer.indexOf('\r\n\r\n');
            if (end < 0) {
                return;
            }
            const length = Number(/Content-Length: (\d+)/.exec(this.buffer.subarray(0, end).toString())[1]);
            if (this.buffer.length < end + 4 + length) {
                return;
            }
            const message = JSON.parse(this.buffer.subarray(end + 4, end + 4 + length).toString());
            this.buffer = this.buffer.subarray(end + 4 + length);
            const answer = message.type === 'response' && this.pending.get(message.request_seq);
            if (answer) {
                this.pending.delete(message.request_seq);
                answer(message);
            }
        }
    }

    async request(command, args) {
        const seq = ++this.sequence;
        this.process.stdin.write(`${JSON.stringify({ seq, type: 'request', command, arguments: args })}\n`);
        const response = await new Promise((resolve) => this.pending.set(seq, resolve));
        assert.ok(response.success, `${command}: ${response.message}`);
        return response.body;
    }
}

let server;
let files = 0;

// Opens a script that references the declarations; "|" marks the position asked about.
async function open(source) {
    const text = `/// <reference path=${JSON.stringify(declarations)} />\n${source.replace('|', '')}`;
    const before = text.slice(0, text.indexOf('\n') + 1 + source.indexOf('|'));
    const lines = before.split('\n');
    const file = path.join(__dirname, `editor-${++files}.ts`);
    await server.request('open', { file, fileContent: text, scriptKindName: 'TS' });
    return { file, line: lines.length, offset: lines[lines.length - 1].length + 1 };
}

const plain = (parts) => parts.map((part) => part.text).join('');

before(async () => {
    if (!skip) {
        server = new TsServer();
        await server.request('compilerOptionsForInferredProjects',
                             { options: { strict: true, target: 'ES2020' } });
    }
});
after(() => server && server.process.kill());

test('hover shows the command\'s texts, each parameter\'s and the return value\'s', { skip }, async () => {
    const cases = [
        ['Sample.a|dd(1, 2);', {
            displayString: 'function Sample.add(a: number, b: number): number',
            documentation: 'Adds two integers and returns their sum.',
            tags: [{ name: 'param', text: 'a The first addend.' }, { name: 'param', text: 'b The second addend.' },
                   { name: 'returns', text: 'The sum of both addends.' }],
        }],
        ['Sample.Geometry.Sph|ere(1);', {
            displayString: 'function Sample.Geometry.Sphere(radius: number): QDX.SampleSphere',
            documentation: 'Creates a sphere of the given radius, centred at the origin.\n\n' +
                'Pass the sphere on to Sample.Geometry.tessellate to split its surface into triangles.\n\n' +
                'The radius must be a positive, finite number: Sample.Geometry.Sphere(0) fails.',
            tags: [{ name: 'param', text: 'radius The radius of the sphere; it must be positive.' },
                   { name: 'returns', text: 'The new sphere.' }],
        }],
        ['Sample.Geometry.tess|ellate(Sample.Geometry.Sphere(1));', {
            displayString: 'function Sample.Geometry.tessellate(sphere: QDX.SampleSphere, options?: ' +
                'Sample.Geometry.tessellate.Options): void\nnamespace Sample.Geometry.tessellate',
            documentation: 'Splits the surface of a sphere into triangles and counts them.',
            tags: [{ name: 'param', text: 'sphere The sphere to split.' },
                   { name: 'param', text: 'options The options object, {@link tessellate.Options}: optional ' +
                     'arguments, and the outputs after the call.' }],
        }],
    ];
    for (const [source, expected] of cases) {
        const { displayString, documentation, tags } = await server.request('quickinfo', await open(source));
        assert.deepEqual({ displayString, documentation, tags }, expected, source);
    }
});

test('completions in an options literal offer its keys, each with its text and direction', { skip }, async () => {
    const at = await open('Sample.Geometry.tessellate(Sample.Geometry.Sphere(1), { | });');
    const names = (await server.request('completionInfo', at)).entries.map((entry) => entry.name);
    assert.deepEqual(names, ['minimumSegments', 'tolerance', 'triangleCount']);
    const details = await server.request('completionEntryDetails', { ...at, entryNames: names });
    assert.deepEqual(details.map((entry) => [plain(entry.displayParts), plain(entry.documentation)]), [
        ['(property) Sample.Geometry.tessellate.Options.minimumSegments?: number | undefined',
         'The fewest segments around the sphere, from 3 to 10000; 8 by default.\nInput.'],
        ['(property) Sample.Geometry.tessellate.Options.tolerance?: number | undefined',
         'The largest distance allowed between a triangle and the sphere; 0.01 by default.\nInput.'],
        ['(property) Sample.Geometry.tessellate.Options.triangleCount?: number | undefined',
         'The number of triangles made.\nOutput: the call writes it into the options object.'],
    ]);
});

test('an enumerated option is typed by its values, whose names completions offer', { skip }, async () => {
    const names = await server.request('completionInfo', await open('Sample.Geometry.area.unitValues.|Metre;'));
    assert.deepEqual(names.entries.map((entry) => entry.name), ['Centimetre', 'Metre', 'Millimetre']);
    const { displayString, documentation } =
        await server.request('quickinfo', await open('Sample.Geometry.area(1, { un|it: 2 });'));
    assert.deepEqual({ displayString, documentation }, {
        displayString: '(property) Sample.Geometry.area.Options.unit?: Sample.Geometry.area.Unit | undefined',
        documentation: 'The unit of the lengths given; millimetres when left out.\n' +
            'One of {@link area.unitValues}: Millimetre (0), Centimetre (1), Metre (2).\nInput.',
    });
});

test('completions on a value of a strong type offer its properties and not its brand', { skip }, async () => {
    const at = await open('App.Color.createRGB(1, 2, 3).|red;');
    const names = (await server.request('completionInfo', at)).entries.map((entry) => entry.name);
    assert.deepEqual(names, ['blue', 'green', 'red']);
});

test('signature help lists every form of a call with the texts of its parameters', { skip }, async () => {
    const help = await server.request('signatureHelp', await open('Sample.Geometry.area(2, |);'));
    const forms = help.items.map((item) => plain(item.prefixDisplayParts) +
        item.parameters.map((parameter) => plain(parameter.displayParts)).join(', ') + plain(item.suffixDisplayParts));
    assert.deepEqual(forms, [
        'area(radius: number, options?: Sample.Geometry.area.Options): number',
        'area(radius: number, unit?: Sample.Geometry.area.Unit, options?: Sample.Geometry.area.Options): number',
        'area(width: number, height: number, options?: Sample.Geometry.area.Options): number',
        'area(width: number, height: number, unit?: Sample.Geometry.area.Unit, options?: ' +
            'Sample.Geometry.area.Options): number',
    ]);
    assert.deepEqual([help.selectedItemIndex, help.argumentIndex], [0, 1]);
    assert.deepEqual(help.items[1].parameters.map((parameter) => plain(parameter.documentation)), [
        'The radius of the circle.',
        'The unit of the lengths given; millimetres when left out.\n' +
            'One of {@link area.unitValues}: Millimetre (0), Centimetre (1), Metre (2).',
        'The options object, {@link area.Options}: optional arguments, and the outputs after the call.',
    ]);
});

test('squiggles mark a value outside an enumeration and a plain object for a strong type, nothing else',
     { skip }, async () => {
    const { file } = await open([
        'const options = Sample.Geometry.tessellate.createOptions();',
        'Sample.Geometry.tessellate(Sample.Geometry.Sphere(2), options);',
        'const count: number = options.triangleCount ?? 0;',
        'Sample.Geometry.area(1, { unit: Sample.Geometry.area.unitValues.Metre });',
        'App.setDefaultFaceColor(App.Color.createRGB(count, 2, 3));',
        'const wrong: Sample.Geometry.area.Options = { unit: 7 };',
        'App.setDefaultFaceColor({ red: 1, green: 2, blue: 3 });',
    ].join('\n'));
    const squiggles = await server.request('semanticDiagnosticsSync', { file });
    assert.deepEqual(squiggles.map((squiggle) => `${squiggle.start.line}:${squiggle.start.offset} ${squiggle.text}`), [
        '7:47 Type \'7\' is not assignable to type \'Unit | undefined\'.',
        '8:25 Argument of type \'{ red: number; green: number; blue: number; }\' is not assignable to parameter ' +
            'of type \'Color24\'.\n  Property \'[qdxType]\' is missing in type \'{ red: number; green: number; ' +
            'blue: number; }\' but required in type \'Color24\'.',
    ]);
});
