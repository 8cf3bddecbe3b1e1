// SPDX-License-Identifier: GPL-3.0-or-later
// Plays sessions of the replay tool's command language through the page's
// controls, found by role and name, and writes what the user sees as the
// replay tool's JSON lines: windows opened and closed, result boxes, reads.
import { spawnSync } from 'node:child_process';
import { replayTool, settled } from './support.mjs';

// JSON as the replay tool writes it: UTF-8 unescaped, control characters as
// \u00XX, and its own blanks after ":" and ",".
function quote(text) {
  const escapes = { '"': '\\"', '\\': '\\\\', '\n': '\\n', '\r': '\\r', '\t': '\\t' };
  return `"${[...text].map((c) => escapes[c] ?? (c < ' ' ? `\\u00${c.charCodeAt(0).toString(16).padStart(2, '0')}` : c))
    .join('')}"`;
}

export const lines = {
  open: (window, title) => `{"open": ${window}, "title": ${quote(title)}}`,
  closed: (window) => `{"closed": ${window}}`,
  box: (title, text) => `{"box": {"title": ${quote(title)}, "text": ${quote(text)}}}`,
  read: (id, text) => `{"read": ${id}, "text": ${quote(text)}}`,
  list: (id, position, text) => `{"read": ${id}, "pos": ${position}, "text": ${quote(text)}}`,
  exit: () => '{"exit": 0}',
};

// One command: verb, id, and the typed text or picked position.
export function parse(line) {
  const match = /^(menu|press|close|read) (-?\d+)$/.exec(line) || /^(type) (-?\d+)(?: (.*))?$/s.exec(line) ||
    /^(pick) (-?\d+) (-?\d+)$/.exec(line);
  if (!match) return null;
  const command = { verb: match[1], id: Number(match[2]) };
  if (command.verb === 'type') command.text = match[3] ?? '';
  if (command.verb === 'pick') command.position = Number(match[3]);
  return command;
}

// What the replay tool prints for a session.
export function replay(session) {
  const run = spawnSync(replayTool, { input: session, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${replayTool} failed: ${run.stderr}`);
  return run.stdout.split('\n').filter((line) => line !== '');
}

// Everything the driver needs to know about a control, seen from the page:
// its kind, window, role, accessible name and its rank among the window's
// controls of that role and name.
function describe(page, id) {
  return page.evaluate((id) => {
    const element = document.querySelector(`.window .client [data-id="${id}"]`);
    if (!element) return null;
    const kind = Object.keys(SparvikProtocol.ControlKind).find((k) => element.classList.contains(k));
    const window = element.closest('.window');
    const name = (e) => {
      if (e.hasAttribute('aria-labelledby')) {
        return e.getAttribute('aria-labelledby').split(' ').map((l) => document.getElementById(l).textContent).join(' ');
      }
      return e.getAttribute('aria-label') ?? e.textContent;
    };
    const role = { field: 'textbox', button: 'button', list: 'combobox' }[kind];
    const same = role ? [...window.querySelectorAll('.client .control.' + kind)].filter((e) => name(e) === name(element))
      : [];
    const state = { kind, window: Number(window.dataset.window), role, name: role ? name(element) : '',
      rank: same.indexOf(element) };
    if (kind === 'field') state.text = element.value;
    else if (kind === 'label' || kind === 'button') state.text = element.textContent;
    else if (kind === 'list') {
      const options = [...document.getElementById(element.getAttribute('aria-controls')).children];
      state.options = options.map((o) => ({ name: o.getAttribute('aria-label'), text: o.textContent }));
      state.position = options.findIndex((o) => o.getAttribute('aria-selected') === 'true');
    }
    return state;
  }, id);
}

function windowLocator(page, id) {
  return page.locator(`.window[data-window="${id}"]`);
}

function openWindows(page) {
  return page.evaluate(() => [...document.querySelectorAll('.window')].map((w) => ({
    id: Number(w.dataset.window), title: w.querySelector('.title-bar .title').textContent })));
}

export class Driver {
  constructor(page) {
    this.page = page;
    this.out = [];
    this.ended = false;
    this.known = null;
  }

  async start() {
    await settled(this.page);
    await this.note();
  }

  // Writes the windows that opened or closed since the last look.
  async note() {
    const now = await openWindows(this.page);
    if (this.known !== null) {
      for (const window of this.known) {
        if (!now.some((w) => w.id === window.id) && window.id !== 0) this.out.push(lines.closed(window.id));
      }
    }
    for (const window of now) {
      if (this.known === null || !this.known.some((w) => w.id === window.id)) {
        this.out.push(lines.open(window.id, window.title));
      }
    }
    this.known = now;
  }

  // After an action: boxes read and dismissed one by one until the program
  // waits for the next event.
  async finish() {
    for (;;) {
      const state = await settled(this.page);
      await this.note();
      if (state !== 'box') return;
      const box = this.page.locator('.result-box[role="dialog"][aria-modal="true"]');
      if (this.onBox) await this.onBox(box);  // a test's look at each box
      const title = await box.locator('.title').textContent();
      const text = await box.locator('.result-text').textContent();
      this.out.push(lines.box(title, text));
      await box.getByRole('button', { name: 'OK', exact: true }).click();
    }
  }

  async control(id, role) {
    const control = await describe(this.page, id);
    if (!control || control.role !== role) return null;
    const locator = windowLocator(this.page, control.window).getByRole(role, { name: control.name, exact: true })
      .nth(control.rank);
    return { control, locator };
  }

  async play(command) {
    if (this.ended) return;
    const page = this.page;
    switch (command.verb) {
      case 'menu': {
        const item = page.locator(`[role="menubar"] [role="menu"] [role="menuitem"][data-id="${command.id}"]`).first();
        if (await item.count() === 0) return;
        const title = await item.evaluate((e) => e.closest('[role="menu"]').getAttribute('aria-label'));
        const text = await item.textContent();
        const bar = page.getByRole('menubar');
        await bar.getByRole('menuitem', { name: title, exact: true }).click();
        await page.getByRole('menu', { name: title, exact: true }).getByRole('menuitem', { name: text, exact: true })
          .first().click();
        break;
      }
      case 'press': {
        const found = await this.control(command.id, 'button');
        if (!found) return;
        await found.locator.click();
        break;
      }
      case 'type': {
        const found = await this.control(command.id, 'textbox');
        if (!found) return;
        await found.locator.fill(command.text);
        break;
      }
      case 'pick': {
        const found = await this.control(command.id, 'combobox');
        if (!found || command.position < 0 || command.position >= found.control.options.length) return;
        await found.locator.click();
        const name = found.control.options[command.position].name;
        const rank = found.control.options.slice(0, command.position).filter((o) => o.name === name).length;
        const listbox = page.locator(`#${await found.locator.getAttribute('aria-controls')}`);
        await listbox.getByRole('option', { name, exact: true }).nth(rank).click();
        break;
      }
      case 'close': {
        const windows = await openWindows(page);
        if (!windows.some((w) => w.id === command.id)) return;
        if (command.id === 0) {
          // The browser's tab is the main window's close box; while a
          // calculator is open the program does not take it.
          if (windows.length > 1) return;
          this.out.push(lines.exit());
          this.ended = true;
          return;
        }
        await windowLocator(page, command.id).getByRole('button', { name: 'Stäng fönstret', exact: true }).click();
        break;
      }
      case 'read': {
        const control = await describe(page, command.id);
        if (!control || control.kind === 'image') return;
        if (control.kind === 'list') {
          const text = control.position < 0 ? '' : control.options[control.position].text;
          this.out.push(lines.list(command.id, control.position, text));
        } else {
          this.out.push(lines.read(command.id, control.text));
        }
        return;
      }
      default: return;
    }
    await this.finish();
  }

  async playSession(session) {
    await this.start();
    for (const line of session.split('\n')) {
      const command = parse(line.replace(/\r$/, ''));
      if (command) await this.play(command);
    }
    return this.out;
  }
}

// A box shows a carriage return, alone or before a line feed, as one new line.
function shown(line) {
  if (line === undefined) return undefined;
  const value = JSON.parse(line);
  if (value.box) value.box.text = value.box.text.replace(/\r\n?/g, '\n');
  return value;
}

// Lines compared as parsed JSON, one by one, with the first difference named.
export function compareLines(actual, expected) {
  const length = Math.max(actual.length, expected.length);
  for (let k = 0; k < length; ++k) {
    const a = shown(actual[k]);
    const e = shown(expected[k]);
    if (JSON.stringify(a) !== JSON.stringify(e)) {
      return `line ${k + 1}: page ${actual[k] ?? '(nothing)'} but replay ${expected[k] ?? '(nothing)'}`;
    }
  }
  return null;
}
