// SPDX-License-Identifier: GPL-3.0-or-later
// When the program cannot run, the page says so in Swedish instead of
// staying blank: a browser without WebAssembly, a .wasm or a script of the
// program that does not arrive.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch } from './support.mjs';

const MISSING = 'Sparvik kan inte köras i den här webbläsaren: den saknar WebAssembly. ' +
  'Öppna sidan i en nyare webbläsare.';
const NOT_LOADED = 'Sparvik kunde inte läsas in: programfilen gick inte att hämta. ' +
  'Kontrollera anslutningen och ladda om sidan.';
const NOT_RUN = 'Sparvik kunde inte starta: sidans skript gick inte att köra i den här webbläsaren. ' +
  'Ladda om sidan, eller öppna den i en nyare webbläsare.';

let server;
let context;
before(async () => {
  server = await serve();
  context = await launch({ serviceWorkers: 'block' });
});
after(async () => {
  await context?.close();
  await server?.close();
});

const cases = [
  ['the .wasm refused', (page) => page.route('**/*.wasm', (route) => route.abort()), NOT_LOADED, true],
  ['the .wasm damaged', (page) => page.route('**/*.wasm', (route) => route.fulfill({ status: 200,
    contentType: 'application/wasm', body: Buffer.from('not a module') })), NOT_LOADED, true],
  ['the compiled script refused', (page) => page.route('**/sparvik.*.js', (route) => route.abort()), NOT_LOADED, true],
  ['the page script damaged', (page) => page.route('**/page.*.js', (route) => route.fulfill({ status: 200,
    contentType: 'text/javascript', body: 'const SparvikPage = (() => {' })), NOT_RUN, true],
  ['no WebAssembly', (page) => page.addInitScript(() => {
    delete globalThis.WebAssembly;
  }), MISSING, false],
];

for (const [name, prepare, message, reloadable] of cases) {
  test(`a message in place of the program: ${name}`, async () => {
    const page = await context.newPage();
    try {
      await prepare(page);
      await page.goto(server.url);
      const alert = page.getByRole('alert');
      await alert.waitFor();
      assert.equal(await alert.locator('p').textContent(), message);
      assert.equal(await alert.getByRole('button', { name: 'Ladda om', exact: true }).count(), reloadable ? 1 : 0);
      assert.equal(await page.evaluate(() => document.body.dataset.state), 'failed');
      assert.equal(await page.locator('.window').count(), 0);
    } finally {
      await page.close();
    }
  });
}

test('a page that loads shows no such message', async () => {
  const page = await context.newPage();
  try {
    await page.goto(server.url);
    await page.waitForFunction(() => document.body.dataset.state === 'waiting');
    assert.equal(await page.getByRole('alert').count(), 0);
  } finally {
    await page.close();
  }
});
