// thrown-object.js - A thrown object that is no Error reports where it was thrown.
var reason = {code: 7};

throw reason;
