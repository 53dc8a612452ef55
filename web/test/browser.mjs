// Shared by the page's tests: the built site served on loopback, Debian's
// Chromium driven headless by Playwright, and the player's moves on the page.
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

// Python's static server on a free loopback port, serving the built site or another folder.
export async function serveSite(directory = siteDir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', directory], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const port = await new Promise((ok, fail) => {
    server.stdout.on('data', (data) => {
      const match = /port (\d+)/.exec(String(data));
      if (match) ok(match[1]);
    });
    server.on('exit', (code) => fail(new Error(`http.server exited with ${code}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, close: () => server.kill() };
}

// A fresh profile every time; no network but loopback is ever needed.
export async function launchBrowser({ deviceScaleFactor = 1 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'valdrim-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    viewport: { width: 1000, height: 620 },
    deviceScaleFactor,
  });
  const errors = [];
  context.on('weberror', (error) => errors.push(error.error().message));
  return {
    context,
    errors,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and answers the language prompt and the help message.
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
