// application.js - The application's defaults, the colour script and the view, as scripts see them.

// Nothing is set before the first script runs.
assertEqual(App.getDefaultFaceColor(), null, 'face colour at start');
assertEqual(App.getDefaultFaceAlpha(), null, 'face alpha at start');
assertEqual(App.getBackgroundColor(1), null, 'background 1 at start');
assertEqual(App.getDefaultInputDirectory(), null, 'input directory at start');

// The colour script defined its colours with App.Color.createRGB.
assertEqual(App.Color.RED, {blue: 0, green: 0, red: 255}, 'App.Color.RED');
assertEqual(App.Color.Docs.GREEN_FACE, {blue: 213, green: 243, red: 213}, 'GREEN_FACE');
assertEqual(String(App.Color.WHITE), '[Color24]', 'a colour as text');
assertEqual(App.dump(App.Color.Docs.BLUE_EDGE), 'Color24:\n  int red: 45\n  int green: 153\n  int blue: 225\n',
            'dump of a colour');

// A scheme sets the defaults through the App functions the colour script calls, then rerenders.
App.Color.Docs.setColorScheme('green', false);
assertEqual(App.getDefaultFaceColor(), App.Color.Docs.GREEN_FACE, 'face colour, green opaque');
assertEqual(App.getDefaultFaceAlpha(), 255, 'face alpha, green opaque');
assertEqual(App.getDefaultEdgeColor(), App.Color.BLACK, 'edge colour');
assertEqual(App.getDefaultVertexAlpha(), 255, 'vertex alpha');
assertEqual(App.getBackgroundColor(2), App.Color.WHITE, 'background 2');
App.Color.Docs.setColorScheme('gold', true);
assertEqual(App.getDefaultFaceColor(), App.Color.Docs.GOLD_FACE_TRANSPARENT, 'face colour, gold transparent');
assertEqual(App.getDefaultFaceAlpha(), 153, 'face alpha, transparent');
assertEqual(caught(function() { App.Color.Docs.setColorScheme('pink', false); }), 'not a defined style',
            'an unknown scheme');
assertEqual(View.describe().split('\n')[7], 'rerenders: 2', 'one rerender per scheme');

// Null puts a default back into the "not set" state; directories are texts.
App.setDefaultFaceColor(null);
assertEqual(App.getDefaultFaceColor(), null, 'face colour after null');
App.setDefaultInputDirectory('/tmp/in');
assertEqual(App.getDefaultInputDirectory(), '/tmp/in', 'input directory');
App.setDefaultEdgeAlpha(0);
assertEqual(App.getDefaultEdgeAlpha(), 0, 'edge alpha of 0');

// Colours are values of their own strong type: their channels can be read and written.
var colour = App.Color.createRGB(1, 2, 3);
colour.green = 200;
App.setDefaultTessEdgeColor(colour);
assertEqual(App.getDefaultTessEdgeColor(), {blue: 3, green: 200, red: 1}, 'tessellation edge colour');

// Values the library refuses fail in the command, where App.expectFailure catches them.
App.expectFailure('Only value between 0 and 255 allowed');
App.setDefaultFaceAlpha(256);
assertEqual(App.getDefaultFaceAlpha(), 153, 'face alpha after a refused value');
App.expectFailure('Only value between 0 and 255 allowed');
App.Color.createRGB(0, -1, 0);
