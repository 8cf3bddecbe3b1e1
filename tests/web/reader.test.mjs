// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, read from Chromium's own accessibility tree:
// each window named by what it is and described by its instruction line,
// headings as headings, lists named by their rows and carrying the picked
// colour as their value, a result box with its text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedBrowser, open, settled, chooseMenu, calculator } from './support.mjs';

const browser = sharedBrowser();

const told = new Set(['main', 'dialog', 'heading', 'textbox', 'combobox', 'button', 'menubar']);

// The nodes a reader announces, as "role name = value (description)".
async function tree(page) {
  const cdp = await browser.context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((n) => !n.ignored && told.has(n.role?.value)).map((n) => {
    let line = `${n.role.value} ${n.name?.value ?? ''}`.trimEnd();
    if (n.value?.value) line += ` = ${n.value.value}`;
    if (n.description?.value) line += ` (${n.description.value})`;
    const level = n.properties?.find((p) => p.name === 'level');
    if (level) line += ` level ${level.value.value}`;
    return line;
  });
}

// Every line of `wanted` among the announced ones, in that order.
function inOrder(lines, wanted) {
  let at = 0;
  for (const line of lines) if (line === wanted[at]) at += 1;
  return at === wanted.length ? null : `missing or out of order: ${wanted[at]}\n${lines.join('\n')}`;
}

const rescol = 'Välj de olika färger som finns på motståndet och klicka på Beräkna.';
const three = 'Motstånd med 3 färgränder + tolerans';
const four = 'Motstånd med 4 färgränder + tolerans';

test('the windows, their lists after a pick and a result box, as a screen reader hears them', async () => {
  const { page, problems } = await open(browser.context, browser.server.url);
  const cases = [
    ['the main window', async () => {}, ['main Sparvik', 'menubar']],
    ['Ohms lag', () => chooseMenu(page, 'Effekt', 'Ohms lag'), [
      'dialog Ohms lag (2 valfria av 3 fält fylls i med en punkt \'.\' som decimaltecken, fältet du söker svaret till ' +
        'lämnas orört med en nolla.)',
      'button Stäng fönstret', 'textbox Volt (U) = 0', 'textbox Resistans (R) = 0', 'textbox Ampere (I) = 0',
      'button Exempel', 'button Beräkna', 'button Nollställ', 'button Stäng']],
    ['its result box', async () => {
      await calculator(page).getByRole('button', { name: 'Exempel', exact: true }).click();
      await settled(page);
      await calculator(page).getByRole('button', { name: 'Beräkna', exact: true }).click();
      await settled(page);
    }, ['dialog Ohms lag (6.00 Ohm)', 'button OK']],
    ['the colour code after a pick', async () => {
      await page.getByRole('button', { name: 'OK', exact: true }).click();
      await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).click();
      await chooseMenu(page, 'Information', 'Färgkoder motstånd');
      await calculator(page).getByRole('combobox', { name: `${three}, Första randen` }).click();
      await page.getByRole('option', { name: 'röd', exact: true }).click();
      await settled(page);
    }, [
      `dialog Färgkoder motstånd (${rescol})`, `heading ${three} level 2`, `combobox ${three}, Första randen = röd`,
      `combobox ${three}, Andra randen`, `combobox ${three}, Tredje randen`, `heading ${four} level 2`,
      `combobox ${four}, Första randen`, `combobox ${four}, Fjärde randen`]],
    ['the About window', async () => {
      await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).click();
      await chooseMenu(page, 'Information', 'Sparvik');
    }, ['dialog Sparvik (Information om SPARVIK)', 'button Stäng']],
  ];
  for (const [what, reach, wanted] of cases) {
    await reach();
    assert.equal(inOrder(await tree(page), wanted), null, what);
  }
  // The open list is named by its row too.
  await calculator(page).getByRole('button', { name: 'Stäng', exact: true }).click();
  await chooseMenu(page, 'Information', 'Färgkoder motstånd');
  await calculator(page).getByRole('combobox', { name: `${four}, Fjärde randen` }).click();
  await page.getByRole('listbox', { name: `${four}, Fjärde randen` }).getByRole('option', { name: 'guld' }).waitFor();
  assert.deepEqual(problems, []);
});
