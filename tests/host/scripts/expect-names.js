// expect-names.js - An announced failure of argument matching names the command as it registered.
App.expectFailure('The arguments passed in for sphere do not match any of the available signatures');
Sample.Geometry.Sphere('x');
