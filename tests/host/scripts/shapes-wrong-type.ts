// shapes-wrong-type.ts - An option of the wrong type: tsc rejects it, and so does the host.
var area = 0;
area = Shapes.rectangle(2, 3, {scale: 'large'});
