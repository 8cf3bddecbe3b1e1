// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one build's files so that the page loads and computes offline. The
// build names each file after its contents and writes the whole set below,
// so a new build is a new worker: it fetches every file of its set, checks
// each against its SHA-256, and only then takes over and drops the old set.
// The page itself is asked of the network first, so a new build shows on the
// next load; offline, the last whole set serves.
'use strict';

const BUILD = { version: 'unbuilt', files: {} };
const CACHE = `sparvik-${BUILD.version}`;
const PREFIX = 'sparvik';
// A network that answers this slowly counts as none.
const PATIENCE_MS = 4000;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

// One file of the set, exactly as the build made it, or an error. A file
// named after its contents may come from the HTTP cache, where a first visit
// has just put it; the page itself, and any copy that is not this build's,
// come from the server past that cache.
async function fetchChecked(name, expected) {
  for (const cache of name === './' ? ['reload'] : ['default', 'reload']) {
    const response = await fetch(name, { cache });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest === expected) return response;
  }
  throw new Error(`${name} is not this build's`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(BUILD.files);
    const responses = await Promise.all(names.map((name) => fetchChecked(name, BUILD.files[name])));
    // The set is kept only whole: a failure above leaves no cache behind.
    const cache = await caches.open(CACHE);
    await Promise.all(names.map((name, k) => cache.put(name, responses[k])));
    await self.skipWaiting();
  })().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name !== CACHE);
    await Promise.all(old.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The page from the network when it answers in time, else this set's.
async function page(request) {
  const cached = () => caches.open(CACHE).then((cache) => cache.match('./'));
  const network = fetch(request.url, { cache: 'no-store', credentials: 'same-origin' })
    .then((response) => (response.ok ? response : Promise.reject(new Error(String(response.status)))));
  network.catch(() => undefined);  // answered below, or too late to matter
  let timer;
  const late = new Promise((resolve) => {
    timer = setTimeout(resolve, PATIENCE_MS);
  });
  try {
    const first = await Promise.race([network, late]);
    if (first) return first;
  } catch {
    // offline or refused: the set below
  } finally {
    clearTimeout(timer);
  }
  return (await cached()) || network;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  // A file named after its contents never changes: any set that holds it.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((cached) => cached || fetch(request)));
});
