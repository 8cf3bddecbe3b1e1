// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark, not a test: how long a first visit takes until the page is
// ready for its first click, in headless chromium, and how many bytes it
// loads. node first-click.mjs [RUNS]
import { chromium } from 'playwright-core';
import { serve } from './support.mjs';

const runs = Number(process.argv[2] || 21);
const server = await serve();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const times = [];
let bytes = 0;
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ serviceWorkers: 'block' });  // a first visit: nothing cached
  const page = await context.newPage();
  let loaded = 0;
  page.on('response', async (response) => {
    loaded += (await response.body().catch(() => Buffer.alloc(0))).length;
  });
  await page.goto(server.url);
  await page.waitForFunction(() => performance.getEntriesByName('sparvik-ready').length > 0);
  times.push(await page.evaluate(() => performance.getEntriesByName('sparvik-ready')[0].startTime));
  await page.waitForLoadState('networkidle');
  bytes = loaded;
  await context.close();
}
await browser.close();
await server.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`ready for the first click: median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, ` +
  `slowest ${times[times.length - 1].toFixed(0)} ms over ${runs} first visits; ${bytes} bytes loaded`);
