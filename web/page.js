// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the browser toolkit: windows, controls, menus and
// result boxes as elements of the document. Every user action only queues an
// event; the program takes them one by one through nextEvent.
'use strict';
/* exported SparvikPage */

const SparvikPage = (() => {
  const WIDTH = 800;
  const HEIGHT = 600;
  const TITLE_HEIGHT = 24;
  const MENU_HEIGHT = 22;
  // A calculator opens below the main window's title and menu bar, so that
  // the menu stays in reach as it does on a desktop.
  const CASCADE_X = 16;
  const CASCADE_Y = TITLE_HEIGHT + MENU_HEIGHT;
  // The numbers the program and the page exchange, from the program's header.
  const EVENT = SparvikProtocol.EventKind;
  const KIND = [];  // kind names by number
  for (const [name, number] of Object.entries(SparvikProtocol.ControlKind)) KIND[number] = name;
  // Narrower than the windows with their cascade, the desktop would have to
  // shrink below a readable size: each window is laid out for a phone instead.
  // So it is on a touch screen too short for them (a phone held sideways).
  const PHONE = window.matchMedia(`(max-width: ${WIDTH + CASCADE_X - 0.02}px), ` +
    `(pointer: coarse) and (max-height: ${TITLE_HEIGHT + HEIGHT + CASCADE_Y - 0.02}px)`);

  const windows = new Map();   // id -> { element, client, menuBar }
  const controls = new Map();  // id -> { element, kind, window, ... }
  const pictures = new Map();  // id -> promise of { url, bitmap }, or of null
  const decoding = new Set();  // pictures the browser is still decoding
  const fonts = new Map();     // id -> { face, points, bold }
  const menuBars = new Map();  // id -> { element, window, lastMenu }
  let queue = [];
  let waiter = null;
  let currentWindow = -1;
  let state = 'loading';       // loading, waiting, busy, box, ended
  let settledWaiters = [];
  let openMenu = null;
  let uniqueId = 0;

  const desktop = () => document.getElementById('desktop');
  const newId = (prefix) => `${prefix}-${++uniqueId}`;

  // A title bar with its caption, and a close box unless `onClose` is null;
  // `labelled` is named by the caption.
  function titleBar(labelled, title, onClose) {
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    const caption = document.createElement('span');
    caption.className = 'title';
    caption.id = newId('title');
    caption.textContent = title;
    bar.append(caption);
    labelled.setAttribute('aria-labelledby', caption.id);
    if (onClose) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close-box';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Stäng fönstret');
      close.textContent = '\u00d7';
      close.addEventListener('click', onClose);
      bar.append(close);
    }
    return bar;
  }

  function setState(next) {
    if (next === 'waiting' && state === 'loading') performance.mark('sparvik-ready');  // ready for the first click
    state = next;
    document.body.dataset.state = next;
    if (next === 'waiting' || next === 'box' || next === 'ended') {
      const waiting = settledWaiters;
      settledWaiters = [];
      waiting.forEach((resolve) => resolve(next));
    }
  }

  function enqueue(kind, id, window) {
    if (state === 'ended' || state === 'box') return;
    queue.push({ kind, id, window });
    if (waiter) {
      const resolve = waiter;
      waiter = null;
      setState('busy');
      resolve(queue.shift());
    }
  }

  function px(value) {
    return `${value}px`;
  }

  function place(element, x, y, width, height) {
    Object.assign(element.style, { left: px(x), top: px(y), width: px(width), height: px(height) });
  }

  // Wide screens show the windows at their own rectangles; narrow ones flow
  // each window's controls down the screen at the browser's own text size,
  // and the user's zoom reflows them too.
  function fit() {
    const phone = PHONE.matches;
    document.documentElement.classList.toggle('phone', phone);
    closeMenu();
    const area = desktop();
    if (!area) return;
    area.parentElement.style.width = phone ? '' : px(WIDTH + CASCADE_X);
    area.parentElement.style.height = phone ? '' : px(TITLE_HEIGHT + HEIGHT + CASCADE_Y);
  }

  // Windows stack in the order they opened; none forms a stacking context
  // of its own, so that an open menu of the main window lies above them all.
  function topWindow() {
    const all = desktop().querySelectorAll('.window');
    const top = all[all.length - 1];
    return top ? windows.get(Number(top.dataset.window)) : null;
  }

  function focusables(window) {
    return [...window.client.querySelectorAll('input, button, [role="combobox"]')].filter((e) => !e.disabled);
  }

  // --- windows

  function openWindow(id, title, name) {
    if (windows.has(id)) closeWindow(id);
    const main = windows.size === 0;
    const element = document.createElement(main ? 'main' : 'section');
    element.className = 'window';
    element.dataset.window = id;
    if (!main) element.setAttribute('role', 'dialog');
    const offset = main ? [0, 0] : [CASCADE_X, CASCADE_Y];
    place(element, offset[0], offset[1], WIDTH, TITLE_HEIGHT + HEIGHT);

    // The browser's tab is the main window's close box.
    const bar = titleBar(element, title, main ? null : () => enqueue(EVENT.close, id, id));
    // A screen reader calls the window by what it is, not by its long caption.
    if (name) {
      element.removeAttribute('aria-labelledby');
      element.setAttribute('aria-label', name);
    }
    const client = document.createElement('div');
    client.className = 'client';
    place(client, 0, TITLE_HEIGHT, WIDTH, HEIGHT);
    element.append(bar, client);
    element.addEventListener('keydown', (event) => onWindowKey(event, id));
    desktop().append(element);
    windows.set(id, { element, client, menuBar: null });
    currentWindow = id;
    if (!main) {
      focusPending = id;
      holdBack();
    }
  }

  // A new window gives the focus to its first control once its controls are
  // all there, when the program next waits. On a phone the window itself
  // takes it: a field would bring up the keyboard over half the window
  // before the user has read it; Tab still starts at the first control.
  let focusPending = -1;
  function focusNewWindow() {
    const window = windows.get(focusPending);
    focusPending = -1;
    if (!window || window.element.contains(document.activeElement)) return;
    if (PHONE.matches) {
      window.element.tabIndex = -1;
      window.element.focus();
      return;
    }
    const first = focusables(window)[0];
    if (first) first.focus();
  }

  function closeWindow(id) {
    const window = windows.get(id);
    if (!window) return;
    closeMenu();
    for (const [control, entry] of [...controls]) {
      if (entry.window === id) controls.delete(control);
    }
    for (const [bar, entry] of [...menuBars]) {
      if (entry.window === id) menuBars.delete(bar);
    }
    const hadFocus = window.element.contains(document.activeElement);
    window.element.remove();
    windows.delete(id);
    queue = queue.filter((event) => event.window !== id);
    if (currentWindow === id) currentWindow = windows.size === 0 ? -1 : Math.max(...windows.keys());
    if (!calculatorOpen()) releaseBack();
    if (hadFocus) {
      const top = topWindow();
      const first = top ? focusables(top)[0] : null;
      if (first) first.focus();
      else if (top) top.element.querySelector('[role="menuitem"]')?.focus();
    }
  }

  // Tab and Shift+Tab go round the window's controls in creation order;
  // Enter presses nothing.
  function onWindowKey(event, id) {
    const window = windows.get(id);
    if (!window || event.defaultPrevented) return;
    if (event.key === 'Tab') {
      const order = focusables(window);
      if (order.length === 0) return;
      const at = order.indexOf(document.activeElement);
      const step = event.shiftKey ? -1 : 1;
      const next = at < 0 ? (event.shiftKey ? order.length - 1 : 0) : (at + step + order.length) % order.length;
      order[next].focus();
      event.preventDefault();
    } else if (event.key === 'Enter' && event.target.tagName === 'BUTTON' && window.client.contains(event.target)) {
      event.preventDefault();
    }
  }

  // --- the browser's Back while a calculator is open
  // Back then does what the calculator's close box does: nothing. An extra
  // history entry stands in front of the page while a calculator is open and
  // is put back whenever Back takes it; once the calculator closes it is
  // taken away, so that Back from the main window leaves as usual.

  let backHeld = false;   // the extra entry is the current one
  let unwinding = false;  // going back over it after the calculator closed

  function calculatorOpen() {
    return windows.size > 1;
  }

  function holdBack() {
    if (backHeld || unwinding) return;
    history.pushState({ sparvikCalculator: true }, '');
    backHeld = true;
  }

  function releaseBack() {
    if (!backHeld) return;
    backHeld = false;
    unwinding = true;
    history.back();
  }

  function onHistoryBack() {
    unwinding = false;
    backHeld = false;
    if (calculatorOpen()) holdBack();
  }

  // --- controls

  function addToWindow(id, element, kind, x, y, width, height, extra) {
    const existing = controls.get(id);
    const windowId = existing ? existing.window : currentWindow;
    const window = windows.get(windowId);
    if (!window) return null;
    element.classList.add('control', kind);
    element.dataset.id = id;
    place(element, x, y, width, height);
    const entry = { element, kind, window: windowId, rect: [x, y, width, height], ...extra };
    if (existing) {
      const hadFocus = existing.element.contains(document.activeElement);
      existing.element.replaceWith(element);
      existing.popup?.remove();
      if (hadFocus) element.focus();
    } else {
      window.client.append(element);
    }
    controls.set(id, entry);
    return entry;
  }

  function fontOf(entry) {
    return entry.font !== undefined ? fonts.get(entry.font) : undefined;
  }

  // A label shows the whole lines of its text that fit in its height.
  function fitLabel(entry) {
    const font = fontOf(entry);
    const points = font ? font.points : 9;
    const lineHeight = points * 4 / 3 * 1.15;
    const rows = Math.max(1, Math.floor(entry.rect[3] / lineHeight));
    entry.element.style.lineHeight = px(lineHeight);
    entry.element.style.maxHeight = px(rows * lineHeight);
    entry.element.classList.toggle('one-line', rows === 1);
  }

  function addControl(kindIndex, id, x, y, width, height, text) {
    const kind = KIND[kindIndex];
    // Only the control now under `id` reports: a replaced one is gone.
    const reportFrom = (element) => () => {
      const entry = controls.get(id);
      if (entry && entry.element === element) enqueue(EVENT.control, id, entry.window);
    };
    if (kind === 'label') {
      const element = document.createElement('div');
      element.id = newId('label');
      element.textContent = text;
      const entry = addToWindow(id, element, kind, x, y, width, height, { text });
      if (entry) fitLabel(entry);
    } else if (kind === 'field') {
      const element = document.createElement('input');
      element.type = 'text';
      element.value = text;
      element.spellcheck = false;
      element.autocomplete = 'off';
      element.setAttribute('autocapitalize', 'off');
      element.addEventListener('input', reportFrom(element));
      addToWindow(id, element, kind, x, y, width, height, {});
    } else if (kind === 'button') {
      const element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
      element.addEventListener('click', reportFrom(element));
      addToWindow(id, element, kind, x, y, width, height, {});
    } else if (kind === 'list') {
      addList(id, x, y, width, height);
    }
  }

  // The picture is drawn at its own size from the top left once decoded.
  function addImage(id, x, y, width, height, picture) {
    const element = document.createElement('canvas');
    element.width = width;
    element.height = height;
    element.setAttribute('aria-hidden', 'true');
    addToWindow(id, element, 'image', x, y, width, height, {});
    withPicture(picture, (decoded) => element.getContext('2d').drawImage(decoded.bitmap, 0, 0));
  }

  // --- pictures: the PNG files the program holds, decoded by the browser

  // One that does not decode leaves the picture `id` had.
  function setPicture(id, png) {
    const before = pictures.get(id) || Promise.resolve(null);
    const blob = new Blob([png], { type: 'image/png' });
    const next = createImageBitmap(blob, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }).then(
      async (bitmap) => {
        forget(await before);
        return { url: URL.createObjectURL(blob), bitmap };
      },
      () => before);
    pictures.set(id, next);
    decoding.add(next);
    next.finally(() => decoding.delete(next));
  }

  function forget(picture) {
    if (!picture) return;
    URL.revokeObjectURL(picture.url);
    picture.bitmap.close();
  }

  // Calls `use` with the picture once decoded, if there is one by then.
  function withPicture(id, use) {
    const picture = pictures.get(id);
    if (picture) picture.then((decoded) => decoded && use(decoded));
  }

  // --- lists: a drop-down that cannot be typed into, its items with pictures

  function addList(id, x, y, width, height) {
    const element = document.createElement('div');
    element.setAttribute('role', 'combobox');
    element.setAttribute('aria-haspopup', 'listbox');
    element.setAttribute('aria-expanded', 'false');
    element.tabIndex = 0;
    const shown = document.createElement('span');
    shown.className = 'shown';
    // What a screen reader hears as the list's value: the picked item's name,
    // where the item itself may show a colour and no text.
    const value = document.createElement('span');
    value.className = 'value';
    const arrow = document.createElement('span');
    arrow.className = 'arrow';
    arrow.setAttribute('aria-hidden', 'true');
    shown.setAttribute('aria-hidden', 'true');
    element.append(shown, value, arrow);
    const popup = document.createElement('div');
    popup.setAttribute('role', 'listbox');
    popup.id = newId('listbox');
    popup.className = 'popup';
    popup.hidden = true;
    element.setAttribute('aria-controls', popup.id);
    const entry = addToWindow(id, element, 'list', x, y, width, height, { items: [], selected: -1, popup, active: -1 });
    if (!entry) return;
    windows.get(entry.window).client.append(popup);
    element.addEventListener('click', () => (popup.hidden ? openList(id) : closeList(id)));
    element.addEventListener('keydown', (event) => onListKey(event, id));
    element.addEventListener('blur', () => setTimeout(() => {
      if (!element.contains(document.activeElement)) closeList(id);
    }, 0));
  }

  function itemContent(item) {
    const parts = [];
    if (pictures.has(item.picture)) {
      const image = document.createElement('img');
      image.alt = '';
      image.width = 22;
      image.height = 20;
      withPicture(item.picture, (decoded) => {
        image.src = decoded.url;
      });
      parts.push(image);
    }
    const text = document.createElement('span');
    text.textContent = item.text;
    parts.push(text);
    return parts;
  }

  function addListItem(list, text, picture, name) {
    const entry = controls.get(list);
    if (!entry || entry.kind !== 'list') return;
    const item = { text, picture, name };
    const position = entry.items.length;
    entry.items.push(item);
    const option = document.createElement('div');
    option.setAttribute('role', 'option');
    option.id = newId('option');
    option.setAttribute('aria-label', name);
    option.setAttribute('aria-selected', 'false');
    option.append(...itemContent(item));
    option.addEventListener('mousedown', (event) => event.preventDefault());  // the list keeps the focus
    option.addEventListener('click', () => pick(list, position));
    entry.popup.append(option);
    showSelection(entry);
  }

  function showSelection(entry) {
    const shown = entry.element.querySelector('.shown');
    shown.replaceChildren(...(entry.selected >= 0 ? itemContent(entry.items[entry.selected]) : []));
    [...entry.popup.children].forEach((option, k) => option.setAttribute('aria-selected', String(k === entry.selected)));
    entry.element.dataset.value = entry.selected >= 0 ? entry.items[entry.selected].name : '';
    entry.element.querySelector('.value').textContent = entry.element.dataset.value;
  }

  function pick(list, position) {
    const entry = controls.get(list);
    if (!entry) return;
    closeList(list);
    entry.selected = position;
    showSelection(entry);
    enqueue(EVENT.control, list, entry.window);
  }

  function openList(list) {
    const entry = controls.get(list);
    if (!entry || state !== 'waiting' && state !== 'busy') return;
    const [x, y, width, height] = entry.rect;
    Object.assign(entry.popup.style, { left: px(x), top: px(y + height), minWidth: px(width), maxHeight: '' });
    entry.popup.hidden = false;
    if (PHONE.matches) placeOnPhone(entry.popup, entry.element.getBoundingClientRect());
    entry.element.setAttribute('aria-expanded', 'true');
    highlight(entry, Math.max(0, entry.selected));
  }

  function closeList(list) {
    const entry = controls.get(list);
    if (!entry || entry.popup.hidden) return;
    entry.popup.hidden = true;
    entry.element.setAttribute('aria-expanded', 'false');
    entry.element.removeAttribute('aria-activedescendant');
  }

  function highlight(entry, position) {
    const options = [...entry.popup.children];
    if (options.length === 0) return;
    entry.active = Math.min(Math.max(position, 0), options.length - 1);
    options.forEach((option, k) => option.classList.toggle('active', k === entry.active));
    entry.element.setAttribute('aria-activedescendant', options[entry.active].id);
    options[entry.active].scrollIntoView({ block: 'nearest' });
  }

  function onListKey(event, list) {
    const entry = controls.get(list);
    if (!entry) return;
    const open = !entry.popup.hidden;
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (open) {
      if (step) highlight(entry, entry.active + step);
      else if (event.key === 'Enter' || event.key === ' ') pick(list, entry.active);
      else if (event.key === 'Escape') closeList(list);
      else if (event.key === 'Tab') closeList(list);
      else return;
      if (event.key !== 'Tab') event.preventDefault();
      event.stopPropagation();
    } else if (step && event.altKey || event.key === ' ' || event.key === 'F4') {
      openList(list);
      event.preventDefault();
    } else if (step) {
      const next = entry.selected + step;
      if (next >= 0 && next < entry.items.length) pick(list, next);
      event.preventDefault();
    }
  }

  function selectedItem(list) {
    const entry = controls.get(list);
    return entry && entry.kind === 'list' ? entry.selected : -1;
  }

  function selectedText(list) {
    const entry = controls.get(list);
    return entry && entry.kind === 'list' && entry.selected >= 0 ? entry.items[entry.selected].text : null;
  }

  function selectItem(list, position) {
    const entry = controls.get(list);
    if (!entry || entry.kind !== 'list') return;
    entry.selected = position >= 0 && position < entry.items.length ? position : -1;
    showSelection(entry);
  }

  function fieldText(id) {
    const entry = controls.get(id);
    return entry && entry.kind === 'field' ? entry.element.value : null;
  }

  // --- fonts, colours and names

  function loadFont(id, face, points, bold) {
    fonts.set(id, { face, points, bold });
  }

  function setFont(control, font) {
    const entry = controls.get(control);
    const loaded = fonts.get(font);
    if (!entry || !loaded) return;
    entry.font = font;
    Object.assign(entry.element.style, {
      fontFamily: `"${loaded.face.replace(/["\\]/g, '')}", "Liberation Sans", Arial, sans-serif`,
      fontSize: `${loaded.points}pt`,
      fontWeight: loaded.bold ? 'bold' : 'normal',
    });
    entry.element.style.setProperty('--points', loaded.points);  // a phone scales text from it
    if (entry.kind === 'label') fitLabel(entry);
  }

  function setTextColour(control, r, g, b) {
    const entry = controls.get(control);
    if (entry) entry.element.style.color = `rgb(${r}, ${g}, ${b})`;
  }

  // The name a screen reader gives; where it is just the label beside the
  // control, the label itself names it.
  function setAccessibleName(control, name, label) {
    const entry = controls.get(control);
    if (!entry) return;
    entry.popup?.setAttribute('aria-label', name);
    const shown = controls.get(label);
    // On a phone the label that names a control stands right above it.
    if (shown && shown.kind === 'label') shown.element.classList.add('names-control');
    if (shown && shown.kind === 'label' && shown.text === name) {
      entry.element.setAttribute('aria-labelledby', shown.element.id);
      entry.element.removeAttribute('aria-label');
    } else {
      entry.element.setAttribute('aria-label', name);
      entry.element.removeAttribute('aria-labelledby');
    }
  }

  // The window's instruction line describes the window; a group's title is a
  // heading, which comes right before the first row of its group, so that
  // groups side by side on the desktop read (and on a phone stand) one after
  // the other.
  function setLabelRole(label, role) {
    const entry = controls.get(label);
    if (!entry || entry.kind !== 'label') return;
    const window = windows.get(entry.window);
    if (role === 0) {
      window.element.setAttribute('aria-describedby', entry.element.id);
      entry.element.classList.add('description');
      return;
    }
    entry.element.setAttribute('role', 'heading');
    entry.element.setAttribute('aria-level', '2');
    const [x, y] = entry.rect;
    const first = [...controls.values()].find((other) => other.window === entry.window && other !== entry &&
      other.rect[0] === x && other.rect[1] > y && other.element.parentElement === window.client);
    if (first && entry.element.compareDocumentPosition(first.element) & Node.DOCUMENT_POSITION_FOLLOWING) {
      first.element.before(entry.element);
    }
  }

  function setAccessibleDescription(control, text) {
    const entry = controls.get(control);
    if (!entry) return;
    let note = entry.description;
    if (!note) {
      note = document.createElement('span');
      note.id = newId('note');
      note.hidden = true;
      entry.element.after(note);
      entry.description = note;
      entry.element.setAttribute('aria-describedby', note.id);
    }
    note.textContent = text;
  }

  // --- menus

  function addMenuBar(id, windowId) {
    const window = windows.get(windowId);
    if (!window || window.menuBar) return;
    const element = document.createElement('div');
    element.setAttribute('role', 'menubar');
    element.className = 'menu-bar';
    element.addEventListener('keydown', onMenuKey);
    window.element.insertBefore(element, window.client);
    place(window.client, 0, TITLE_HEIGHT + MENU_HEIGHT, WIDTH, HEIGHT - MENU_HEIGHT);
    // The bar covers the top of the client area; the picture keeps its place.
    window.client.style.overflow = 'hidden';
    window.client.scrollTop = 0;
    window.client.classList.add('under-menu');
    window.menuBar = element;
    menuBars.set(id, { element, window: windowId, lastMenu: null });
  }

  function addMenuTitle(bar, text) {
    const entry = menuBars.get(bar);
    if (!entry) return;
    const holder = document.createElement('div');
    holder.className = 'menu-holder';
    const title = document.createElement('button');
    title.type = 'button';
    title.className = 'menu-title';
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.tabIndex = entry.element.children.length === 0 ? 0 : -1;
    title.textContent = text;
    const menu = document.createElement('div');
    menu.setAttribute('role', 'menu');
    menu.className = 'menu';
    menu.setAttribute('aria-label', text);
    menu.hidden = true;
    title.addEventListener('click', () => (openMenu && openMenu.title === title ? closeMenu() : showMenu(title, menu)));
    title.addEventListener('mouseenter', () => {
      if (openMenu && openMenu.title !== title) showMenu(title, menu);
    });
    holder.append(title, menu);
    entry.element.append(holder);
    entry.lastMenu = menu;
  }

  function addMenuItem(bar, item, text) {
    const entry = menuBars.get(bar);
    if (!entry || !entry.lastMenu) return;
    const element = document.createElement('button');
    element.type = 'button';
    element.setAttribute('role', 'menuitem');
    element.tabIndex = -1;
    element.dataset.id = item;
    element.textContent = text;
    element.addEventListener('click', () => {
      closeMenu();
      enqueue(EVENT.menu, item, entry.window);
    });
    element.addEventListener('mouseenter', () => element.focus());
    entry.lastMenu.append(element);
  }

  function showMenu(title, menu) {
    closeMenu();
    if (state === 'box') return;
    menu.hidden = false;
    if (PHONE.matches) {
      placeOnPhone(menu, title.getBoundingClientRect());
      title.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    } else {
      Object.assign(menu.style, { top: '', maxHeight: '' });
    }
    title.setAttribute('aria-expanded', 'true');
    openMenu = { title, menu };
  }

  // On a phone a menu or an open list spans the screen's width (the page's
  // CSS fixes it there) below what opened it, or above it where there is more
  // room, scrolling when it needs more than that.
  function placeOnPhone(element, opener) {
    const screen = document.documentElement.clientHeight;
    const below = screen - opener.bottom;
    const room = Math.max(below, opener.top);
    element.style.maxHeight = px(room);
    const height = element.getBoundingClientRect().height;
    element.style.top = px(below >= height || below >= opener.top ? opener.bottom : opener.top - height);
  }

  function closeMenu() {
    if (!openMenu) return;
    openMenu.menu.hidden = true;
    openMenu.title.setAttribute('aria-expanded', 'false');
    openMenu = null;
  }

  function onMenuKey(event) {
    const bar = event.currentTarget;
    const titles = [...bar.querySelectorAll('.menu-title')];
    const inMenu = event.target.closest('[role="menu"]');
    const title = inMenu ? inMenu.previousElementSibling : event.target.closest('.menu-title');
    const at = titles.indexOf(title);
    const items = (menu) => [...menu.querySelectorAll('[role="menuitem"]')];
    const go = (index, open) => {
      const next = titles[(index + titles.length) % titles.length];
      titles.forEach((t) => (t.tabIndex = t === next ? 0 : -1));
      if (open) {
        showMenu(next, next.nextElementSibling);
        items(next.nextElementSibling)[0]?.focus();
      } else {
        closeMenu();
        next.focus();
      }
    };
    if (event.key === 'ArrowRight') go(at + 1, Boolean(inMenu));
    else if (event.key === 'ArrowLeft') go(at - 1, Boolean(inMenu));
    else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const list = items(title.nextElementSibling);
      if (!inMenu) {
        showMenu(title, title.nextElementSibling);
        list[event.key === 'ArrowDown' ? 0 : list.length - 1]?.focus();
      } else {
        const k = list.indexOf(event.target) + (event.key === 'ArrowDown' ? 1 : -1);
        list[(k + list.length) % list.length].focus();
      }
    } else if (event.key === 'Escape' && inMenu) {
      closeMenu();
      title.focus();
    } else {
      return;
    }
    event.preventDefault();
  }

  document.addEventListener('mousedown', (event) => {
    if (openMenu && !event.target.closest('.menu-holder')) closeMenu();
  });

  // --- events and result boxes

  function nextEvent() {
    focusNewWindow();
    if (queue.length > 0) {
      setState('busy');
      return Promise.resolve(queue.shift());
    }
    return new Promise((resolve) => {
      waiter = resolve;
      setState('waiting');
    });
  }

  function showResult(title, text) {
    closeMenu();
    for (const entry of controls.values()) if (entry.kind === 'list') closeList(Number(entry.element.dataset.id));
    const before = document.activeElement;
    const overlay = document.createElement('div');
    overlay.className = 'overlay';
    const box = document.createElement('div');
    box.className = 'result-box';
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    let dismiss = () => {};
    const bar = titleBar(box, title, () => dismiss());
    const message = document.createElement('div');
    message.className = 'result-text';
    message.id = newId('box-text');
    // A lone carriage return starts a new line too.
    message.textContent = text.replace(/\r\n?/g, '\n');
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'ok';
    ok.textContent = 'OK';
    box.setAttribute('aria-describedby', message.id);
    box.append(bar, message, ok);
    overlay.append(box);
    document.body.append(overlay);
    ok.focus();
    setState('box');

    return new Promise((resolve) => {
      dismiss = () => {
        overlay.remove();
        if (before && before.isConnected) before.focus();
        setState('busy');
        resolve();
      };
      ok.addEventListener('click', dismiss);
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') {
          dismiss();
        } else if (event.key === 'Tab') {
          ok.focus();
        } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c') {
          copy(message);
        } else {
          return;
        }
        event.preventDefault();
      });
      // Clicks outside the box reach nothing.
      overlay.addEventListener('mousedown', (event) => {
        if (!box.contains(event.target)) {
          event.preventDefault();
          ok.focus();
        }
      });
    });
  }

  // Ctrl+C copies the box's text, or the part of it selected with the mouse,
  // through the Clipboard API where the browser has it.
  function copy(message) {
    const selected = String(window.getSelection() || '');
    const text = selected && message.contains(window.getSelection().anchorNode) ? selected : message.textContent;
    if (navigator.clipboard?.writeText) {
      navigator.clipboard.writeText(text).catch(() => copyByEvent(text));
    } else {
      copyByEvent(text);
    }
  }

  function copyByEvent(text) {
    const onCopy = (event) => {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
    };
    document.addEventListener('copy', onCopy, { once: true });
    document.execCommand('copy');
    document.removeEventListener('copy', onCopy);
  }

  function releaseAll() {
    closeMenu();
    for (const window of windows.values()) window.element.remove();
    windows.clear();
    controls.clear();
    menuBars.clear();
    for (const picture of pictures.values()) picture.then(forget);
    pictures.clear();
    fonts.clear();
    queue = [];
    currentWindow = -1;
    setState('ended');
  }

  // Resolves once the program waits for the user, for an event or in a box,
  // and the pictures it gave are drawn.
  async function settled() {
    const now = queue.length === 0 && (state === 'waiting' || state === 'box' || state === 'ended') ? state
      : await new Promise((resolve) => settledWaiters.push(resolve));
    await Promise.allSettled([...decoding]);
    return now;
  }

  PHONE.addEventListener('change', fit);
  document.documentElement.classList.toggle('phone', PHONE.matches);  // before the first paint
  document.addEventListener('DOMContentLoaded', fit);
  window.addEventListener('popstate', onHistoryBack);

  return {
    openWindow, closeWindow, addControl, addImage, addListItem, fieldText, selectedItem, selectedText,
    selectItem, setPicture, loadFont, setFont, setTextColour, setAccessibleName, setAccessibleDescription, setLabelRole,
    addMenuBar, addMenuTitle, addMenuItem, nextEvent, showResult, releaseAll, settled, fit,
  };
})();
