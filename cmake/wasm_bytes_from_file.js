// Under node the glue would fetch the .wasm beside it, which node's fetch cannot do with a file's
// path ("Failed to parse URL"): the module gets the bytes of that file read with fs instead.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
