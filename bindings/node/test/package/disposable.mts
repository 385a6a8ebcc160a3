// disposable.mts - Under a library that knows Symbol.dispose, held values declare it as optional (qdxhost
// has none), so tsc --strict --lib esnext accepts its guarded call and refuses an unguarded one.
import { Sample } from 'qdx';

const sphere: QDX.SampleSphere = Sample.Geometry.Sphere(2);
sphere[Symbol.dispose]?.();
sphere[Symbol.dispose]();
