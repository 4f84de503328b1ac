// The service worker: keeps the whole game in a cache named after its version, so the game starts with
// no network after the first visit. A new version served (this file changes with every build, through
// VERSION) is fetched into a new cache while the old one keeps serving; once complete it takes over and
// the old cache is removed, so the next start runs the new version.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "deepfin-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith("deepfin-") && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim())
  );
});

// The game's own files come from the cache (the page's address may carry options: ?autoplay); anything
// else, or a file the cache lacks, goes to the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request))
  );
});
