// How the game reads and plays on portrait phones: for each screen, the
// smallest text of the main window, the share of the screen it uses, and the
// smallest drawn and smallest reachable control, mid-battle, in Debian's
// Chromium at the phone's own device scale, with touch. Screenshots of each go
// to build/wasm/web/screenshots.
//
//   node web/bench/phone-fit.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launchBrowser, openGame, screenshotDir, serveSite, typeDigits } from '../test/browser.mjs';
import { mainWindowSizes, tapArea } from '../test/screen.mjs';

const kScreens = [
  { width: 320, height: 568, scale: 2 },
  { width: 360, height: 740, scale: 3 },
  { width: 412, height: 915, scale: 2.625 },
];
const kControls = ['#start', '#speed', '#speed-up', '#speed-down'];

const site = await serveSite();
mkdirSync(screenshotDir, { recursive: true });
console.log('screen            smallest text (CSS px)   screen used   smallest drawn (CSS px)        smallest reach (square)');
try {
  for (const screen of kScreens) {
    const device = await launchBrowser({ viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.scale, touch: true, nativeScale: true });
    try {
      const page = await openGame(device.context, site.url, { query: '?clock=1000&step=7&record' });
      await page.locator('#speed').fill('120');
      await page.locator('#start').click();
      await page.locator('#digit-dialog').waitFor();
      await typeDigits(page, 0, '9876543210');
      await typeDigits(page, 1, '0000000000');
      await page.locator('#ok').click();
      await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 6);
      await page.locator('#start').click();
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const sizes = await mainWindowSizes(page, kControls);
      const drawn = Object.entries(sizes.drawn).map(([selector, { width, height }]) => ({ selector, side: Math.min(width, height), width, height }))
        .reduce((a, b) => (b.side < a.side ? b : a));
      const reaches = [];
      for (const selector of kControls) reaches.push({ selector, ...(await tapArea(page, selector, 48)) });
      const reach = reaches.reduce((a, b) => (b.square < a.square ? b : a));
      const name = `${screen.width}x${screen.height}@${screen.scale}`;
      console.log(`${name.padEnd(17)} ` + `${sizes.smallestText.toFixed(1)} ${sizes.smallestAt}`.padEnd(24) + ` ${(sizes.share * 100).toFixed(0).padStart(9)}%   ` +
        `${drawn.selector} ${drawn.width.toFixed(1)} x ${drawn.height.toFixed(1)}`.padEnd(31) + `${reach.selector} ${reach.square}`);
      writeFileSync(join(screenshotDir, `fit-${name}.png`), await page.screenshot());
    } finally {
      await device.close();
    }
  }
} finally {
  await site.close();
}
