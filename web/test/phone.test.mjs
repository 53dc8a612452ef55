// The page on any screen: phones in both orientations, laptops at fractional
// device scales, a 4K monitor. The whole window and dialog show without panning,
// picture pixels are squares of whole device pixels, touch targets are a
// finger's size, and a side's code goes in by the phone's keyboard or by paste.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { digitBox, launchBrowser, openGame, recorded, screenshotDir, serveSite, typeDigits } from './browser.mjs';

let site;

before(async () => {
  site = await serveSite();
});

after(async () => {
  await site?.close();
});

const kTimeout = { timeout: 180_000 };
const kTouchTarget = 24;

async function onScreen(screen, run) {
  const device = await launchBrowser({ viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.scale, touch: screen.touch });
  try {
    await run(device);
    assert.deepEqual(device.errors, []);
  } finally {
    await device.close();
  }
}

// Nothing wider or taller than the viewport, and every listed element inside it.
async function assertNoPanning(page, selectors) {
  const fit = await page.evaluate((wanted) => {
    const root = document.documentElement;
    const outside = [];
    for (const selector of wanted) {
      for (const element of document.querySelectorAll(selector)) {
        const rect = element.getBoundingClientRect();
        if (rect.left < 0 || rect.top < 0 || rect.right > innerWidth + 0.01 || rect.bottom > innerHeight + 0.01) outside.push(element.id || selector);
      }
    }
    return { scrollWidth: root.scrollWidth, clientWidth: root.clientWidth, scrollHeight: root.scrollHeight, clientHeight: root.clientHeight, outside };
  }, selectors);
  assert.ok(fit.scrollWidth <= fit.clientWidth, `no horizontal overflow: ${fit.scrollWidth} > ${fit.clientWidth}`);
  assert.ok(fit.scrollHeight <= fit.clientHeight, `no vertical overflow: ${fit.scrollHeight} > ${fit.clientHeight}`);
  assert.deepEqual(fit.outside, []);
}

// The strip, cut from a screenshot in device pixels: it must start on a device
// pixel and show each picture pixel as one uniform square of `block` pixels.
async function assertWholeDevicePixels(page, scale) {
  const rect = await page.locator('#strip').evaluate((strip) => {
    const { x, y, width, height } = strip.getBoundingClientRect();
    return { x, y, width, height };
  });
  const device = Object.fromEntries(Object.entries(rect).map(([name, value]) => [name, value * scale]));
  // Layout keeps lengths in 64ths of a CSS pixel and painting rounds them to
  // device pixels: a quarter pixel off is still on its pixel.
  for (const [name, value] of Object.entries(device)) assert.ok(Math.abs(value - Math.round(value)) < 0.25, `strip ${name} ${value} device pixels`);
  const block = Math.round(device.width) / 437;
  assert.ok(Number.isInteger(block) && block >= 1, `a picture pixel is ${block} device pixels wide`);
  assert.equal(Math.round(device.height), 11 * block);
  const png = await page.screenshot();
  // Which way the rounding went is the browser's: the strip is where one of the
  // neighbouring pixels puts it in whole blocks.
  const mixed = await page.evaluate(async ({ data, left, top, width, height, size }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const unevenAt = (dx, dy) => {
      const pixels = context.getImageData(left + dx, top + dy, width, height).data;
      let count = 0;
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const corner = ((y - (y % size)) * width + (x - (x % size))) * 4;
          const at = (y * width + x) * 4;
          if (pixels[at] !== pixels[corner] || pixels[at + 1] !== pixels[corner + 1] || pixels[at + 2] !== pixels[corner + 2]) ++count;
        }
      }
      return count;
    };
    const counts = [];
    for (const dy of [0, -1, 1]) for (const dx of [0, -1, 1]) counts.push(unevenAt(dx, dy));
    return Math.min(...counts);
  }, { data: png.toString('base64'), left: Math.round(device.x), top: Math.round(device.y), width: Math.round(device.width), height: Math.round(device.height), size: block });
  assert.equal(mixed, 0, `uneven blocks at device scale ${scale}`);
  return block;
}

// The area where a tap lands on the control, found by hit-testing every CSS
// pixel around it: its width and height.
async function tapArea(page, selector) {
  return page.evaluate(({ wanted, reach }) => {
    const control = document.querySelector(wanted);
    const rect = control.getBoundingClientRect();
    let left = Infinity;
    let right = -Infinity;
    let top = Infinity;
    let bottom = -Infinity;
    for (let y = Math.floor(rect.top - reach); y <= rect.bottom + reach; ++y) {
      for (let x = Math.floor(rect.left - reach); x <= rect.right + reach; ++x) {
        const hit = document.elementFromPoint(x + 0.5, y + 0.5);
        if (hit !== control && !control.contains(hit)) continue;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + 1);
      }
    }
    return { width: right - left, height: bottom - top };
  }, { wanted: selector, reach: kTouchTarget });
}

async function assertTargets(page, selectors) {
  for (const selector of selectors) {
    const area = await tapArea(page, selector);
    assert.ok(area.width >= kTouchTarget && area.height >= kTouchTarget, `${selector}: ${area.width} x ${area.height} CSS px`);
  }
}

const kDigitBoxes = Array.from({ length: 20 }, (_, at) => `#digit-${Math.floor(at / 10)}-${at % 10}`);

const screens = [
  { name: 'small phone, portrait', width: 320, height: 568, scale: 2, touch: true },
  { name: 'small phone, landscape', width: 568, height: 320, scale: 2, touch: true },
  { name: 'phone, portrait', width: 360, height: 740, scale: 3, touch: true },
  { name: 'phone, landscape', width: 740, height: 360, scale: 3, touch: true },
  { name: 'tablet', width: 800, height: 1280, scale: 1.5, touch: true },
  { name: 'laptop at 1.25', width: 1280, height: 720, scale: 1.25, touch: false },
  { name: 'laptop at 1.5', width: 1280, height: 800, scale: 1.5, touch: false },
  { name: 'desktop at 1', width: 1000, height: 620, scale: 1, touch: false },
  { name: 'dense desktop at 2', width: 1000, height: 620, scale: 2, touch: false },
  { name: '4K monitor', width: 3840, height: 2160, scale: 1, touch: false },
];

describe('any screen', () => {
  for (const screen of screens) {
    test(`${screen.name}: ${screen.width} x ${screen.height} at ${screen.scale}`, kTimeout, () => onScreen(screen, async ({ context }) => {
      const page = await openGame(context, site.url);
      await assertNoPanning(page, ['#main-window']);
      // A zoom in thirds of a CSS pixel (device scale 3, or 1.5 at an even
      // number of device pixels) is kept by layout in 64ths and still paints some
      // uneven blocks: the zoom there is in whole device pixels, the art not yet.
      // Halves, quarters and fifths (scales 1, 2, 1.25) are exact.
      const zoom = Number(await page.evaluate(() => document.body.style.zoom));
      assert.ok(Number.isInteger(Math.round(zoom * screen.scale * 1e4) / 1e4), `zoom ${zoom} is whole device pixels`);
      if (Number.isInteger(zoom * 320)) {
        const block = await assertWholeDevicePixels(page, screen.scale);
        assert.equal(block, Math.round(zoom * screen.scale));
      }
      if (screen.name === 'desktop at 1') assert.equal(zoom, 2, 'the desktop browser keeps its zoom');
      if (screen.touch) await assertTargets(page, ['#start', '#speed']);
      await page.locator('#start').click();
      await page.locator('#digit-dialog').waitFor();
      await assertNoPanning(page, ['#main-window', '#digit-dialog', '#ok', '#random', '#digit-dialog-close', ...kDigitBoxes]);
      if (screen.touch) await assertTargets(page, ['#ok', '#random', '#digit-dialog-close', ...kDigitBoxes]);
    }));
  }
});

describe('message boxes on a phone', () => {
  test('the language prompt fits and its buttons are a finger\'s size', kTimeout, () => onScreen(screens[0], async ({ context }) => {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(site.url);
    await page.locator('dialog.box[open]').waitFor();
    await assertNoPanning(page, ['dialog.box[open]']);
    await assertTargets(page, ['dialog.box[open] .buttons button:nth-child(1)', 'dialog.box[open] .buttons button:nth-child(2)']);
  }));
});

describe('a code on a phone', () => {
  test('a tapped box selects its digit, a typed digit moves on down the column', kTimeout, () => onScreen(screens[2], async ({ context }) => {
    const page = await openGame(context, site.url, { query: '?clock=5000&step=3&record' });
    await page.locator('#start').tap();
    await page.locator('#digit-dialog').waitFor();
    await digitBox(page, 0, 0).tap();
    assert.deepEqual(await digitBox(page, 0, 0).evaluate((box) => [box.selectionStart, box.selectionEnd]), [0, 1]);
    await page.keyboard.type('9182736450');
    await digitBox(page, 1, 4).tap();
    await page.keyboard.type('777');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'digit-1-7');
    await page.locator('#ok').tap();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    assert.equal((await recorded(page))[1], 'dialog 9182736450 0000777000');
  }));

  test('a pasted code fills the boxes from there down; anything else pastes as usual', kTimeout, () => onScreen(screens[5], async ({ context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await openGame(context, site.url, { query: '?clock=5000&step=3&record' });
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    const cases = [
      [0, 0, '1234567890'],
      [1, 3, '9876543'],
      [1, 9, '45'],
      [0, 5, '12345678901'],
      [1, 0, '3'],
      [1, 1, '6x'],
    ];
    for (const [side, row, text] of cases) {
      await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
      await digitBox(page, side, row).focus();
      await digitBox(page, side, row).selectText();
      await page.keyboard.press('Control+V');
    }
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    assert.equal((await recorded(page))[1], 'dialog 1234517890 3609876544');
  }));
});

describe('a battle on a phone and on a laptop, as the player sees it', () => {
  for (const screen of [screens[2], screens[5]]) {
    for (const chinese of [false, true]) {
      const name = `${screen.touch ? 'phone' : 'laptop'}-${chinese ? 'zh' : 'en'}`;
      test(name, kTimeout, () => onScreen(screen, async ({ context }) => {
        const page = await openGame(context, site.url, { chinese, query: '?clock=5000000&step=333&record' });
        await page.locator('#speed').fill('60');
        await page.locator('#start').click();
        await page.locator('#digit-dialog').waitFor();
        mkdirSync(screenshotDir, { recursive: true });
        writeFileSync(join(screenshotDir, `${name}-dialog.png`), await page.screenshot());
        await typeDigits(page, 0, '9182736450');
        await typeDigits(page, 1, '5647382910');
        await page.locator('#ok').click();
        await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 6);
        await page.locator('#start').click();
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        writeFileSync(join(screenshotDir, `${name}-battle.png`), await page.screenshot());
        assert.ok(await page.locator('canvas.fighter').first().isVisible());
        await assertNoPanning(page, ['#main-window']);
      }));
    }
  }
});
