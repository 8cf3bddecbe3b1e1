// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the settings of the compiled script, the service
// worker, and a message in Swedish in place of a blank page when the browser
// has no WebAssembly or the program's files do not load. Written in the
// JavaScript every browser reads, so that an old one gets as far as saying so.
/* exported Module */
var Module = (function () {
  'use strict';

  var MISSING = 'Sparvik kan inte köras i den här webbläsaren: den saknar WebAssembly. ' +
    'Öppna sidan i en nyare webbläsare.';
  var NOT_LOADED = 'Sparvik kunde inte läsas in: programfilen gick inte att hämta. ' +
    'Kontrollera anslutningen och ladda om sidan.';
  var NOT_RUN = 'Sparvik kunde inte starta: sidans skript gick inte att köra i den här webbläsaren. ' +
    'Ladda om sidan, eller öppna den i en nyare webbläsare.';
  var STOPPED = 'Sparvik stannade på grund av ett fel. Ladda om sidan för att börja om.';
  var started = false;
  var shown = false;

  function show(text) {
    if (shown) return;
    if (!document.body) {
      document.addEventListener('DOMContentLoaded', function () { show(text); });
      return;
    }
    shown = true;
    var box = document.createElement('div');
    box.className = 'load-failure';
    box.setAttribute('role', 'alert');
    box.style.cssText = 'box-sizing: border-box; width: calc(100% - 2em); max-width: 36em; margin: 2em auto; ' +
      'padding: 1em 1.5em; background: #fff; color: #000; border: 1px solid #808080; ' +
      'font: 16px/1.5 "Liberation Sans", Arial, sans-serif;';
    var message = document.createElement('p');
    message.textContent = text;
    box.appendChild(message);
    if (text !== MISSING) {
      var again = document.createElement('button');
      again.type = 'button';
      again.textContent = 'Ladda om';
      again.style.cssText = 'font: inherit; min-height: 44px; padding: 0 1.5em;';
      again.addEventListener('click', function () { location.reload(); });
      box.appendChild(again);
    }
    document.body.insertBefore(box, document.body.firstChild);
    document.body.setAttribute('data-state', 'failed');
  }

  var hasWebAssembly = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  if (!hasWebAssembly) show(MISSING);

  // The program's .wasm, fetched and compiled from here on, while the
  // scripts load; compiled as it arrives where the browser can.
  function fetchWasm() {
    return fetch('sparvik.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('sparvik.wasm: ' + response.status);
      return response;
    });
  }
  var compiled = !hasWebAssembly ? null : typeof WebAssembly.compileStreaming === 'function'
    ? WebAssembly.compileStreaming(fetchWasm()).catch(function () {
      return fetchWasm().then(function (response) { return response.arrayBuffer(); }).then(WebAssembly.compile);
    })
    : fetchWasm().then(function (response) { return response.arrayBuffer(); }).then(WebAssembly.compile);

  // A script of the program that does not load, the compiled one included.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.tagName === 'SCRIPT') show(NOT_LOADED);
  }, true);

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(function () {
        // Without it the page works, only not offline.
      });
    });
  }

  return {
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    // The page's own script damaged, or too new for this browser: the
    // program must not start without it.
    preRun: [function () {
      if (typeof SparvikPage !== 'object') {
        show(NOT_RUN);
        throw new Error('the page script did not run');
      }
    }],
    onRuntimeInitialized: function () { started = true; },
    // The compiled script takes the module compiled above.
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) { return WebAssembly.instantiate(module, imports); }).then(function (instance) {
        receive(instance);
      }, function (error) {
        console.error(error);
        show(NOT_LOADED);
      });
      return {};
    },
    // The .wasm not fetched or not compiled, or the program failing later.
    onAbort: function () { show(started ? STOPPED : NOT_LOADED); },
  };
})();
