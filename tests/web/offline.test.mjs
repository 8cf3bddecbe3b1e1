// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the page loads and computes with the network gone, and it
// can be installed: a manifest with the product's icon.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, ohmsExample } from './support.mjs';

test('load, go offline, reload, compute', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const { page, problems } = await open(context, server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.name, 'Sparvik');
    assert.deepEqual(manifest.icons.map((icon) => [icon.src.replace(/\.[0-9a-f]{12}\./, '.'), icon.sizes]),
      [['icon.png', '256x256']]);

    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'waiting');
    assert.deepEqual(await ohmsExample(page), { title: 'Ohms lag', text: '6.00 Ohm' });
    // The icon shows offline too.
    assert.equal(await page.evaluate(async () => (await fetch(document.querySelector('link[rel="icon"]').href)).status),
      200);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await server.close();
  }
});
