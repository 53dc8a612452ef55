// The page's tick rate against the floor page (floor.html), side by side in one
// run of Debian's Chromium, headless: actions a second at speed 1 and the main
// thread's busy share at speed 250, for the floor, the built site and, when
// VALDRIM_BASELINE_SITE names another built site, that one too.
//
//   node web/bench/tick-rate.mjs [seconds per run, default 6] [rounds, default 2] [phone]
//
// With `phone` the browser is a portrait phone, 360 x 740 at device scale 3
// with touch, where the game is laid out for the phone, and the floors are
// zoomed so that their text is as large as the game's there; a third floor,
// floor+phone, lays its rows, fighters and status line out where the phone
// layout does, at its sizes.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { answerBox, launchBrowser, openGame, phoneScreen, serveSite, siteDir, typeDigits } from '../test/browser.mjs';
import { gameLayout } from './game-layout.mjs';

const seconds = Number(process.argv[2] ?? 6);
const rounds = Number(process.argv[3] ?? 2);
const onPhone = process.argv[4] === 'phone';
const floorHtml = readFileSync(join(fileURLToPath(import.meta.url), '../floor.html'));
// Ticks further apart than this lie on both sides of a battle's end.
const kGapMs = 50;
// A long first battle with the page's scripted clock: 94 actions.
const kDigits = ['9876543210', '0000000000'];

// Actions a second while a battle runs: intervals across a battle's end (a
// null, or a long gap) left out.
function actionsPerSecond(stamps) {
  let count = 0;
  let time = 0;
  for (let i = 1; i < stamps.length; ++i) {
    if (stamps[i] === null || stamps[i - 1] === null) continue;
    const gap = stamps[i] - stamps[i - 1];
    if (gap > kGapMs) continue;
    ++count;
    time += gap;
  }
  return { rate: time > 0 ? (count * 1000) / time : 0, intervals: count };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A player's mouse rests over the window while the battle runs, and the browser
// then follows what passes under it after every change: both pages get it alike,
// in the middle of their client area.
async function restMouseOn(page, selector) {
  const box = await page.locator(selector).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
}

// Samples the main thread's task time while `running` holds at both ends of a
// sample: the share of wall time it was busy.
async function busyShare(page, running) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const sample = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const value = (name) => metrics.find((metric) => metric.name === name).value;
    return { at: value('Timestamp'), busy: value('TaskDuration'), running: await running() };
  };
  let wall = 0;
  let busy = 0;
  let last = await sample();
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await sleep(250);
    const next = await sample();
    if (last.running && next.running) {
      wall += next.at - last.at;
      busy += next.busy - last.busy;
    }
    last = next;
  }
  await session.detach();
  return wall > 0 ? busy / wall : 0;
}

// The floor, or with `rows` ('&rows', or '&rows&phone=LAYOUT') the floor that
// also shows a tick's changes in the window's stat rows, or in the phone
// layout's.
async function measureFloor(context, url, zoom, rows = '') {
  const page = await context.newPage();
  await page.goto(`${url}floor.html?zoom=${zoom}${rows}`);
  await restMouseOn(page, '#client');
  await page.evaluate(() => window.floor.start(1));
  // Looked at as often as the page is.
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await battleRuns(page);
    await sleep(100);
  }
  const { rate, intervals } = actionsPerSecond(await page.evaluate(() => window.floor.stamps));
  await page.evaluate(() => window.floor.start(250));
  await sleep(500);
  const busy = await busyShare(page, () => battleRuns(page));
  await page.close();
  return { rate, busy, intervals };
}

// Whether a battle runs: no box or dialog open. One cheap look, made alike on
// the floor page, which never opens one.
function battleRuns(page) {
  return page.evaluate(() => document.querySelector('dialog[open]') === null);
}

// Answers whatever the end of a battle asks, keeping the digits in the boxes.
async function keepPlaying(page) {
  if (await battleRuns(page)) return true;
  if (await page.locator('dialog.box[open]').count() > 0) {
    await answerBox(page, 'OK');
  } else if (await page.locator('#digit-dialog[open]').count() > 0) {
    await page.locator('#ok').click();
  }
  return false;
}

// In the page: from now on every box and the digit dialog are answered as
// they open, as keepPlaying does, so that at speed 1 the page spends its time in
// battles, not waiting between them for this script. Both open by showModal,
// which sets their open attribute: only that is watched, so that the battle's
// own changes to the page wake nothing. A null among the stamps marks each
// battle's end. Returns the number of stamps so far.
function answerAtOnce() {
  const answer = () => {
    const box = document.querySelector('dialog.box[open]');
    const dialog = document.querySelector('#digit-dialog[open]');
    if (!box && !dialog) return;
    window.stamps.push(null);
    (box ? box.querySelector('.buttons button') : document.getElementById('ok')).click();
  };
  new MutationObserver(answer).observe(document.body, { subtree: true, attributeFilter: ['open'] });
  return window.stamps.length;
}

async function measurePage(context, url) {
  const page = await openGame(context, url, { query: '?clock=1000&step=7' });
  await page.evaluate(() => {
    const { timer } = window.valdrim;
    const onTick = timer.onTick;
    window.stamps = [];
    timer.onTick = () => {
      window.stamps.push(performance.now());
      onTick();
    };
  });
  await page.locator('#speed').fill('250');
  await page.locator('#start').click();
  await page.locator('#digit-dialog').waitFor();
  await typeDigits(page, 0, kDigits[0]);
  await typeDigits(page, 1, kDigits[1]);
  await page.locator('#ok').click();
  await restMouseOn(page, '#main-client');
  // As the floor: the battle's first half second, with the dialog's closing, is left out.
  await sleep(500);
  const busy = await busyShare(page, () => keepPlaying(page));
  // The speed box takes input only while no box or dialog is open.
  while (!(await keepPlaying(page))) await sleep(100);
  await page.locator('#speed').fill('1');
  const from = await page.evaluate(answerAtOnce);
  // Looked at as often as the floor is.
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    await battleRuns(page);
    await sleep(100);
  }
  const { rate, intervals } = actionsPerSecond(await page.evaluate((first) => window.stamps.slice(first), from));
  await page.close();
  return { rate, busy, intervals };
}

const sites = [{ name: 'page', dir: siteDir }];
if (process.env.VALDRIM_BASELINE_SITE) sites.push({ name: 'baseline', dir: process.env.VALDRIM_BASELINE_SITE });
const servers = [];
for (const site of sites) {
  site.server = await serveSite({ dir: site.dir });
  servers.push(site.server);
}
const browser = await launchBrowser({ serviceWorkers: 'block', ...(onPhone ? { ...phoneScreen, nativeScale: true } : {}) });
await browser.context.route('**/floor.html*', (route) => route.fulfill({ body: floorHtml, contentType: 'text/html' }));
// Each measurement's runs, a round each, in the order they are printed.
const results = {};
try {
  const { zoom, phone } = await gameLayout(browser.context, sites[0].server.url);
  const measures = [
    ['floor', () => measureFloor(browser.context, sites[0].server.url, zoom)],
    ['floor+rows', () => measureFloor(browser.context, sites[0].server.url, zoom, '&rows')],
    ...(phone ? [['floor+phone', () => measureFloor(browser.context, sites[0].server.url, zoom, `&rows&phone=${encodeURIComponent(JSON.stringify(phone))}`)]] : []),
    ...sites.map((site) => [site.name, () => measurePage(browser.context, site.server.url)]),
  ];
  for (const [name] of measures) results[name] = [];
  // The machine's speed drifts within a run: each round starts one measurement
  // later than the round before, so that no site always comes first.
  for (let round = 0; round < rounds; ++round) {
    for (let i = 0; i < measures.length; ++i) {
      const [name, measure] = measures[(round + i) % measures.length];
      results[name][round] = await measure();
    }
  }
} finally {
  await browser.close();
  for (const server of servers) server.close();
}

const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
const floorRate = mean(results.floor.map((r) => r.rate));
const floorBusy = mean(results.floor.map((r) => r.busy));
console.log(`${rounds} rounds of ${seconds} s each${onPhone ? ', on a portrait phone' : ''}; speed 1: actions/s, speed 250: main thread busy`);
// Intervals: how many tick intervals each speed-1 figure rests on, a round.
console.log('name       speed 1 /s   of floor   intervals   speed 250 busy   of floor');
for (const [name, runs] of Object.entries(results)) {
  const rate = mean(runs.map((r) => r.rate));
  const busy = mean(runs.map((r) => r.busy));
  console.log(`${name.padEnd(10)} ${rate.toFixed(0).padStart(10)} ${(rate / floorRate).toFixed(2).padStart(10)}` +
    ` ${mean(runs.map((r) => r.intervals)).toFixed(0).padStart(11)}` +
    ` ${(busy * 100).toFixed(2).padStart(15)}% ${(busy / floorBusy).toFixed(2).padStart(10)}`);
}
// The spread from round to round, against the floor of the same round: a
// difference within it is noise.
for (const site of sites) {
  const ratios = (key) => results[site.name].map((run, round) => (run[key] / results.floor[round][key]).toFixed(2)).join(' ');
  console.log(`${site.name}, round by round, speed 1 of floor: ${ratios('rate')}; speed 250 busy of floor: ${ratios('busy')}`);
}
// What the floor pays to show a tick's values, bars and places as the window
// does, and each site against that fuller floor.
const ofFloor = (floorName, what) => {
  const floorRate = mean(results[floorName].map((r) => r.rate));
  console.log(`${floorName}: the floor with ${what}; speed 1 of it: ${sites.map((site) =>
    `${site.name} ${(mean(results[site.name].map((r) => r.rate)) / floorRate).toFixed(2)}`).join(', ')}`);
};
ofFloor('floor+rows', "the window's stat rows");
if (results['floor+phone']) ofFloor('floor+phone', "the stat rows, fighters and status line where the phone layout puts them");
