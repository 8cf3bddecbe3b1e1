// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a user meets it: every menu item, the frame's rules, the
// keyboard, and a quiet console.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, open, settled, chooseMenu, calculator, takeBox, menuEntries } from './support.mjs';
import { Driver, compareLines, replay } from './driver.mjs';

let server;
let context;

before(async () => {
  server = await serve();
  context = await launch({ permissions: ['clipboard-read', 'clipboard-write'] });
});
after(async () => {
  await context?.close();
  await server?.close();
});

// Presses a button of the open calculator by its name, noting the command
// for the replay tool; the boxes it brings are read and dismissed.
async function press(page, driver, session, name) {
  const button = calculator(page).getByRole('button', { name, exact: true });
  session.push(`press ${await button.getAttribute('data-id')}`);
  await button.click();
  await driver.finish();
}

test('every menu item: its example computed, each box as on the desktop', async () => {
  const { page, problems } = await open(context, server.url);
  const entries = await menuEntries(page);
  assert.equal(new Set(entries.map((e) => e.title)).size, 11);
  assert.equal(entries.length, 33);
  const driver = new Driver(page);
  await driver.start();
  const session = [];
  for (const entry of entries) {
    session.push(`menu ${entry.id}`);
    await chooseMenu(page, entry.title, entry.text);
    await driver.note();
    const window = calculator(page);
    assert.equal(await window.getAttribute('data-window'), String(entry.id + 1), entry.text);
    const names = await window.locator('.client .button').allTextContents();
    for (const name of names.filter((n) => n.startsWith('Exempel') || n.startsWith('Beräkna'))) {
      await press(page, driver, session, name);
    }
    await press(page, driver, session, 'Stäng');
  }
  const boxes = driver.out.filter((line) => line.startsWith('{"box"'));
  assert.ok(boxes.length >= 28, `${boxes.length} boxes`);
  assert.equal(compareLines(driver.out, replay(session.join('\n') + '\n')), null);
  assert.deepEqual(problems, []);
});

test('list picks in the dBm, wire and colour code calculators', async () => {
  const { page, problems } = await open(context, server.url);
  const driver = new Driver(page);
  await driver.start();
  const session = [];
  // Buttons pressed first, then the picks: list name and option name.
  const cases = [
    ['Decibel', 'Konvertera dBm / mW', [], [['S-värden dBm', 'S9+10']]],
    ['Tråd/Kabel', 'Ledningsresistans i olika material', ['Exempel'], [['Material', 'Koppar']]],
    ['Information', 'Färgkoder motstånd', [], [
      ['Motstånd med 3 färgränder + tolerans, Första randen', 'gul'],
      ['Motstånd med 3 färgränder + tolerans, Andra randen', 'violett'],
      ['Motstånd med 3 färgränder + tolerans, Tredje randen', 'röd'],
    ]],
  ];
  for (const [title, item, first, picks] of cases) {
    const entry = (await menuEntries(page)).find((e) => e.text === item);
    session.push(`menu ${entry.id}`);
    await chooseMenu(page, title, item);
    await driver.note();
    const window = calculator(page);
    for (const name of first) await press(page, driver, session, name);
    for (const [list, option] of picks) {
      const box = window.getByRole('combobox', { name: list, exact: true });
      const listbox = page.locator(`#${await box.getAttribute('aria-controls')}`);
      const position = await listbox.locator('[role="option"]').evaluateAll(
        (options, name) => options.findIndex((o) => o.getAttribute('aria-label') === name), option);
      assert.ok(position >= 0, `${item}: no option ${option}`);
      session.push(`pick ${await box.getAttribute('data-id')} ${position}`);
      await box.click();
      await listbox.getByRole('option', { name: option, exact: true }).click();
      await driver.finish();
      assert.equal(await box.getAttribute('data-value'), option);
      session.push(`read ${await box.getAttribute('data-id')}`);
      await driver.play({ verb: 'read', id: Number(await box.getAttribute('data-id')) });
    }
    const compute = await window.locator('.client .button').allTextContents();
    for (const name of compute.filter((n) => n.startsWith('Beräkna'))) await press(page, driver, session, name);
    await press(page, driver, session, 'Stäng');
  }
  const boxes = driver.out.filter((line) => line.startsWith('{"box"'));
  assert.equal(boxes.length, 3, driver.out.join('\n'));
  assert.equal(compareLines(driver.out, replay(session.join('\n') + '\n')), null);
  assert.deepEqual(problems, []);
});

test('a menu item while a calculator is open is lost; its close box does nothing', async () => {
  const { page, problems } = await open(context, server.url);
  await chooseMenu(page, 'Effekt', 'Ohms lag');
  const ohm = calculator(page);
  assert.match(await ohm.locator('.title-bar .title').textContent(), /^EFF_OHM\(\) {30}/);
  await chooseMenu(page, 'Effekt', 'Joules lag');
  await ohm.getByRole('button', { name: 'Stäng fönstret', exact: true }).click();
  await settled(page);
  assert.deepEqual(await page.locator('.window').evaluateAll((w) => w.map((e) => e.dataset.window)), ['0', '60']);

  await ohm.getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  assert.equal(await calculator(page).count(), 0);  // nothing lost comes back later
  await chooseMenu(page, 'Effekt', 'Joules lag');
  assert.equal(await calculator(page).getAttribute('data-window'), '73');
  await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  assert.deepEqual(problems, []);
});

test('keyboard: Tab order, Enter presses nothing, the box copies its text', async () => {
  const { page, problems } = await open(context, server.url);
  await chooseMenu(page, 'Effekt', 'Ohms lag');
  const window = calculator(page);
  const order = await window.locator('.client input, .client button, .client [role="combobox"]')
    .evaluateAll((elements) => elements.map((e) => e.dataset.id));
  const focused = () => page.evaluate(() => document.activeElement.dataset.id);
  assert.equal(await focused(), order[0]);
  const forward = [];
  for (let k = 0; k < order.length; ++k) {
    await page.keyboard.press('Tab');
    forward.push(await focused());
  }
  assert.deepEqual(forward, [...order.slice(1), order[0]]);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), order[order.length - 1]);

  // "Exempel" re-creates the fields; they keep their places in the order.
  await window.getByRole('button', { name: 'Exempel', exact: true }).focus();
  await page.keyboard.press('Space');
  await settled(page);
  assert.equal(await focused(), await window.getByRole('button', { name: 'Exempel' }).getAttribute('data-id'));
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), order[2]);
  assert.equal(await page.evaluate(() => document.activeElement.value), '2');

  await window.getByRole('button', { name: 'Beräkna', exact: true }).focus();
  await page.keyboard.press('Enter');
  assert.equal(await settled(page), 'waiting');
  await page.keyboard.press('Space');
  assert.equal(await settled(page), 'box');
  const box = page.getByRole('dialog', { name: 'Ohms lag' }).and(page.locator('.result-box'));
  assert.equal(await box.getAttribute('aria-modal'), 'true');
  await page.keyboard.press('Control+C');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '6.00 Ohm');
  assert.deepEqual(await takeBox(page), { title: 'Ohms lag', text: '6.00 Ohm' });
  assert.equal(await settled(page), 'waiting');
  assert.deepEqual(problems, []);
});

test('a title too long for its bar ends before the close box', async () => {
  const { page, problems } = await open(context, server.url);
  await chooseMenu(page, 'Serie/Parallell', 'Parallell R & L - Serie C');
  const bar = await calculator(page).locator('.title-bar').evaluate((element) => {
    const title = element.querySelector('.title');
    return { clipped: title.scrollWidth > title.clientWidth, end: title.getBoundingClientRect().right,
      close: element.querySelector('.close-box').getBoundingClientRect().left,
      overflow: document.defaultView.getComputedStyle(title).textOverflow };
  });
  assert.ok(bar.clipped && bar.end <= bar.close && bar.overflow === 'ellipsis', JSON.stringify(bar));
  await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).click();
  await settled(page);
  assert.deepEqual(problems, []);
});
