// shapes-wrong-unit.ts - A value outside an enumeration: tsc rejects it, and so does the host.
var area = 0;
area = Shapes.rectangle(2, 3, {unit: 7});
