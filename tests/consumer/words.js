// words.js - The host holds the consumer's module tree and no sample; a command's failure is an Error.
App.print('Words.repeat(\'ab\', 3) =', Words.repeat('ab', 3));
var options = Words.repeat.createOptions();
options.separator = ', ';
App.print('with separator:', Words.repeat('ab', 2, options));
try {
    Words.repeat('ab', -1);
} catch (error) {
    App.print('Words.repeat(\'ab\', -1) fails:', error.message);
}
App.print('Sample is', typeof Sample);
