// The page kept by its service worker: after one visit a whole battle plays with
// the server gone, and a new build replaces the old one whole.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';

import { packSite } from '../pack/pack-site.mjs';
import { answerBox, launchBrowser, openGame, recorded, serveSite, simulatedTrace, siteDir, typeDigits, untilDialog } from './browser.mjs';

const kTimeout = { timeout: 180_000 };
const partsDir = join(dirname(siteDir), 'parts');
const pageDataProgram = join(dirname(siteDir), 'valdrim-page-data.js');

let folder;

before(() => {
  folder = mkdtempSync(join(tmpdir(), 'valdrim-site-'));
});

after(() => {
  rmSync(folder, { recursive: true, force: true });
});

// The build's folder named in the served index.html.
function buildOf(dir) {
  return /src="([0-9a-f]{12})\/page\.js"/.exec(readFileSync(join(dir, 'index.html'), 'utf8'))[1];
}

function serveCopyOf(dir, port) {
  rmSync(folder, { recursive: true, force: true });
  cpSync(dir, folder, { recursive: true });
  return serveSite({ dir: folder, port });
}

// Waits until the page's worker is settled on this build, the only one cached.
async function keptBy(page, build) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  for (;;) {
    const settled = await page.evaluate(async (name) => {
      const registration = await navigator.serviceWorker.getRegistration();
      return navigator.serviceWorker.controller !== null && registration.installing === null && registration.waiting === null
        && registration.active.state === 'activated' && JSON.stringify(await caches.keys()) === JSON.stringify([name]);
    }, `valdrim-${build}`);
    if (settled) return;
    await page.waitForTimeout(50);
  }
}

// What the page loaded: its own address and every file after it.
function loadedFiles(page) {
  return page.evaluate(() => performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname));
}

test('after one visit, a whole battle plays with the server gone', kTimeout, async () => {
  const build = buildOf(siteDir);
  let server = await serveCopyOf(siteDir, 0);
  const browser = await launchBrowser();
  try {
    const first = await openGame(browser.context, server.url);
    await keptBy(first, build);
    await first.close();
    await server.close();
    server = null;

    const run = { battles: 1, clock: 1000, step: 7, chinese: false, digits: ['0123456789', '9876543210'] };
    const expected = simulatedTrace(run);
    const page = await openGame(browser.context, `http://127.0.0.1:${new URL(first.url()).port}/`, { query: `?clock=${run.clock}&step=${run.step}&record` });
    await page.locator('#speed').fill('1');
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, run.digits[0]);
    await typeDigits(page, 1, run.digits[1]);
    await page.locator('#ok').click();
    // The battle ends in its message boxes and the dialog for the loser's digits.
    await untilDialog(page);
    // Recorded up to the showing of the dialog that waits for the loser's digits.
    const actual = await recorded(page);
    assert.ok(actual.length > 100, `${actual.length} display calls`);
    assert.ok(actual.some((line) => line.startsWith('box ')), 'the battle ended in its message box');
    assert.deepEqual(actual, expected.slice(0, actual.length));
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
    await server?.close();
  }
});

test('a new build replaces the old one whole, never mixing their files', kTimeout, async () => {
  const oldBuild = buildOf(siteDir);
  const next = mkdtempSync(join(tmpdir(), 'valdrim-next-'));
  const nextParts = join(next, 'parts');
  cpSync(partsDir, nextParts, { recursive: true });
  writeFileSync(join(nextParts, 'style.css'), `${readFileSync(join(nextParts, 'style.css'), 'utf8')}\n/* the next build */\n`);
  const { folder: newBuild } = packSite(nextParts, join(next, 'site'), pageDataProgram);
  assert.notEqual(newBuild, oldBuild);

  let server = await serveCopyOf(siteDir, 0);
  const { port } = server;
  const browser = await launchBrowser();
  try {
    const page = await openGame(browser.context, server.url);
    await keptBy(page, oldBuild);
    await server.close();
    server = await serveCopyOf(join(next, 'site'), port);

    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await keptBy(page, newBuild);
    await page.reload();
    await answerBox(page, 'No');
    await answerBox(page, 'OK');
    await page.locator('#main-window').waitFor();
    const files = await loadedFiles(page);
    assert.ok(files.some((file) => file === `/${newBuild}/valdrim.wasm`), files.join(' '));
    assert.deepEqual(files.filter((file) => file.split('/').length > 2 && !file.startsWith(`/${newBuild}/`)), []);
    assert.ok(await page.evaluate(() => document.querySelector('style').textContent.includes('/* the next build */')), "the new build's style");
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
    await server?.close();
    rmSync(next, { recursive: true, force: true });
  }
});
