// shapes-wrong-key.ts - A misspelt option: tsc rejects it, and so does the host.
var area = 0;
area = Shapes.rectangle(2, 3, {scael: 2});
