// shapes-plain-colour.ts - A plain object where a strong type goes: tsc rejects it, and so does the host.
App.setDefaultFaceColor({red: 1, green: 2, blue: 3});
