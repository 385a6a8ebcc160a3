// assert.d.ts - The declarations of assert.js, for the TypeScript checks of the script tests.
declare function assertEqual(actual: any, expected: any, what?: string): void;
declare function caught(action: () => any): any;
