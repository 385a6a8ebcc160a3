// rooms.ts - The sample modules from TypeScript, for both hosts: checked with tsc --strict against the
// declarations that --dts writes and against the ES5 library alone, which is what Duktape has; Node runs
// tsc's output, qdxhost runs Babel's ES5.1 output.

type Unit = keyof typeof Sample.Geometry.area.unitValues;

class Room {
    constructor(private readonly width: number, private readonly depth: number) {}

    floor(unit: Unit): number {
        return Sample.Geometry.area(this.width, this.depth, Sample.Geometry.area.unitValues[unit]);
    }
}

class House extends Room {
    constructor(width: number, depth: number, private readonly storeys: number) {
        super(width, depth);
    }

    floor(unit: Unit): number {
        return this.storeys * super.floor(unit);
    }
}

// String.prototype.trimEnd is ES2019's library, which Duktape lacks.
function withoutTrailingSpace(text: string): string {
    return text.replace(/\s+$/, '');
}

interface Tessellation {
    minimumSegments: number;
    triangleCount: number;
}

function tessellate(radius: number, minimumSegments: number): Tessellation {
    const options: Sample.Geometry.tessellate.Options = Sample.Geometry.tessellate.createOptions();
    options.minimumSegments = minimumSegments;
    Sample.Geometry.tessellate(Sample.Geometry.Sphere(radius), options);
    return { minimumSegments, triangleCount: options.triangleCount ?? 0 };
}

const hall = new Room(2.5, 2);
const house = new House(2.5, 2, 3);
const units: Unit[] = ['Millimetre', 'Centimetre', 'Metre'];
for (const unit of units) {
    App.print(`${unit}: ${hall.floor(unit)}, three storeys: ${house.floor(unit)}`);
}

const pair: [number, number] = [40, 2];
App.print(`add(...pair) = ${Sample.add(...pair)}`);

const sphere: QDX.SampleSphere = Sample.Geometry.Sphere(2);
App.print(withoutTrailingSpace(App.dump(sphere)));
for (const { minimumSegments, triangleCount } of [8, 12].map((segments) => tessellate(2, segments))) {
    App.print(`${minimumSegments} segments: ${triangleCount} triangles`);
}

// A plain object is an options object too; the outputs are written back into it.
const fine: Sample.Geometry.tessellate.Options = { tolerance: 0.0001 };
Sample.Geometry.tessellate(sphere, fine);
App.print(`tolerance ${fine.tolerance}: ${fine.triangleCount} triangles`);
App.print(`a circle of 1 m: ${Sample.Geometry.area(1, { unit: Sample.Geometry.area.unitValues.Metre })}`);

const red: QDX.Color24 = App.Color.createRGB(255, 0, 0);
red.blue = 128;
App.print(`colour: ${red.red} ${red.green} ${red.blue}`);

App.expectFailure('The radius must be a positive number.');
Sample.Geometry.Sphere(0);

try {
    Sample.Geometry.area(2, 3);
} catch (error) {
    const failure = error as Error & { details?: string };
    App.print(withoutTrailingSpace(failure.message));
    App.print(withoutTrailingSpace(failure.details ?? ''));
}
