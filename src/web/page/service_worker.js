// Keeps the page, its module, its libraries and its faces, so that after one visit the page opens
// and works with the network off. The build puts the files' own digest in VERSION: a new build is
// a new cache, and the old one goes once the new one is whole.
const VERSION = 'tavimo-@VERSION@';
const FILES = [
  './', 'index.html', 'style.css', 'app.js', 'forms_view.js', 'outputs_view.js',
  'page_drawing.js', 'output_pdf.js', 'pdf_worker.js', 'pdf_pages.js', 'tavimo-web.js',
  'tavimo-web.wasm', 'manifest.webmanifest', 'tavimo.svg', 'pdf-lib.min.js',
  'fontkit.umd.min.js', 'ipag.ttf', 'ipagp.ttf', 'document_package.js', 'fflate.js',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(VERSION).then((cache) => Promise.all(FILES.map((file) =>
    // A file the build does not have yet (the PDF writer) is left out, not the whole cache.
    cache.add(file).catch(() => undefined)))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name !== VERSION).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache first (the address's ?seed=… aside); anything else goes by.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(VERSION).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request))));
});
