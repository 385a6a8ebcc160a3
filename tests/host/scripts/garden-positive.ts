// garden-positive.ts - A bed's properties as tsc --strict reads and writes them, and as they run.
var bed = Garden.bed('Roses', 3);
bed.plants = bed.plants + 1;
assertEqual([bed.name, Garden.water(bed)], ['Roses', 'Watered Roses (4 plants).'], 'read and written');
