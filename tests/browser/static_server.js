// A static web server for the web edition's folder, as any host would serve it: GET and HEAD of
// the folder's own files, nothing else. Used by the browser tests and the figures.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves folder on 127.0.0.1 at a free port; resolves to {server, origin}.
function serveFolder(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, answer) => {
    const address = new URL(request.url, 'http://localhost');
    let file = path.join(root, decodeURIComponent(address.pathname));
    if (!file.startsWith(root) || !['GET', 'HEAD'].includes(request.method)) {
      answer.writeHead(404).end();
      return;
    }
    if (address.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, bytes) => {
      if (error) {
        answer.writeHead(404).end();
        return;
      }
      answer.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': bytes.length,
        'Cache-Control': 'no-cache',
      });
      answer.end(request.method === 'HEAD' ? undefined : bytes);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ server, origin: `http://127.0.0.1:${server.address().port}` });
    });
  });
}

module.exports = { serveFolder };
