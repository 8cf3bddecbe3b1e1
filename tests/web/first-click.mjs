// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark, not a test: how long a first visit takes until the page is
// ready for its first click, in headless chromium, and how many bytes it
// loads, raw and as a static host serves them compressed (gzip -9 and
// brotli at its best). node first-click.mjs [RUNS] [CPU-SLOWDOWN]
// (SPARVIK_SITE=folder measures another build of the site.)
import { gzipSync, brotliCompressSync, constants } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from './support.mjs';

const runs = Number(process.argv[2] || 21);
const slowdown = Number(process.argv[3] || 1);
const server = await serve();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const times = [];
let files = new Map();
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ serviceWorkers: 'block' });  // a first visit: nothing cached
  const page = await context.newPage();
  if (slowdown > 1) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  }
  const loaded = new Map();
  page.on('response', async (response) => {
    loaded.set(new URL(response.url()).pathname, await response.body().catch(() => Buffer.alloc(0)));
  });
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName('sparvik-ready').length > 0);
  times.push(await page.evaluate(() => performance.getEntriesByName('sparvik-ready')[0].startTime));
  await page.waitForLoadState('networkidle');
  files = loaded;
  await context.close();
}
await browser.close();
await server.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const sum = (pack) => [...files.values()].reduce((total, body) => total + pack(body).length, 0);
const raw = sum((body) => body);
const gzip = sum((body) => gzipSync(body, { level: 9 }));
const brotli = sum((body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }));
console.log(`ready for the first click${slowdown > 1 ? ` with the CPU ${slowdown}x slower` : ''}: ` +
  `median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ${times[times.length - 1].toFixed(0)} ms ` +
  `over ${runs} first visits`);
console.log(`loaded ${files.size} files: ${raw} bytes raw, ${gzip} with gzip, ${brotli} with brotli`);
for (const [path, body] of [...files].sort((a, b) => b[1].length - a[1].length)) {
  console.log(`  ${path}: ${body.length} raw, ${gzipSync(body, { level: 9 }).length} gzip`);
}
