// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone: every window laid out for the narrow screen, its text
// readable without zooming, every control big enough for a finger, nothing
// on top of anything else, no sideways scrolling; and the browser's Back.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, settled, chooseMenu, calculator, mainWindow, menuEntries } from './support.mjs';
import { Driver, compareLines, replay } from './driver.mjs';

const phones = [{ width: 390, height: 844 }, { width: 360, height: 740 }];
const FINGER = 44;  // the smallest tap target, in CSS pixels as the eye sees them

let server;

before(async () => {
  server = await serve();
});
after(async () => {
  await server?.close();
});

function phone(viewport) {
  return launch({ viewport, isMobile: true, hasTouch: true });
}

// What the eye sees of a window: each part's box on the screen and its text
// size (the computed size times any scaling on the way to the screen).
function look(root) {
  return root.evaluate((window) => {
    const zoom = document.defaultView.visualViewport.scale;
    const parts = window.querySelectorAll('.title-bar .title, .close-box, .client .control, .menu-title');
    return {
      scrollWidth: document.documentElement.scrollWidth,
      width: document.documentElement.clientWidth,
      parts: [...parts].filter((e) => e.getClientRects().length > 0).map((e) => {
        const box = e.getBoundingClientRect();
        const shrink = e.offsetWidth > 0 ? box.width / e.offsetWidth : 1;
        const kind = ['label', 'field', 'button', 'list', 'image', 'close-box', 'menu-title', 'title']
          .find((k) => e.classList.contains(k));
        return { what: `${kind} ${e.dataset.id ?? e.textContent}`, kind, empty: e.textContent === '',
          x: box.x * zoom, y: box.y * zoom, width: box.width * zoom, height: box.height * zoom,
          text: parseFloat(document.defaultView.getComputedStyle(e).fontSize) * shrink * zoom };
      }),
    };
  });
}

const smallest = { field: 16, label: 14, button: 14, list: 14, 'menu-title': 14, title: 14 };
const tapped = new Set(['field', 'button', 'list', 'close-box', 'menu-title']);

// The rules of the phone layout for one window; returns what breaks them.
function faults(seen, name) {
  const found = [];
  if (seen.scrollWidth > seen.width) found.push(`${name}: the page scrolls sideways (${seen.scrollWidth} px)`);
  const parts = seen.parts.filter((p) => !(p.kind === 'label' && p.empty));
  for (const p of parts) {
    if (p.text < (smallest[p.kind] ?? 0)) found.push(`${name}: ${p.what} text ${p.text.toFixed(1)} px`);
    if (tapped.has(p.kind) && (p.width < FINGER || p.height < FINGER)) {
      found.push(`${name}: ${p.what} is ${p.width.toFixed(0)} x ${p.height.toFixed(0)}`);
    }
    // Menu titles scroll sideways in their own bar; everything else fits.
    if (p.kind !== 'menu-title' && (p.x < -0.5 || p.x + p.width > seen.width + 0.5)) {
      found.push(`${name}: ${p.what} leaves the screen at x ${p.x.toFixed(0)}, width ${p.width.toFixed(0)}`);
    }
  }
  parts.forEach((a, k) => parts.slice(k + 1).forEach((b) => {
    const overlap = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x) > 0.5 &&
      Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y) > 0.5;
    if (overlap) found.push(`${name}: ${a.what} and ${b.what} overlap`);
  }));
  return found;
}

// The open result box lies wholly on the screen.
async function boxOnScreen(page, box, found, viewport) {
  const seen = await box.boundingBox();
  if (!seen || seen.x < 0 || seen.y < 0 || seen.x + seen.width > viewport.width + 0.5 ||
      seen.y + seen.height > viewport.height + 0.5) {
    found.push(`a result box at ${JSON.stringify(seen)}`);
  }
  const ok = await box.getByRole('button', { name: 'OK', exact: true }).boundingBox();
  if (ok.width < FINGER || ok.height < FINGER) found.push(`OK is ${ok.width} x ${ok.height}`);
}

for (const viewport of phones) {
  test(`${viewport.width} x ${viewport.height}: every window laid out for the phone, tapped and computed`, async () => {
    const context = await phone(viewport);
    try {
      const { page, problems } = await open(context, server.url);
      const found = faults(await look(mainWindow(page)), 'main window');
      // The user may zoom further in.
      const zoom = await page.locator('meta[name="viewport"]').getAttribute('content');
      if (/maximum-scale|user-scalable\s*=\s*(no|0)/.test(zoom)) found.push(`the viewport ${zoom}`);
      // An open menu spans the screen; its items take a finger.
      await page.getByRole('menubar').getByRole('menuitem', { name: 'Antenn', exact: true }).tap();
      const items = await page.getByRole('menu', { name: 'Antenn' }).getByRole('menuitem').all();
      for (const item of items) {
        const box = await item.boundingBox();
        if (box.height < FINGER || box.x < 0 || box.x + box.width > viewport.width + 0.5) {
          found.push(`menu item ${await item.textContent()} at ${JSON.stringify(box)}`);
        }
      }
      await items[0].tap();
      await settled(page);
      await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).tap();
      await settled(page);
      // So does an open list, on the screen beside the list it opened from.
      await chooseMenu(page, 'Information', 'Färgkoder motstånd');
      const list = calculator(page).getByRole('combobox').last();
      await list.tap();
      const listbox = page.getByRole('listbox');
      const [from, shown] = [await list.boundingBox(), await listbox.boundingBox()];
      if (shown.y < 0 || shown.y + shown.height > viewport.height + 0.5 ||
          (shown.y + 0.5 < from.y + from.height && from.y + 0.5 < shown.y + shown.height)) {
        found.push(`the open list at ${JSON.stringify(shown)} from ${JSON.stringify(from)}`);
      }
      const options = await listbox.getByRole('option').evaluateAll((all) => all.map((o) => o.offsetHeight));
      if (options.some((height) => height < FINGER)) found.push(`options ${options} high`);
      await listbox.getByRole('option', { name: 'guld' }).tap();
      await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).tap();
      await settled(page);

      const driver = new Driver(page);
      driver.onBox = (box) => boxOnScreen(page, box, found, viewport);
      await driver.start();
      const session = [];
      for (const entry of await menuEntries(page)) {
        session.push(`menu ${entry.id}`);
        await chooseMenu(page, entry.title, entry.text);
        await driver.note();
        const window = calculator(page);
        found.push(...faults(await look(window), entry.text));
        // No keyboard pops up over a window just opened: the window has the focus.
        if (!await window.evaluate((e) => document.activeElement === e)) found.push(`${entry.text}: focus elsewhere`);
        for (const button of await window.locator('.client .button').all()) {
          const name = await button.textContent();
          if (!name.startsWith('Exempel') && !name.startsWith('Beräkna')) continue;
          session.push(`press ${await button.getAttribute('data-id')}`);
          await button.tap();
          await driver.finish();
        }
        const close = window.getByRole('button', { name: 'Stäng', exact: true });
        session.push(`press ${await close.getAttribute('data-id')}`);
        await close.tap();
        await driver.finish();
      }
      assert.deepEqual(found, []);
      assert.ok(driver.out.filter((line) => line.startsWith('{"box"')).length >= 28);
      assert.equal(compareLines(driver.out, replay(session.join('\n') + '\n')), null);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
}

test('Back while a calculator is open keeps it and what was typed; from the main window it leaves', async () => {
  const context = await phone(phones[0]);
  try {
    const { page, problems } = await open(context, server.url);
    await chooseMenu(page, 'Effekt', 'Ohms lag');
    const volts = calculator(page).getByRole('textbox', { name: 'Volt (U)' });
    await volts.fill('230');
    await settled(page);
    for (let k = 0; k < 2; ++k) {
      await page.goBack();
      await settled(page);
      assert.equal(page.url(), server.url);
      assert.equal(await calculator(page).getAttribute('data-window'), '60');
      assert.equal(await volts.inputValue(), '230');
    }
    // The close box does nothing either; "Stäng" closes.
    await calculator(page).getByRole('button', { name: 'Stäng fönstret' }).tap();
    await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).tap();
    await settled(page);
    assert.equal(await calculator(page).count(), 0);
    await page.waitForFunction(() => document.defaultView.history.state === null);
    await page.goBack();
    assert.equal(page.url(), 'about:blank');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
