// Where the page's main thread spends a battle: a Chromium performance trace
// (the DevTools timeline categories) of one battle of 94 actions, from OK to the
// result box, at speed 1, or of its first four seconds at another speed, summed
// by kind of work, and the time the other threads (raster, compositor, display)
// were busy meanwhile. With "floor" after the speed, the floor page (floor.html)
// with the window's stat rows instead, for as long. With "phone", on a portrait
// phone (360 x 740 at device scale 3, touch), where the game is laid out for the
// phone and the floor puts its rows where the phone layout does. Writes the
// trace for DevTools as profile.json beside the screenshots.
//
//   node web/bench/profile.mjs [speed, default 1] [floor] [phone]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openGame, phoneScreen, screenshotDir, serveSite, typeDigits } from '../test/browser.mjs';
import { gameLayout } from './game-layout.mjs';

// The timeline's events, grouped as DevTools groups them.
const speed = process.argv[2] ?? '1';
const floor = process.argv.slice(3).includes('floor');
const onPhone = process.argv.slice(3).includes('phone');
const floorHtml = readFileSync(join(fileURLToPath(import.meta.url), '../floor.html'));

const kinds = {
  script: ['FunctionCall', 'EvaluateScript', 'v8.compile', 'v8.compileModule', 'RunMicrotasks', 'TimerFire', 'EventDispatch',
    'FireAnimationFrame', 'v8.evaluateModule', 'V8.DeserializeContext'],
  style: ['UpdateLayoutTree', 'RecalculateStyles', 'ParseAuthorStyleSheet'],
  layout: ['Layout', 'UpdateLayerTree', 'PrePaint', 'HitTest'],
  paint: ['Paint', 'PaintImage', 'Layerize', 'CompositeLayers', 'Commit', 'RasterTask', 'Decode Image'],
};

const site = await serveSite();
// With no service worker, as in tick-rate.mjs: the floor page is put in by routing,
// which a service worker would pass by.
const browser = await launchBrowser({ serviceWorkers: 'block', ...(onPhone ? { ...phoneScreen, nativeScale: true } : {}) });
try {
  let page;
  if (floor) {
    await browser.context.route('**/floor.html*', (route) => route.fulfill({ body: floorHtml, contentType: 'text/html' }));
    // At the zoom the page takes in the same window; on a phone, with its
    // rows where the game's phone layout puts them.
    const { zoom, phone } = await gameLayout(browser.context, site.url);
    page = await browser.context.newPage();
    await page.goto(`${site.url}floor.html?zoom=${zoom}&rows${phone ? `&phone=${encodeURIComponent(JSON.stringify(phone))}` : ''}`);
    // The page's own loading settles first.
    await page.waitForTimeout(1000);
  } else {
    page = await openGame(browser.context, site.url, { query: '?clock=1000&step=7' });
    await page.locator('#speed').fill(speed);
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, '9876543210');
    await typeDigits(page, 1, '0000000000');
  }
  const session = await browser.context.newCDPSession(page);
  const events = [];
  session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
  await session.send('Tracing.start', {
    transferMode: 'ReportEvents',
    traceConfig: { includedCategories: ['devtools.timeline', 'disable-by-default-devtools.timeline', 'v8.execute', 'toplevel'] },
  });
  if (floor) {
    await page.evaluate((interval) => window.floor.start(interval), Number(speed));
    // As long as the page's battle of 94 actions at speed 1 lasts.
    await page.waitForTimeout(speed === '1' ? 400 : 4000);
  } else {
    await page.locator('#ok').click();
    if (speed === '1') {
      await page.locator('dialog.box[open]').waitFor();
    } else {
      await page.waitForTimeout(4000);
    }
  }
  await session.send('Tracing.end');
  await complete;
  mkdirSync(screenshotDir, { recursive: true });
  writeFileSync(join(screenshotDir, 'profile.json'), JSON.stringify({ traceEvents: events }));

  // The renderer's main thread: the thread that ran the page's frames.
  const names = events.filter((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain');
  const main = new Set(names.map((event) => `${event.pid}:${event.tid}`));
  const onMain = events.filter((event) => main.has(`${event.pid}:${event.tid}`) && event.ph === 'X');
  const tasks = onMain.filter((event) => event.name === 'RunTask' || event.name === 'ThreadControllerImpl::RunTask');
  const start = Math.min(...tasks.map((event) => event.ts));
  const end = Math.max(...tasks.map((event) => event.ts + event.dur));
  const busy = tasks.reduce((sum, event) => sum + event.dur, 0);
  const frames = tasks.filter((event) => event.args?.src_func === 'ScheduledActionSendBeginMainFrame');
  const frameTime = frames.reduce((sum, event) => sum + event.dur, 0);
  console.log(`main thread busy ${((busy / (end - start)) * 100).toFixed(1)}% of ${((end - start) / 1000).toFixed(0)} ms`);
  // Self time of each kind: an event's duration less that of the events inside it.
  const byName = new Map();
  const sorted = onMain.slice().sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const stack = [];
  for (const event of sorted) {
    while (stack.length > 0 && stack.at(-1).ts + stack.at(-1).dur <= event.ts) stack.pop();
    if (stack.length > 0) stack.at(-1).self -= event.dur;
    const entry = { ...event, self: event.dur };
    stack.push(entry);
    event.entry = entry;
  }
  for (const event of sorted) byName.set(event.name, (byName.get(event.name) ?? 0) + event.entry.self);
  const total = [...byName.values()].reduce((a, b) => a + b, 0);
  for (const [kind, members] of Object.entries(kinds)) {
    const time = members.reduce((sum, name) => sum + (byName.get(name) ?? 0), 0);
    console.log(`${kind.padEnd(8)} ${(time / 1000).toFixed(0).padStart(6)} ms  ${((time / total) * 100).toFixed(1).padStart(5)}%`);
  }
  console.log(`frames: ${frames.length}, ${(frameTime / 1000).toFixed(0)} ms, ${(frameTime / 1000 / frames.length).toFixed(2)} ms each`);
  // The other threads' busy time: their events' spans, nested ones counted once.
  const threadNames = new Map(events.filter((event) => event.name === 'thread_name').map((event) => [`${event.pid}:${event.tid}`, event.args.name]));
  const spans = new Map();
  for (const event of events) {
    const thread = `${event.pid}:${event.tid}`;
    if (event.ph !== 'X' || main.has(thread) || event.ts < start || event.ts > end) continue;
    const name = (threadNames.get(thread) ?? 'other').replace(/\d+$/, '');
    if (!spans.has(name)) spans.set(name, []);
    spans.get(name).push([event.ts, event.ts + event.dur]);
  }
  for (const [name, list] of [...spans.entries()].sort()) {
    list.sort((a, b) => a[0] - b[0]);
    let covered = 0;
    let reach = -Infinity;
    for (const [from, to] of list) {
      if (to > reach) covered += to - Math.max(from, reach);
      reach = Math.max(reach, to);
    }
    if (covered >= 1000) console.log(`${name.padEnd(24)} ${(covered / 1000).toFixed(0).padStart(6)} ms`);
  }
  console.log('largest self times:');
  for (const [name, time] of [...byName.entries()].sort((a, b) => b[1] - a[1]).slice(0, 12)) {
    console.log(`  ${name.padEnd(40)} ${(time / 1000).toFixed(1).padStart(8)} ms`);
  }
} finally {
  await browser.close();
  site.close();
}
