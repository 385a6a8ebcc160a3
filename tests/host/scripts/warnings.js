// warnings.js - A command that logs a warning while it succeeds.
App.print(Sample.clamp(20, 0, 10));
