// The page's service worker: everything the game needs is cached when the
// worker installs, so the game starts again with the network off. Each build
// names its own cache (its version is a hash of the files below), and an
// activated worker drops the caches of older builds.
//
// The Asian faces (fonts/) are fetched only for a language in effect (web/fonts.js): each is kept
// once fetched, and a new build fetches its own of those the player had, so a language used once
// keeps working offline.
const CACHE = 'tessera-@TESSERA_CACHE_VERSION@';
const FILES = [
@TESSERA_CACHED_FILES@
];
const LATER = new URL('./fonts/', self.location).pathname;

// The fonts an older build's cache held, to be fetched again for this one.
async function laterFilesHad() {
  const had = new Set();
  for (const name of await caches.keys()) {
    if (name.startsWith('tessera-') && name !== CACHE) {
      for (const request of await (await caches.open(name)).keys()) {
        if (new URL(request.url).pathname.startsWith(LATER)) {
          had.add(request.url);
        }
      }
    }
  }
  return [...had];
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES);
    // The start address is the page itself: one download serves both names.
    await cache.put('./', await cache.match('./index.html'));
    // A font this build no longer has is simply not kept.
    await Promise.all((await laterFilesHad()).map((url) => cache.add(url).catch(() => {})));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('tessera-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

function keepLater(event, response) {
  if (response.ok && new URL(event.request.url).pathname.startsWith(LATER)) {
    const copy = response.clone();
    event.waitUntil(caches.open(CACHE).then((cache) => cache.put(event.request, copy)).catch(() => {}));
  }
  return response;
}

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
      .then((cached) => cached || fetch(request).then((response) => keepLater(event, response)).catch(() => {
        if (request.mode === 'navigate') {
          return caches.match('./index.html', { cacheName: CACHE });
        }
        return Response.error();
      })));
});
