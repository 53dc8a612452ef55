// How long the page takes to answer the odds of 10,000 battles, and how that
// compares with the native engine: the battles' time in the page's Web Worker
// (Debian's Chromium, headless; the worker's first question also loads the
// engine, timed apart) against valdrim-sim --odds held to one core (taskset).
//
//   node web/bench/odds-time.mjs [asks, default 5]
//
// VALDRIM_NATIVE_SIM names the native simulator (default build/release/sim/valdrim-sim).
import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openGame, serveSite, typeDigits, untilDialog } from '../test/browser.mjs';

const asks = Number(process.argv[2] ?? 5);
const sides = ['0123456789', '9876543210'];
const root = resolve(fileURLToPath(import.meta.url), '../../..');
const native = process.env.VALDRIM_NATIVE_SIM ?? join(root, 'build/release/sim/valdrim-sim');
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const served = await serveSite();
const browser = await launchBrowser({ viewport: { width: 1280, height: 800 } });
const page = [];
const total = [];
try {
  const game = await openGame(browser.context, served.url);
  await game.locator('#start').click();
  await untilDialog(game);
  await typeDigits(game, 0, sides[0]);
  await typeDigits(game, 1, sides[1]);
  for (let ask = 0; ask < asks; ++ask) {
    const started = Date.now();
    await game.locator('#odds-ask').click();
    await game.waitForFunction((count) => window.valdrim.odds.events.filter((event) => event.kind === 'answered').length > count, ask, { timeout: 600_000 });
    total.push(Date.now() - started);
    const answered = (await game.evaluate(() => window.valdrim.odds.events)).filter((event) => event.kind === 'answered');
    page.push(answered.at(-1).ms);
  }
} finally {
  await browser.close();
  await served.close();
}

const nativeMs = [];
for (let run = 0; run < asks; ++run) {
  const started = process.hrtime.bigint();
  execFileSync('taskset', ['-c', '0', native, '--odds', ...sides], { encoding: 'utf8' });
  nativeMs.push(Number(process.hrtime.bigint() - started) / 1e6);
}

console.log(`odds of ${sides.join(' ')}, 10,000 battles, median of ${asks}:`);
console.log(`  page, Web Worker:  ${median(page).toFixed(0)} ms of battles (first ask ${page[0].toFixed(0)} ms; from the click to the answer shown ${median(total)} ms, first ${total[0]} ms with the engine's loading)`);
console.log(`  native, one core:  ${median(nativeMs).toFixed(0)} ms (valdrim-sim --odds, whole process)`);
console.log(`  the page takes ${(median(page) / median(nativeMs)).toFixed(1)} times as long`);
