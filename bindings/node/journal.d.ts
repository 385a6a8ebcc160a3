// journal.d.ts - The package's journal entry: a journal of the calls a program makes through the namespace.

/** Starts writing every native call to the file at path, replacing a journal started before. */
export declare function start(path: string): void;
/** Ends the journal; the file is complete. */
export declare function stop(): void;
