// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's few files so that it loads and computes offline. A file is
// served from the cache at once and refreshed from the network behind it, so
// a new version shows on the visit after it was published.
'use strict';

const CACHE = 'sparvik';
const FILES = ['./', 'index.html', 'style.css', 'page.js', 'sparvik.js', 'sparvik.wasm', 'manifest.json', 'icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(request, { ignoreSearch: true });
    const fresh = fetch(request).then((response) => {
      if (response.ok) cache.put(request, response.clone());
      return response;
    });
    if (cached) {
      event.waitUntil(fresh.catch(() => undefined));
      return cached;
    }
    return fresh;
  }));
});
