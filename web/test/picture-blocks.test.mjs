// Every picture of the main window is drawn in whole device pixels at the
// device scales of common laptops and phones: each one alone over a flat
// backdrop, every picture pixel one uniform square of device pixels starting on
// one. In the window's own layout on a laptop, and laid out for a phone held
// upright and turned.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { launchBrowser, openGame, playFewActions } from './browser.mjs';
import { picturesAlone } from './pixels.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();
const kTimeout = { timeout: 180_000 };
const kScales = [1, 1.25, 1.5, 1.75, 2, 2.625, 3];

// Each picture whole, and the strip, both fighters and some bars among them.
async function assertEachPictureWhole(page, scale, layout) {
  const pictures = await picturesAlone(page, scale);
  const ids = pictures.map(({ id }) => id);
  assert.ok(ids.includes('strip') && ids.includes('fighter-0') && ids.includes('fighter-1') && ids.some((id) => id.startsWith('bar')), `${layout}: ${ids.join(' ')}`);
  for (const { id, block, tall, off, uneven, first } of pictures) {
    const where = `${layout} at device scale ${scale}, ${id}`;
    assert.ok(off < 0.25, `${where}: an edge ${off} device pixels off one`);
    assert.ok(Number.isInteger(block) && block >= 1, `${where}: a picture pixel ${block} device pixels wide`);
    assert.equal(tall, block, `${where}: as tall as wide`);
    assert.equal(uneven, 0, `${where}: uneven blocks, first at ${JSON.stringify(first)}`);
  }
}

// From the main window: a battle stopped after a few actions, its pictures painted.
async function battleStopped(page) {
  await page.locator('#speed').fill('60');
  await page.locator('#start').click();
  await page.locator('#digit-dialog').waitFor();
  await playFewActions(page, '9876543210', '0000000000');
}

const painted = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

describe('every picture in whole device pixels', () => {
  for (const scale of kScales) {
    test(`a laptop at device scale ${scale}`, kTimeout, async () => {
      const laptop = await launchBrowser({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: scale, nativeScale: true });
      try {
        const page = await openGame(laptop.context, site.url, { query: '?clock=1000&step=7&record' });
        await battleStopped(page);
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains('phone')), false);
        await assertEachPictureWhole(page, scale, 'the window');
        assert.deepEqual(laptop.errors, []);
      } finally {
        await laptop.close();
      }
    });

    test(`a phone upright and turned at device scale ${scale}`, kTimeout, async () => {
      const phone = await launchBrowser({ viewport: { width: 360, height: 740 }, deviceScaleFactor: scale, touch: true, nativeScale: true });
      try {
        const page = await openGame(phone.context, site.url, { query: '?clock=1000&step=7&record' });
        await battleStopped(page);
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains('phone')), true);
        await assertEachPictureWhole(page, scale, 'upright');
        await page.setViewportSize({ width: 740, height: 360 });
        await page.waitForFunction(() => document.documentElement.classList.contains('wide'));
        await painted(page);
        await assertEachPictureWhole(page, scale, 'turned');
        assert.deepEqual(phone.errors, []);
      } finally {
        await phone.close();
      }
    });
  }
});
