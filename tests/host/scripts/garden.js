// garden.js - A value type in its short form: properties, dump, text, and undefined refused.
var bed = Garden.bed('Roses', 3);
assertEqual([bed.name, bed.plants, String(bed)], ['Roses', 3, '[GardenBed]'], 'the properties');
bed.plants = 5;
assertEqual(Garden.water(bed), 'Watered Roses (5 plants).', 'a written property reaches the command');
assertEqual(String(caught(function() { bed.name = 'Tulips'; })),
            'Error: The property name of GardenBed is read-only.', 'a read-only property');
assertEqual(String(caught(function() { bed.plants = 'many'; })),
            'Error: Failed to set property plants from variable of type WString', 'a value of another type');
assertEqual(bed.name, 'Roses', 'the name after the refused write');

// The type refuses undefined, so a command that takes a bed does not run on an empty one.
var refused = caught(function() { Garden.water(undefined); });
assertEqual([refused.message, refused.details],
            ['The arguments passed in for Garden.water do not match any of the available signatures',
             'The signature of Garden.water does not fit the arguments (undefined):\n' +
             '  Garden.water(GardenBed bed): argument 1 (bed) must be GardenBed, got undefined\n'],
            'undefined in place of a bed');

App.print(App.dump(bed));
App.print(App.dump(Garden.bed('Tulips', 0)));
