// Shared by the page's tests: the built site served on loopback, Debian's
// Chromium driven headless by Playwright, and the player's moves on the page.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const root = resolve(fileURLToPath(import.meta.url), '../../..');
export const siteDir = process.env.VALDRIM_SITE ?? join(root, 'build/wasm/web/site');
export const simulator = process.env.VALDRIM_SIM ?? join(root, 'build/debug/sim/valdrim-sim');
export const screenshotDir = process.env.VALDRIM_SCREENSHOTS ?? join(root, 'build/wasm/web/screenshots');

// Python's static server on loopback: a free port unless given one, the built
// site unless given another folder.
export async function serveSite({ dir = siteDir, port: wanted = 0 } = {}) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(wanted), '--bind', '127.0.0.1', '--directory', dir], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const port = await new Promise((ok, fail) => {
    server.stdout.on('data', (data) => {
      const match = /port (\d+)/.exec(String(data));
      if (match) ok(match[1]);
    });
    server.on('exit', (code) => fail(new Error(`http.server exited with ${code}`)));
  });
  const exited = new Promise((done) => server.on('exit', done));
  return {
    url: `http://127.0.0.1:${port}/`,
    port: Number(port),
    close: async () => {
      server.kill();
      await exited;
    },
  };
}

// A fresh profile every time (a context of its own: its own storage, cache,
// service workers and permissions); no network but loopback is ever needed. A
// phone is a small viewport with touch. The device scale is emulated, which lays
// the page out in CSS pixels and scales the result, every edge on a whole CSS
// pixel; with `nativeScale` it is the browser's own, laid out in device pixels as
// on a phone or a laptop set to 1.25 or 1.5. The contexts of one test file share
// one browser per command line (starting Chromium takes longer than most tests),
// which closes a moment after its last context; `ownBrowser` starts one for this
// context alone, in a new profile folder, as a first visit in a cold browser.
export async function launchBrowser({ deviceScaleFactor = 1, viewport = { width: 1000, height: 620 }, touch = false, serviceWorkers = 'allow', nativeScale = false, javaScript = true, ownBrowser = false } = {}) {
  const args = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', ...(nativeScale ? [`--force-device-scale-factor=${deviceScaleFactor}`] : [])];
  const options = { viewport, deviceScaleFactor, hasTouch: touch, isMobile: touch, serviceWorkers, javaScriptEnabled: javaScript };
  let context;
  let done;
  if (ownBrowser) {
    const profile = mkdtempSync(join(tmpdir(), 'valdrim-chromium-'));
    context = await chromium.launchPersistentContext(profile, { executablePath, headless: true, args, ...options });
    done = () => rmSync(profile, { recursive: true, force: true });
  } else {
    const shared = await sharedBrowser(args);
    context = await shared.browser.newContext(options);
    done = shared.release;
  }
  const errors = [];
  context.on('weberror', (error) => errors.push(error.error().message));
  return {
    context,
    errors,
    close: async () => {
      await context.close();
      await done();
    },
  };
}

const executablePath = '/usr/bin/chromium';
// Running browsers by command line, each with how many contexts use it and the
// closing it has been given, should none come back for it.
const browsers = new Map();
const kIdleBeforeClosing = 1000;

async function sharedBrowser(args) {
  const key = args.join(' ');
  if (!browsers.has(key)) {
    browsers.set(key, { users: 0, closing: null, browser: chromium.launch({ executablePath, headless: true, args }) });
  }
  const entry = browsers.get(key);
  ++entry.users;
  clearTimeout(entry.closing);
  const browser = await entry.browser;
  return {
    browser,
    release: async () => {
      if (--entry.users > 0) return;
      entry.closing = setTimeout(() => {
        browsers.delete(key);
        browser.close();
      }, kIdleBeforeClosing);
    },
  };
}

// Opens the page and answers the language prompt and the help message.
// The laptop and the phone the keeping and sharing tests look at.
export const laptopScreen = { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1.25 };
export const phoneScreen = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, touch: true };

// Runs run(context) in a browser of its own that may use the clipboard, and
// fails if the page reported an error meanwhile.
export async function withClipboardBrowser(options, run) {
  const browser = await launchBrowser(options);
  try {
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await run(browser.context);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
}

export async function openGame(context, url, { chinese = false, query = '' } = {}) {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url + query);
  await answerBox(page, chinese ? 'Yes' : 'No');
  await answerBox(page, 'OK');
  await page.locator('#main-window').waitFor({ state: 'visible' });
  return page;
}

// Presses a button of the topmost message box.
export async function answerBox(page, button) {
  const box = page.locator('dialog.box[open]').last();
  await box.getByRole('button', { name: button, exact: true }).click();
}

export function digitBox(page, side, row) {
  return page.locator('#digit-dialog input.digit').nth(side * 10 + row);
}

export async function typeDigits(page, side, digits) {
  for (let row = 0; row < 10; ++row) await digitBox(page, side, row).fill(digits[row]);
}

export function recorded(page) {
  return page.evaluate(() => window.valdrim.recorded.slice());
}

// What valdrim-sim --trace prints for the same run.
export function simulatedTrace({ battles, clock, step, chinese, digits }) {
  const output = execFileSync(simulator, ['--trace', '--battles', String(battles), '--clock', String(clock),
    '--clock-step', String(step), '--lang', chinese ? 'zh' : 'en', ...digits], { encoding: 'utf8' });
  return output.split('\n').filter((line) => line !== '');
}

// Holds every request page makes for the files matching pattern until the
// returned function is called: a file still on its way.
export async function holdFile(page, pattern) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route(pattern, async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

// From the open digit dialog: a battle of these two codes, stopped after a few
// actions, with what they showed painted.
export async function playFewActions(page, one, two) {
  await typeDigits(page, 0, one);
  await typeDigits(page, 1, two);
  await page.locator('#ok').click();
  await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 6);
  await page.locator('#start').click();
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// Answers every message box with OK until the digit dialog is open.
export async function untilDialog(page) {
  for (;;) {
    await page.waitForFunction(() => document.querySelector('#digit-dialog[open], dialog.box[open]') !== null, null, { timeout: 120_000 });
    if (await page.locator('#digit-dialog[open]').count() > 0) return;
    await answerBox(page, 'OK');
  }
}

// Plays whole battles as DialogPlayer does for the windows: the first showing
// takes both columns, each later one the loser's, the only column enabled.
export async function playBattles(page, { battles, digits }) {
  let showings = 0;
  let next = 2;
  while (showings <= battles) {
    await page.waitForFunction(() => document.querySelector('#digit-dialog[open], dialog.box[open]') !== null, null, { timeout: 120_000 });
    if (await page.locator('dialog.box[open]').count() > 0) {
      await answerBox(page, 'OK');
      continue;
    }
    ++showings;
    if (showings === 1) {
      await typeDigits(page, 0, digits[0]);
      await typeDigits(page, 1, digits[1]);
    } else {
      const enabled = [await digitBox(page, 0, 0).isEnabled(), await digitBox(page, 1, 0).isEnabled()];
      assert.equal(enabled.filter(Boolean).length, 1, 'the winner\'s column is greyed');
      await typeDigits(page, enabled[0] ? 0 : 1, digits[next++ % digits.length]);
    }
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
  }
}
