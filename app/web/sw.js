// Keeps the game in the cache storage so that it starts and plays without a network once visited:
// the page and program of this version, and every package fetched so far, each fetched once ever.
// A new version is cached whole in the background (the packages whose contents did not change are
// carried over) and taken at the next start; the old cache goes once the new one is complete.
"use strict";

// Written by the build: this version's name, what it starts with, and its packages (content-named).
const Version = "@VERSION@";
const StartFiles = @START_FILES@;
const Packages = @PACKAGES@;

const CacheName = "spotless-" + Version;
const Prefix = "spotless-";
const scoped = (path) => new URL(path, self.registration.scope).href;

async function carryOverPackages(cache) {
  const wanted = new Set(Packages.map(scoped));
  for (const name of await caches.keys()) {
    if (!name.startsWith(Prefix) || name === CacheName) continue;
    const old = await caches.open(name);
    for (const request of await old.keys()) {
      if (!wanted.has(request.url) || await cache.match(request)) continue;
      const response = await old.match(request);
      if (response) await cache.put(request, response);
    }
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CacheName);
    // Checked with the server, so that no stale file joins this version, but not fetched again
    // when the page has just fetched it.
    await cache.addAll(StartFiles.map((path) => new Request(scoped(path), { cache: "no-cache" })));
    await carryOverPackages(cache);
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(Prefix) && name !== CacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page takes a waiting version when it starts, before the game runs.
self.addEventListener("message", (event) => {
  if (event.data === "take-new-version") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  const isPackage = Packages.some((path) => scoped(path) === url.href);
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    // The page under any query (?autoplay, ?stats) or as the folder itself.
    const key = request.mode === "navigate" ? scoped("index.html") : request;
    const kept = await cache.match(key, { ignoreSearch: request.mode === "navigate" });
    if (kept) return kept;
    const response = await fetch(request);
    // Kept while the page reads it: the page sees its progress as without a worker.
    if (isPackage && response.ok) event.waitUntil(cache.put(request, response.clone()));
    return response;
  })());
});
