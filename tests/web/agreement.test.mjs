// SPDX-License-Identifier: GPL-3.0-or-later
// The page and the desktop agree: sessions played through the page's
// controls print, line for line, what the replay tool prints for them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, open } from './support.mjs';
import { Driver, parse, replay, compareLines } from './driver.mjs';

const sessions = fileURLToPath(new URL('../sessions', import.meta.url));
let server;
let context;

before(async () => {
  server = await serve();
  context = await launch();
});
after(async () => {
  await context?.close();
  await server?.close();
});

async function agree(session) {
  const { page, problems } = await open(context, server.url);
  const played = await new Driver(page).playSession(session);
  const expected = replay(session);
  assert.equal(compareLines(played, expected), null);
  assert.deepEqual(problems, []);
  return played;
}

test('the sessions of the test suite', async () => {
  for (const name of readdirSync(sessions).filter((file) => file.endsWith('.session'))) {
    const played = await agree(readFileSync(join(sessions, name), 'utf8'));
    assert.ok(played.length > 3, name);
  }
});

// A small seeded generator, the same sessions on every run.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const texts = ['0', '1', '2.5', '-3', '12', '230', '1e3', '0.001', '1e-7', '4e38', '1e40', '-0', 'NaN', '+Infinity',
  '-infinity', '  7.5', '1,5', '3.', '.5', 'abc', '', '50 Ohm', 'å', '1e', '-', '99999999', '0.1', '3.14159', '+2'];

// Commands over the block of identifiers that follows a menu item: the
// calculator's window and controls. The generator looks at which calculator
// the page has open and at its buttons, so that most commands reach
// something; the same command lines then go to the replay tool.
function randomCommands(items, seed) {
  const next = random(seed);
  const pick = (list) => list[Math.floor(next() * list.length)];
  const sorted = [...new Set(items)].sort((a, b) => a - b);
  return (open, buttons) => {
    const roll = next();
    if (open === null) return roll < 0.05 ? `read ${pick(sorted) + 2}` : `menu ${pick(items)}`;
    if (roll < 0.04) return `menu ${pick(items)}`;  // lost while a calculator is open
    const end = sorted.find((id) => id > open) ?? open + 20;
    const id = open + 2 + Math.floor(next() * (end - open - 2));
    if (roll < 0.35) {
      const text = next() < 0.7 ? pick(texts) : String(Math.round((next() - 0.3) * 10 ** (1 + next() * 6)) / 1000);
      return `type ${id} ${text}`;
    }
    if (roll < 0.72) {
      // Mostly the calculator's own buttons, "Beräkna" most of all.
      const compute = buttons.filter((b) => b.text.startsWith('Beräkna'));
      const choice = next();
      if (compute.length > 0 && choice < 0.5) return `press ${pick(compute).id}`;
      if (buttons.length > 0 && choice < 0.85) return `press ${pick(buttons).id}`;
      return `press ${id}`;
    }
    if (roll < 0.82) return `pick ${id} ${Math.floor(next() * 17) - 1}`;
    if (roll < 0.94) return `read ${id}`;
    if (roll < 0.98) return `close ${next() < 0.5 ? open + 1 : 0}`;
    return `press ${pick(sorted) + 2}`;  // a control of another calculator
  };
}

// Plays one seeded session of up to 700 commands on a freshly opened page
// and checks it against the replay tool; returns what the page printed and
// the number of commands.
async function playRandom(page, seed) {
  const items = await page.locator('[role="menubar"] [role="menu"] [role="menuitem"]')
    .evaluateAll((elements) => elements.map((e) => Number(e.dataset.id)));
  items.push(1);  // not in the menu
  const driver = new Driver(page);
  await driver.start();
  const command = randomCommands(items, seed);
  const session = [];
  while (session.length < 700) {
    const calculators = driver.known.filter((window) => window.id !== 0);
    const buttons = await page.locator('section.window .client .button')
      .evaluateAll((elements) => elements.map((e) => ({ id: Number(e.dataset.id), text: e.textContent })));
    const line = command(calculators.length > 0 ? calculators[0].id - 1 : null, buttons);
    session.push(line);
    await driver.play(parse(line));
    if (driver.ended) break;
  }
  const expected = replay(session.join('\n') + '\n');
  assert.equal(compareLines(driver.out, expected), null, `seed ${seed}`);
  return { out: driver.out, commands: session.length };
}

test('seeded random sessions of at least 2,000 commands in all', async () => {
  const seen = { box: 0, open: 0, read: 0, exit: 0, commands: 0 };
  let problems = [];
  for (const seed of [12, 2024, 77]) {
    const opened = await open(context, server.url);
    if (seed === 12) problems = opened.problems;
    const { out, commands } = await playRandom(opened.page, seed);
    for (const line of out) {
      const kind = Object.keys(JSON.parse(line))[0];
      if (kind in seen) seen[kind] += 1;
    }
    seen.commands += commands;
  }
  assert.deepEqual(problems, []);
  // Sessions that do something: many windows, boxes and reads.
  assert.ok(seen.commands >= 2000 && seen.box > 150 && seen.open > 50 && seen.read > 100, JSON.stringify(seen));
});

test('a seeded random session on a phone\'s screen', async () => {
  const phone = await launch({ viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
  try {
    const { page, problems } = await open(phone, server.url);
    const { out } = await playRandom(page, 390);
    assert.ok(out.filter((line) => line.startsWith('{"box"')).length > 30, `${out.length} lines`);
    assert.deepEqual(problems, []);
  } finally {
    await phone.close();
  }
});
