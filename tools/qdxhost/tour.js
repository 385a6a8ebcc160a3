// tour.js - A tour of the sample modules through qdxhost. Run it with: cmake --workflow --preset tour
// Every extension is a function under its namespace; App.print writes to standard output, and the
// warnings and messages the library prints are marked "[warning]" and "[message]".

App.print('== Calling extensions');
App.print('Sample.add(2, 3) =', Sample.add(2, 3));
// Integral numbers travel as int; a double property takes them as well.
App.print('Sample.clamp(20, 0, 10) =', Sample.clamp(20, 0, 10), '(its warning goes to standard error)');

App.print('\n== Help texts, as the application shows them');
App.print(App.help('Sample.Geometry.area'));

App.print('== Values of the library\'s own strong types stay native; App.dump shows them');
var sphere = Sample.Geometry.Sphere(2);
App.print(String(sphere));
App.print(App.dump(sphere));

App.print('== Enumerations, from the start-up code the module emits');
App.print('Sample.Geometry.area.unitValues =', JSON.stringify(Sample.Geometry.area.unitValues));
App.print('area(2.5, 2, Centimetre) =', Sample.Geometry.area(2.5, 2, Sample.Geometry.area.unitValues.Centimetre));

App.print('\n== Options objects carry optional inputs in and outputs back');
var options = Sample.Geometry.tessellate.createOptions();
App.print('fresh:', JSON.stringify(options));
options.tolerance = 0.001;
Sample.Geometry.tessellate(sphere, options);
App.print('after tessellate(sphere, options):', JSON.stringify(options));

App.print('\n== A call that fits several signatures, or none, says why');
try {
    Sample.Geometry.area(2, 3); // fits the circle (radius, unit) and the rectangle (width, height)
} catch (error) {
    App.print(error.message + error.details);
}
try {
    Sample.Geometry.tessellate('not a sphere');
} catch (error) {
    App.print(error.message + error.details);
}

App.print('== Expected failures: App.expectFailure announces that the next command must fail');
App.expectFailure('The radius must be a positive number.');
Sample.Geometry.Sphere(-1);
App.expectFailure('The arguments passed in match more than one of the available signatures');
Sample.Geometry.area(2, 3);

App.print('\n== The application keeps its defaults; the colour script sets them');
App.print('face colour before:', App.getDefaultFaceColor());
App.Color.Docs.setColorScheme('blue', true);
App.print('face colour after setColorScheme(\'blue\', true):', JSON.stringify(App.getDefaultFaceColor()),
          'alpha', App.getDefaultFaceAlpha());
App.print('\n== The headless view keeps its state');
App.print(View.describe());
App.print('Declarations of all of this: qdxhost --dts FILE; the list of signatures: qdxhost --list.');
