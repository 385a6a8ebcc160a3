// garden.js - The Garden module on either engine: garden-host garden.js, or node qdxnode.js garden.js.
function attempt(call) {
    try {
        return call();
    } catch (error) {
        return error.name + ': ' + error.message + (error.details ? '\n' + error.details.replace(/\n$/, '') : '');
    }
}

App.print(Garden.label('Roses'));
App.print(attempt(function() { return Garden.label(''); }));

var bed = Garden.bed('Roses', 3);
App.print(bed.name, bed.plants, String(bed));
bed.plants = 4;
App.print(App.dump(bed));

var modes = Garden.water.modeValues;
App.print(Garden.water(bed, modes.Can));
App.print(Garden.water(bed, modes.Hose, 5));
var options = {};
Garden.water(bed, modes.Can, 1, options);
App.print('used', options.used);
App.print(attempt(function() { return Garden.water(bed, 7); }));

App.print(Garden.harvest(2));
App.print(Garden.harvest(bed));
App.print(Garden.harvest(3, undefined));
App.print(attempt(function() { return Garden.harvest('all'); }));
App.print(attempt(function() { return Garden.harvest({name: 'Roses'}); }));
