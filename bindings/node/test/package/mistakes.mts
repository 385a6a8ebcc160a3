// mistakes.mts - What tsc must reject: a plain object where a strong type goes, a value outside an
// enumeration, and writing an output.
import { Sample } from 'qdx';

Sample.Geometry.tessellate({});
const areaOptions: Sample.Geometry.area.Options = { unit: 7 };
const options = Sample.Geometry.tessellate.createOptions();
options.triangleCount = 3;
