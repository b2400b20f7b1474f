// The page's service worker: everything the game needs is cached when the
// worker installs, so the game starts again with the network off. Each build
// names its own cache (its version is a hash of the files below), and an
// activated worker drops the caches of older builds.
const CACHE = 'tessera-@TESSERA_CACHE_VERSION@';
const FILES = [
@TESSERA_CACHED_FILES@
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('tessera-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// Cache first: the cached files are exactly one build's, and a new build comes with a new worker.
// The query (the page's own options) does not name another file.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request).catch(() => {
        if (request.mode === 'navigate') {
          return caches.match('./index.html', { cacheName: CACHE });
        }
        return Response.error();
      })));
});
