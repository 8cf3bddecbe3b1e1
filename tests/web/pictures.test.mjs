// SPDX-License-Identifier: GPL-3.0-or-later
// The browser decodes the pictures from the PNG files the program holds:
// the logo on the page has the pixels the desktop decodes from the same
// file (tests/png_rgba.cpp), and the colour code's lists show theirs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, open, settled, mainWindow, chooseMenu, calculator } from './support.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const decoder = process.env.SPARVIK_PNG_RGBA || join(root, 'build/tests/png-rgba');

// The desktop's decoding: width, height and RGBA, not premultiplied.
function desktopDecode(file) {
  const run = spawnSync(decoder, [file], { maxBuffer: 1 << 26 });
  assert.equal(run.status, 0, `${decoder}: ${run.stderr}`);
  const end = run.stdout.indexOf('ENDHDR\n') + 'ENDHDR\n'.length;
  const header = run.stdout.subarray(0, end).toString();
  const number = (key) => Number(new RegExp(`${key} (\\d+)`).exec(header)[1]);
  return { width: number('WIDTH'), height: number('HEIGHT'), rgba: run.stdout.subarray(end) };
}

test('the logo has the desktop pixels', async () => {
  const expected = desktopDecode(join(root, 'resources/logo.png'));
  const server = await serve();
  const context = await launch();
  try {
    const { page, problems } = await open(context, server.url);
    await settled(page);  // the pictures drawn
    const canvas = mainWindow(page).locator('canvas.image');
    const shown = await canvas.evaluate((element) => {
      const data = element.getContext('2d').getImageData(0, 0, element.width, element.height).data;
      let text = '';
      for (let at = 0; at < data.length; at += 0x8000) text += String.fromCharCode(...data.subarray(at, at + 0x8000));
      return { width: element.width, height: element.height, rgba: btoa(text) };
    });
    assert.deepEqual([shown.width, shown.height], [expected.width, expected.height]);
    const actual = Buffer.from(shown.rgba, 'base64');
    // A canvas keeps colours multiplied by alpha: an opaque pixel comes back
    // exact, a translucent one within that rounding, a clear one as clear.
    const wrong = [];
    let translucent = 0;
    for (let at = 0; at < actual.length; at += 4) {
      const alpha = expected.rgba[at + 3];
      if (alpha > 0 && alpha < 255) ++translucent;
      const tolerance = alpha === 255 ? 0 : 1 + 128 / alpha;
      const close = (k) => Math.abs(actual[at + k] - expected.rgba[at + k]) <= tolerance;
      const same = actual[at + 3] === alpha && (alpha === 0 || [0, 1, 2].every(close));
      if (!same) wrong.push(`pixel ${at / 4}: ${[...actual.subarray(at, at + 4)]} for ${[...expected.rgba.subarray(at, at + 4)]}`);
    }
    assert.ok(translucent > 0, 'the logo has translucent pixels to compare');
    assert.deepEqual(wrong.slice(0, 5), []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test('a pick in the colour code shows its colour picture', async () => {
  const server = await serve();
  const context = await launch();
  try {
    const { page, problems } = await open(context, server.url);
    await chooseMenu(page, 'Information', 'Färgkoder motstånd');
    const list = calculator(page).getByRole('combobox').first();
    await list.click();
    await page.getByRole('option', { name: 'röd', exact: true }).first().click();
    const image = list.locator('img');
    await image.evaluate((element) => element.decode());
    assert.deepEqual(await image.evaluate((element) => [element.naturalWidth, element.naturalHeight]), [22, 20]);
    assert.match(await image.getAttribute('src'), /^blob:/);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await server.close();
  }
});
