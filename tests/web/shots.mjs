// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page for a look by eye: node shots.mjs OUTPUT_FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve, launch, open, chooseMenu, settled } from './support.mjs';

const out = process.argv[2] || 'shots';
mkdirSync(out, { recursive: true });
const server = await serve();
const screens = [['desktop', { width: 1280, height: 800 }], ['phone', { width: 390, height: 844 }],
  ['small', { width: 360, height: 740 }]];
for (const [name, viewport] of screens) {
  const phone = viewport.width < 800;
  const context = await launch({ viewport, isMobile: phone, hasTouch: phone });
  const { page, problems } = await open(context, server.url);
  await page.screenshot({ path: join(out, `${name}-main.png`) });
  await page.getByRole('menubar').getByRole('menuitem', { name: 'Effekt', exact: true }).click();
  await page.screenshot({ path: join(out, `${name}-menu.png`) });
  await page.getByRole('menuitem', { name: 'Ohms lag', exact: true }).click();
  await settled(page);
  await page.screenshot({ path: join(out, `${name}-calculator.png`) });
  await page.getByRole('button', { name: 'Exempel', exact: true }).click();
  await settled(page);
  await page.getByRole('button', { name: 'Beräkna', exact: true }).click();
  await settled(page);
  await page.screenshot({ path: join(out, `${name}-box.png`) });
  await page.getByRole('button', { name: 'OK', exact: true }).click();
  await settled(page);
  await page.getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  await chooseMenu(page, 'Information', 'Färgkoder motstånd');
  await page.screenshot({ path: join(out, `${name}-rescol.png`) });
  await page.getByRole('combobox').first().click();
  await page.screenshot({ path: join(out, `${name}-rescol-list.png`) });
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  await chooseMenu(page, 'Information', 'Sparvik');
  await page.screenshot({ path: join(out, `${name}-about.png`) });
  await page.getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  await chooseMenu(page, 'Decibel', 'Konvertera dBm / mW');
  await page.getByRole('button', { name: 'Exempel', exact: true }).click();
  await settled(page);
  await page.getByRole('button', { name: 'Beräkna', exact: true }).click();
  await settled(page);
  await page.screenshot({ path: join(out, `${name}-dbm-box.png`) });
  console.log(name, problems);
  await context.close();
}
await server.close();
