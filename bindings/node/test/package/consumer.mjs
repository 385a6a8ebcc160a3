// consumer.mjs - The installed package as an ES module: named exports and the default one.
import qdx, { Sample, App } from 'qdx';

App.print(`import: Sample.add(4, 5) = ${Sample.add(4, 5)}; the default export: ${qdx.App === App}`);
