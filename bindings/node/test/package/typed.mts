// typed.mts - Typed use of the installed package, which tsc --strict --module nodenext accepts.
import { Sample, App } from 'qdx';
import * as journal from 'qdx/journal';

const sphere: QDX.SampleSphere = Sample.Geometry.Sphere(2);
const options: Sample.Geometry.tessellate.Options = { minimumSegments: 12 };
Sample.Geometry.tessellate(sphere, options);
const unit: Sample.Geometry.area.Unit = Sample.Geometry.area.unitValues.Metre;
App.print(`${options.triangleCount ?? 0} triangles; ${Sample.Geometry.area(1, { unit })} mm2`);
const journalOf: { start(path: string): void; stop(): void } = journal;
