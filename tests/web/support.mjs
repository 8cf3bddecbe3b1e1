// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: a static server for the built page, Debian's
// chromium driven headless, the console watched for errors and warnings, and
// the program's own pace (it takes one event at a time).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
export const site = resolve(process.env.SPARVIK_SITE || join(here, '../../build-web/site'));
export const replayTool = resolve(process.env.SPARVIK_REPLAY || join(here, '../../build/sparvik-replay'));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/manifest+json', '.png': 'image/png',
};

// Serves the site on a free port of 127.0.0.1; use(folder) serves another
// build at the same address, `served` lists the paths asked for, close()
// takes it off the net. With `maxAge`
// (seconds) the browser may keep what it fetched that long, as a static host
// lets it.
export async function serve(folder = site, { maxAge = 0 } = {}) {
  let root = resolve(folder);
  const sockets = new Set();
  const served = [];
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    served.push(path);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': maxAge > 0 ? `max-age=${maxAge}` : 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    use: (other) => {
      root = resolve(other);
    },
    served,
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}

const flags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// A fresh profile each time; the caller closes the context.
export async function launch(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'sparvik-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: flags,
    viewport: { width: 1280, height: 800 }, ...options,
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return context;
}

// A server and a browser shared by a test file's tests: started before the
// first, stopped after the last.
export function sharedBrowser(options = {}) {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.context = await launch(options);
  });
  after(async () => {
    await shared.context?.close();
    await shared.server?.close();
  });
  return shared;
}

// Every console error or warning and every uncaught exception of the page.
export function watchConsole(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  return problems;
}

// Waits until the program waits for the user: for an event or in a box.
export function settled(page) {
  return page.evaluate(() => SparvikPage.settled());
}

export async function open(context, url) {
  const page = context.pages()[0] || await context.newPage();
  const problems = watchConsole(page);
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'waiting');
  await settled(page);  // the logo drawn too
  return { page, problems };
}

// The open calculator window, or the main window when none is.
export function calculator(page) {
  return page.locator('section.window[role="dialog"]');
}

export function mainWindow(page) {
  return page.locator('main.window');
}

// Chooses a menu item through the menu bar: its title, then the item.
export async function chooseMenu(page, title, item) {
  const bar = page.getByRole('menubar');
  await bar.getByRole('menuitem', { name: title, exact: true }).click();
  await page.getByRole('menu', { name: title, exact: true }).getByRole('menuitem', { name: item, exact: true }).click();
  return settled(page);
}

// Every title and its items, as the menu bar shows them.
export async function menuEntries(page) {
  return page.getByRole('menubar').locator('.menu-holder').evaluateAll((holders) => holders.flatMap((holder) => {
    const title = holder.querySelector('.menu-title').textContent;
    return [...holder.querySelectorAll('[role="menu"] [role="menuitem"]')]
      .map((item) => ({ title, text: item.textContent, id: Number(item.dataset.id) }));
  }));
}

// The text of the open result box, dismissed with its OK button.
export async function takeBox(page) {
  const box = page.getByRole('dialog').and(page.locator('[aria-modal="true"]'));
  const result = {
    title: await box.locator('.title').textContent(),
    text: await box.locator('.result-text').textContent(),
  };
  await box.getByRole('button', { name: 'OK', exact: true }).click();
  return result;
}

// Opens Ohms lag, fills in its example and computes it: the box it shows.
export async function ohmsExample(page) {
  await chooseMenu(page, 'Effekt', 'Ohms lag');
  await calculator(page).getByRole('button', { name: 'Exempel', exact: true }).click();
  await settled(page);
  await calculator(page).getByRole('button', { name: 'Beräkna', exact: true }).click();
  assert.equal(await settled(page), 'box');
  return takeBox(page);
}
