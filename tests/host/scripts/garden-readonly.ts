// garden-readonly.ts - A read-only property written: tsc rejects it, and so does the host.
var bed = Garden.bed('Roses', 3);
bed.name = 'Tulips';
