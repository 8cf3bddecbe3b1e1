// SPDX-License-Identifier: GPL-3.0-or-later
// A new build replaces the old one as a whole: after a visit to build A,
// build B served at the same address (every file changed, the host letting
// the browser keep files for a day) shows on the next load with every file
// B's, the service worker then holds B's set alone, and offline it is B that
// loads and computes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, open, site, ohmsExample } from './support.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));

// Build B: the page's files of build A, each with a change that leaves it
// working, named and listed by the build's own step.
function otherBuild(folder) {
  const page = join(folder, 'page');
  cpSync(resolve(site, '../page'), page, { recursive: true });
  const changes = {
    '.js': '\n// B\n', '.css': '\n/* B */\n', '.html': '<!-- B -->\n', '.json': '\n',
    // A custom section named "B", and bytes after a PNG's end.
    '.wasm': Buffer.from([0, 3, 1, 0x42, 0x42]), '.png': Buffer.from('B'),
  };
  for (const name of readdirSync(page)) {
    const change = changes[name.slice(name.lastIndexOf('.'))];
    assert.ok(change !== undefined, name);
    appendFileSync(join(page, name), change);
  }
  const stamp = spawnSync('cmake', [`-DPAGE=${page}`, `-DSITE=${join(folder, 'site')}`, '-P',
    join(root, 'web/site.cmake')], { encoding: 'utf8' });
  assert.equal(stamp.status, 0, stamp.stderr);
  return join(folder, 'site');
}

// The files of a site by name (the page by "/"), and its version.
function files(folder) {
  const all = new Map(readdirSync(folder).map((name) => [`/${name}`, readFileSync(join(folder, name))]));
  all.set('/', all.get('/index.html'));
  const version = /version: '([0-9a-f]+)'/.exec(all.get('/sw.js').toString())[1];
  return { all, version };
}

// Every file the page loads from now until it waits for the user.
async function load(page, go) {
  const loaded = new Map();
  const noted = [];
  const listener = (response) => noted.push(response.body().then((body) => {
    loaded.set(new URL(response.url()).pathname, body);
  }, () => undefined));
  page.on('response', listener);
  await go();
  await page.waitForFunction(() => document.body.dataset.state === 'waiting');
  await page.waitForLoadState('load');
  page.off('response', listener);
  await Promise.all(noted);
  return loaded;
}

// Waits until the service worker of `version` controls the page and its
// set is the only one kept; then the names and bodies' SHA-256 of that set.
async function heldSet(page, version) {
  return page.evaluate(async (version) => {
    const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
    for (const end = Date.now() + 20000; ;) {
      const keys = await caches.keys();
      const controller = navigator.serviceWorker.controller;
      if (controller && controller.state === 'activated' && keys.length === 1 && keys[0] === `sparvik-${version}`) break;
      if (Date.now() > end) throw new Error(`the sets held are ${keys}, not ${version} alone`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const cache = await caches.open(`sparvik-${version}`);
    const held = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      held[new URL(request.url).pathname] = hex(await crypto.subtle.digest('SHA-256', body));
    }
    return held;
  }, version);
}

function assertAllOf(loaded, build, what) {
  assert.ok(loaded.size >= 7, `${what}: ${[...loaded.keys()]}`);
  for (const [path, body] of loaded) {
    assert.ok(build.all.has(path), `${what}: ${path} is not the new build's`);
    assert.ok(body.equals(build.all.get(path)), `${what}: ${path} differs from the new build's`);
  }
}

test('a new build replaces the old one whole, online and then offline', async () => {
  const scratch = mkdtempSync(join(tmpdir(), 'sparvik-update-'));
  const a = files(site);
  const siteB = otherBuild(scratch);
  const b = files(siteB);
  assert.notEqual(a.version, b.version);
  for (const name of a.all.keys()) {
    if (name !== '/' && name !== '/index.html' && name !== '/sw.js') assert.ok(!b.all.has(name), name);
  }
  const server = await serve(site, { maxAge: 86400 });
  const context = await launch();
  try {
    const { page, problems } = await open(context, server.url);
    const heldA = await heldSet(page, a.version);
    assert.ok(Object.keys(heldA).length >= 8);
    // Keeping the set cost no second download of a file named after its
    // contents: the worker took the browser's copies.
    const twice = server.served.filter((path, k) => path.includes('.') && server.served.indexOf(path) !== k);
    assert.deepEqual(twice.filter((path) => path !== '/sw.js' && path !== '/index.html'), []);

    server.use(siteB);
    assertAllOf(await load(page, () => page.reload()), b, 'the reload after B was published');
    const heldB = await heldSet(page, b.version);
    assert.deepEqual(Object.keys(heldB).sort(), [...b.all.keys()].filter((n) => n !== '/index.html' && n !== '/sw.js')
      .sort());
    const sha = (body) => createHash('sha256').update(body).digest('hex');
    for (const [name, digest] of Object.entries(heldB)) assert.equal(digest, sha(b.all.get(name)), name);

    await server.close();
    await context.setOffline(true);
    assertAllOf(await load(page, () => page.reload()), b, 'offline');
    assert.deepEqual(await ohmsExample(page), { title: 'Ohms lag', text: '6.00 Ohm' });
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await server.close();
    rmSync(scratch, { recursive: true, force: true });
  }
});
