// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's recommended rules for the page's scripts and the browser tests,
// each with the globals of where it runs. Run from the repository's root:
// tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['web/**/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser } },
  },
  {
    // The page's own script, beside the program's compiled one and the
    // constants the build writes from the program's header.
    files: ['web/page.js'],
    languageOptions: { ecmaVersion: 2022, globals: { SparvikProtocol: 'readonly' } },
  },
  {
    // An old browser must read it far enough to say what it lacks.
    files: ['web/boot.js'],
    languageOptions: { ecmaVersion: 5, globals: { SparvikPage: 'readonly' } },
  },
  {
    files: ['web/sw.js'],
    languageOptions: { ecmaVersion: 2022, globals: { ...globals.serviceworker } },
  },
  {
    files: ['tests/web/**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: { ...globals.node } },
  },
  {
    // Functions passed to page.evaluate run in the page.
    files: ['tests/web/**/*.mjs'],
    languageOptions: { globals: { SparvikPage: 'readonly', SparvikProtocol: 'readonly', document: 'readonly',
      caches: 'readonly' } },
  },
  { ignores: ['**/node_modules/', 'build*/'] },
];
