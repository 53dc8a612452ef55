// The page on any screen: phones in both orientations, tablets, laptops at
// fractional device scales, a 4K monitor. The whole window and dialog show
// without panning, picture pixels are squares of whole device pixels, touch
// targets are a finger's size, and a side's code goes in by the phone's
// keyboard or by paste.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { answerBox, digitBox, holdFile, launchBrowser, openGame, playBattles, playFewActions, recorded, screenshotDir, serveSite, simulatedTrace, typeDigits, untilDialog } from './browser.mjs';
import { assertWholePictures, unevenBlocks } from './pixels.mjs';
import { mainWindowSizes, tapArea } from './screen.mjs';

let site;

before(async () => {
  site = await serveSite();
});

after(async () => {
  await site?.close();
});

const kTimeout = { timeout: 180_000 };
// A finger's target on a touch screen, and the least a mouse gets where the
// window is laid out for a narrow desktop window, in CSS pixels.
const kTouchTarget = 44;
const kPointerTarget = 24;

// The browser's own device scale, as on the device: emulated, it would lay the
// page out in CSS pixels and round every edge to one, never where a phone puts it.
async function onScreen(screen, run) {
  const device = await launchBrowser({ viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.scale, touch: screen.touch, nativeScale: true });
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
    // innerWidth and innerHeight are whole CSS pixels; at some device scales
    // the viewport is a fraction wider or taller.
    const width = Math.max(innerWidth, visualViewport.width);
    const height = Math.max(innerHeight, visualViewport.height);
    const outside = [];
    for (const selector of wanted) {
      for (const element of document.querySelectorAll(selector)) {
        const rect = element.getBoundingClientRect();
        if (rect.left < 0 || rect.top < 0 || rect.right > width + 0.01 || rect.bottom > height + 0.01) outside.push(element.id || selector);
      }
    }
    return { scrollWidth: root.scrollWidth, clientWidth: root.clientWidth, scrollHeight: root.scrollHeight, clientHeight: root.clientHeight, outside };
  }, selectors);
  assert.ok(fit.scrollWidth <= fit.clientWidth, `no horizontal overflow: ${fit.scrollWidth} > ${fit.clientWidth}`);
  assert.ok(fit.scrollHeight <= fit.clientHeight, `no vertical overflow: ${fit.scrollHeight} > ${fit.clientHeight}`);
  assert.deepEqual(fit.outside, []);
}

// The main window's client area in a battle, cut from a screenshot in device
// pixels with its text and controls hidden, so that only the pictures show:
// the fighters, the strip and the stat bars. It must start on a device pixel
// and show each window pixel as one uniform square of `block` device pixels.
async function assertWholeDevicePixels(page, scale) {
  const shown = await page.evaluate(() => ({
    fighters: [...document.querySelectorAll('canvas.fighter')].filter((canvas) => !canvas.hidden).length,
    bars: [...document.querySelectorAll('.bar')].filter((bar) => bar.offsetWidth > 0).length,
  }));
  assert.equal(shown.fighters, 2, 'both fighters show');
  assert.ok(shown.bars > 0, 'the stat bars show');
  const hidden = await page.addStyleTag({ content: '#main-client > :not(canvas, .bar) { visibility: hidden; }' });
  const rect = await page.locator('#main-client').evaluate((client) => {
    const { x, y, width, height } = client.getBoundingClientRect();
    return { x, y, width, height };
  });
  const device = Object.fromEntries(Object.entries(rect).map(([name, value]) => [name, value * scale]));
  // Layout keeps lengths in 64ths of a CSS pixel and painting rounds them to
  // device pixels: a quarter pixel off is still on its pixel.
  for (const [name, value] of Object.entries(device)) assert.ok(Math.abs(value - Math.round(value)) < 0.25, `client area ${name} ${value} device pixels`);
  const block = Math.round(device.width) / 440;
  assert.ok(Number.isInteger(block) && block >= 1, `a window pixel is ${block} device pixels wide`);
  assert.equal(Math.round(device.height), 233 * block);
  const png = await page.screenshot();
  await hidden.evaluate((style) => style.remove());
  // Which way the rounding went is the browser's: the area is where one of the
  // neighbouring pixels puts it in whole blocks.
  const [left, top, width, height] = [device.x, device.y, device.width, device.height].map(Math.round);
  const regions = [];
  for (const dy of [0, -1, 1]) for (const dx of [0, -1, 1]) regions.push({ x: left + dx, y: top + dy, width, height, block });
  const uneven = (await unevenBlocks(page, png, regions)).reduce((a, b) => (b.count < a.count ? b : a));
  assert.equal(uneven.count, 0, `uneven blocks at device scale ${scale}, first at ${JSON.stringify(uneven.first)} (device pixels in the client area)`);
  return block;
}

async function assertTargets(page, selectors) {
  for (const selector of selectors) {
    const area = await tapArea(page, selector, 2 * kTouchTarget);
    assert.ok(area.square >= kTouchTarget, `${selector}: ${area.width} x ${area.height} CSS px, a square of ${area.square} inside`);
  }
}

const kDigitBoxes = Array.from({ length: 20 }, (_, at) => `#digit-${Math.floor(at / 10)}-${at % 10}`);

// On touch screens, and where the window's text would be under 14 CSS pixels
// at its whole-pixel zoom, the window is laid out for the screen.
const screens = [
  { name: 'small phone, portrait', width: 320, height: 568, scale: 2, touch: true, phone: true },
  { name: 'small phone, landscape', width: 568, height: 320, scale: 2, touch: true, phone: true },
  { name: 'phone, portrait', width: 360, height: 740, scale: 3, touch: true, phone: true },
  { name: 'phone, landscape', width: 740, height: 360, scale: 3, touch: true, phone: true },
  { name: 'large phone, landscape', width: 915, height: 412, scale: 2.625, touch: true, phone: true },
  { name: 'tablet', width: 800, height: 1280, scale: 1.5, touch: true, phone: true },
  { name: 'tablet, portrait', width: 768, height: 1024, scale: 2, touch: true, phone: true },
  { name: 'tablet, landscape', width: 1024, height: 768, scale: 2, touch: true, phone: true },
  { name: 'laptop at 1.25', width: 1280, height: 720, scale: 1.25, touch: false, phone: false },
  { name: 'laptop at 1.5', width: 1280, height: 800, scale: 1.5, touch: false, phone: false },
  { name: 'desktop at 1', width: 1000, height: 620, scale: 1, touch: false, phone: false },
  { name: 'dense desktop at 2', width: 1000, height: 620, scale: 2, touch: false, phone: false },
  { name: '4K monitor', width: 3840, height: 2160, scale: 1, touch: false, phone: false },
  { name: 'large phone, portrait', width: 412, height: 915, scale: 2.625, touch: true, phone: true },
  { name: 'narrow desktop window', width: 480, height: 800, scale: 1, touch: false, phone: true },
  { name: 'narrow window at 1.25', width: 360, height: 740, scale: 1.25, touch: false, phone: true },
  { name: 'phone at 1.5', width: 360, height: 740, scale: 1.5, touch: true, phone: true },
  { name: 'phone at 1.75', width: 360, height: 740, scale: 1.75, touch: true, phone: true },
  { name: 'laptop at 1.75', width: 1280, height: 800, scale: 1.75, touch: false, phone: false },
  { name: 'tablet at 2.625', width: 1024, height: 600, scale: 2.625, touch: true, phone: true },
];

// The phone layout: the window fills the screen's width, its text is at least
// 14 CSS pixels, and Start and the speed control with both arrows are drawn a
// finger's size on touch screens (a mouse's elsewhere), on the screen.
async function assertPhoneLayout(page, target = kTouchTarget) {
  const sizes = await mainWindowSizes(page, kMainControls);
  assert.ok(sizes.smallestText >= 14, `text of ${sizes.smallestText} CSS px in ${sizes.smallestAt}`);
  const [width, screenWidth] = await page.evaluate(() => [document.getElementById('main-window').getBoundingClientRect().width, visualViewport.width]);
  assert.ok(Math.abs(width - screenWidth) < 0.01, `the window, ${width} CSS px wide, fills the width of ${screenWidth}`);
  for (const [selector, { width: drawnWidth, height }] of Object.entries(sizes.drawn)) {
    assert.ok(drawnWidth >= target && height >= target, `${selector} drawn ${drawnWidth} x ${height} CSS px`);
  }
  await assertNoPanning(page, ['#main-window .titlebar', ...kMainControls, '#status', '.arena', '.caption', '.value']);
}

const kMainControls = ['#start', '#speed', '#speed-up', '#speed-down'];

describe('any screen', () => {
  for (const screen of screens) {
    test(`${screen.name}: ${screen.width} x ${screen.height} at ${screen.scale}`, kTimeout, () => onScreen(screen, async ({ context }) => {
      const page = await openGame(context, site.url, { query: '?clock=1000&step=7&record' });
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains('phone')), screen.phone, 'laid out for a phone');
      await assertNoPanning(page, ['#main-window']);
      const zoom = Number(await page.evaluate(() => document.body.style.zoom));
      if (screen.phone) {
        assert.equal(zoom, 1);
        await assertPhoneLayout(page, screen.touch ? kTouchTarget : kPointerTarget);
        assert.deepEqual(await page.locator('.bar').evaluateAll((bars) => bars.map((bar) => bar.offsetWidth)), new Array(16).fill(0), 'no bar before the first battle');
      } else {
        assert.ok(Number.isInteger(Math.round(zoom * screen.scale * 1e4) / 1e4), `zoom ${zoom} is whole device pixels`);
        assert.ok(12 * zoom >= 14, `text of ${12 * zoom} CSS px`);
      }
      if (screen.name === 'desktop at 1') assert.equal(zoom, 2, 'the desktop browser keeps its zoom');
      if (screen.touch) await assertTargets(page, kMainControls);
      await page.locator('#speed').fill('60');
      await page.locator('#start').click();
      await page.locator('#digit-dialog').waitFor();
      await assertNoPanning(page, ['#main-window', '#digit-dialog', '#ok', '#random', '#digit-dialog-close', ...kDigitBoxes]);
      if (screen.touch) await assertTargets(page, ['#ok', '#random', '#digit-dialog-close', ...kDigitBoxes]);
      // A long battle.
      await playFewActions(page, '9876543210', '0000000000');
      const blocks = await assertWholePictures(page, screen.scale);
      if (!screen.phone) {
        assert.equal(await assertWholeDevicePixels(page, screen.scale), Math.round(zoom * screen.scale));
        assert.equal(blocks.arena, Math.round(zoom * screen.scale));
      } else {
        // The fighters at least three rows tall, unless one block more would
        // leave the rows less than their least height or show less than both
        // fighters with room around them.
        const { width, row, rows, fighter } = await page.evaluate(() => ({
          width: document.getElementById('main-client').clientWidth,
          row: Number.parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--row-height')),
          rows: document.documentElement.classList.contains('wide') ? 11 : 22,
          fighter: document.getElementById('fighter-0').getBoundingClientRect().height,
        }));
        assert.ok(Math.abs(fighter - (48 * blocks.arena) / screen.scale) < 0.05, `fighters ${fighter} CSS px tall in blocks of ${blocks.arena}`);
        const taller = (53 / screen.scale) / rows;
        assert.ok(fighter >= 3 * row || row - taller < 18 || (blocks.arena + 1) * 120 > width * screen.scale, `fighters ${fighter} CSS px tall, rows of ${row}, ${blocks.arena} device pixels a window pixel across ${width} CSS px`);
        await assertPhoneLayout(page, screen.touch ? kTouchTarget : kPointerTarget);
      }
    }));
  }
});

describe('the speed arrows on touch screens', () => {
  // A tap anywhere on an arrow, its middle and near its edges, steps the speed by one.
  const taps = [
    { arrow: '#speed-up', dx: 0, dy: 0, speed: '251' },
    { arrow: '#speed-up', dx: -18, dy: -18, speed: '251' },
    { arrow: '#speed-down', dx: 0, dy: 0, speed: '249' },
    { arrow: '#speed-down', dx: 18, dy: 18, speed: '249' },
  ];
  for (const screen of screens.filter((candidate) => candidate.touch && ['phone, landscape', 'tablet, portrait', 'small phone, portrait'].includes(candidate.name))) {
    test(`${screen.name}: a tap on an arrow steps the speed`, kTimeout, () => onScreen(screen, async ({ context }) => {
      const page = await openGame(context, site.url);
      for (const tap of taps) {
        await page.locator('#speed').fill('250');
        const box = await page.locator(tap.arrow).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2 + tap.dx, box.y + box.height / 2 + tap.dy);
        assert.equal(await page.locator('#speed').inputValue(), tap.speed, `${tap.arrow} ${tap.dx}, ${tap.dy}`);
      }
    }));
  }
});

describe('message boxes on touch screens', () => {
  for (const screen of screens.filter((candidate) => ['small phone, portrait', 'phone, landscape', 'tablet, portrait'].includes(candidate.name))) {
    test(`${screen.name}: the language prompt fits, its text is at least 14 CSS px and its buttons a finger's size`, kTimeout, () => onScreen(screen, async ({ context }) => {
      const page = context.pages()[0] ?? (await context.newPage());
      await page.goto(site.url);
      await page.locator('dialog.box[open]').waitFor();
      await assertNoPanning(page, ['dialog.box[open]']);
      const sizes = await page.locator('dialog.box[open]').evaluate((box) => ['.titlebar', '.message', '.buttons button'].map((part) => {
        const shown = box.querySelector(part);
        return Number.parseFloat(getComputedStyle(shown).fontSize) * shown.currentCSSZoom;
      }));
      for (const size of sizes) assert.ok(size >= 14, `text of ${sizes.join(', ')} CSS px`);
      await assertTargets(page, ['dialog.box[open] .buttons button:nth-child(1)', 'dialog.box[open] .buttons button:nth-child(2)']);
    }));
  }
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

  test('a tapped speed box selects its value, so that a typed speed replaces it; a click puts the caret', kTimeout, async () => {
    const selection = (box) => box.evaluate((input) => [input.selectionStart, input.selectionEnd]);
    await onScreen(screens[2], async ({ context }) => {
      const page = await openGame(context, site.url);
      const box = page.locator('#speed');
      await box.tap();
      assert.deepEqual(await selection(box), [0, 3]);
      await page.keyboard.type('40');
      assert.equal(await box.inputValue(), '40');
    });
    await onScreen(screens.find((screen) => screen.name === 'laptop at 1.25'), async ({ context }) => {
      const page = await openGame(context, site.url);
      const box = page.locator('#speed');
      await box.click();
      const [start, end] = await selection(box);
      assert.equal(start, end, 'no selection after a click');
    });
  });

  test('a pasted code fills the boxes from there down; one digit pastes as usual; anything else is said to be neither', kTimeout, () => onScreen(screens[5], async ({ context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await openGame(context, site.url, { query: '?clock=5000&step=3&record' });
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    const cases = [
      [0, 0, '1234567890'],
      [1, 3, '9876543'],
      [1, 9, '45'],
      [0, 5, '12345678901', 'neither'],
      [1, 0, '3'],
      [1, 1, '6x', 'neither'],
    ];
    for (const [side, row, text, neither] of cases) {
      await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
      await digitBox(page, side, row).focus();
      await digitBox(page, side, row).selectText();
      await page.keyboard.press('Control+V');
      if (neither) {
        await page.locator('dialog.box[open]').waitFor();
        await answerBox(page, 'OK');
      }
    }
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    assert.equal((await recorded(page))[1], 'dialog 1234567890 3009876544');
  }));
});

describe('the share panel for a thumb', () => {
  for (const screen of screens.filter((candidate) => ['phone, portrait', 'phone, landscape'].includes(candidate.name))) {
    test(`${screen.name}: one button in one place, never over OK and Random, a kept entry on one line, copying and sharing in view`, kTimeout, () => onScreen(screen, async ({ context }) => {
      const page = await openGame(context, site.url, { query: '?clock=1000&step=7' });
      await page.locator('#speed').fill('1');
      await page.locator('#start').tap();
      await page.locator('#digit-dialog').waitFor();
      await typeDigits(page, 0, '9182736450');
      await typeDigits(page, 1, '5647382910');
      await page.locator('#ok').tap();
      await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
      // The battle won, its winner kept: the dialog asks for the loser's digits.
      await untilDialog(page);
      const rect = (selector) => page.locator(selector).evaluate((element) => element.getBoundingClientRect().toJSON());
      const folded = await rect('#share-toggle');
      await page.locator('#share-toggle').tap();
      assert.equal(await page.locator('#share-toggle').getAttribute('aria-expanded'), 'true');
      assert.deepEqual(await rect('#share-toggle'), folded, 'the button stays where it was');
      const panel = await rect('#share-panel');
      for (const button of ['#ok', '#random']) {
        const under = await rect(button);
        const apart = panel.bottom <= under.top || panel.top >= under.bottom || panel.right <= under.left || panel.left >= under.right;
        assert.ok(apart, `the panel ${JSON.stringify(panel)} over ${button} ${JSON.stringify(under)}`);
      }
      await assertNoPanning(page, ['#share-panel']);
      await assertTargets(page, ['#share-toggle', '#ok', '#random', '#copy-champion-0', '#share-battle', '#share-run']);
      const entry = await page.locator('.kept-entry').first().evaluate((item) => [...item.children].map((part) => part.getBoundingClientRect()).map(({ top, bottom }) => (top + bottom) / 2));
      // Its label, a button for each side and the challenge it makes.
      assert.ok(entry.length === 4 && Math.max(...entry) - Math.min(...entry) < 1, `a kept entry on one line: ${entry.join(', ')}`);
      await page.locator('#share-toggle').tap();
      assert.deepEqual(await rect('#share-toggle'), folded, 'folded again from the same place');
    }));
  }
});

describe('a battle on each kind of screen, as the player sees it', () => {
  const shown = [
    ['small-phone', 'small phone, portrait'],
    ['phone', 'phone, portrait'],
    ['large-phone', 'large phone, portrait'],
    ['landscape', 'phone, landscape'],
    ['large-landscape', 'large phone, landscape'],
    ['tablet', 'tablet, portrait'],
    ['tablet-landscape', 'tablet, landscape'],
    ['laptop', 'laptop at 1.25'],
  ];
  for (const [kind, screenName] of shown) {
    const screen = screens.find((candidate) => candidate.name === screenName);
    for (const chinese of [false, true]) {
      const name = `${kind}-${chinese ? 'zh' : 'en'}`;
      test(name, kTimeout, () => onScreen(screen, async ({ context }) => {
        const page = await openGame(context, site.url, { chinese, query: '?clock=5000000&step=333&record' });
        await page.locator('#speed').fill('60');
        await page.locator('#start').click();
        await page.locator('#digit-dialog').waitFor();
        mkdirSync(screenshotDir, { recursive: true });
        writeFileSync(join(screenshotDir, `${name}-dialog.png`), await page.screenshot());
        await playFewActions(page, '9182736450', '5647382910');
        writeFileSync(join(screenshotDir, `${name}-battle.png`), await page.screenshot());
        assert.ok(await page.locator('canvas.fighter').first().isVisible());
        await assertNoPanning(page, ['#main-window']);
      }));
    }
  }
});

describe('the phone layout', () => {
  const phone = screens.find((screen) => screen.name === 'phone, portrait');

  test('whole battles make the display calls of valdrim-sim --trace', kTimeout, () => onScreen(phone, async ({ context }) => {
    const run = { chinese: false, clock: 1000, step: 7, battles: 2, digits: ['0123456789', '9876543210', '5555555555'] };
    const expected = simulatedTrace(run);
    const page = await openGame(context, site.url, { query: `?clock=${run.clock}&step=${run.step}&record` });
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('phone')));
    await page.locator('#speed').fill('1');
    await page.locator('#start').tap();
    await playBattles(page, run);
    await page.waitForFunction((length) => window.valdrim.recorded.length > length, expected.length, { timeout: 60_000 });
    const actual = await recorded(page);
    for (let line = 0; line < expected.length; ++line) assert.equal(actual[line], expected[line], `line ${line + 1}`);
  }));

  // At the fastest speed every frame changes the fighters, values, bars and the
  // status line, from the top of the screen to its bottom; a phone's
  // compositor blends every drawing layer under that change anew. Only the
  // pictures (the strip and the fighters) and the share panel's button may be
  // layers of their own: not the rows, not a backdrop over the whole screen.
  test('a battle composites no layer but its pictures and the panel\'s button', kTimeout, () => onScreen(phone, async ({ context }) => {
    const page = await openGame(context, site.url);
    // Slow enough that the battle still runs, with no box open, when the layers are read.
    await page.locator('#speed').fill('250');
    await page.locator('#start').tap();
    await page.locator('#digit-dialog').waitFor();
    await page.locator('#ok').tap();
    const session = await context.newCDPSession(page);
    await session.send('DOM.getDocument', { depth: -1 });
    const changed = new Promise((resolve) => session.on('LayerTree.layerTreeDidChange', ({ layers }) => layers && resolve(layers)));
    await session.send('LayerTree.enable');
    const layers = await changed;
    assert.equal(await page.locator('dialog[open]').count(), 0, 'the battle still runs');
    const drawn = [];
    for (const layer of layers.filter((each) => each.drawsContent && each.backendNodeId)) {
      const { node } = await session.send('DOM.describeNode', { backendNodeId: layer.backendNodeId });
      const attributes = Object.fromEntries((node.attributes ?? []).flatMap((value, at, all) => (at % 2 ? [] : [[value, all[at + 1]]])));
      drawn.push(node.nodeName === '#document' ? 'document' : `${node.localName}#${attributes.id ?? ''}`);
    }
    assert.deepEqual(drawn.filter((name) => !['document', 'canvas#strip', 'canvas#fighter-0', 'canvas#fighter-1', 'section#share-panel', 'button#share-toggle'].includes(name)), []);
    assert.ok(drawn.includes('canvas#fighter-0') && drawn.includes('canvas#fighter-1'), drawn.join(', '));
  }));

  // Every control, picture and text of the window, by role and name as a
  // screen reader has them, in any order: the texts word by word, as the
  // reader joins those that follow each other into one.
  const accessible = async (page) => (await page.locator('#main-window').ariaSnapshot()).split('\n')
    .flatMap((line) => {
      const text = /^\s*- text: (.*)$/.exec(line);
      return text ? text[1].split(' ') : [line.trim()];
    }).sort();

  // Opens the game and starts the run's first battle at a slow speed, by the
  // finger ('tap') or the mouse ('click').
  const startBattle = async (context, run, press) => {
    const page = await openGame(context, site.url, { chinese: run.chinese, query: `?clock=${run.clock}&step=${run.step}&record` });
    await page.locator('#speed').fill('40');
    await page.locator('#start')[press]();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, run.digits[0]);
    await typeDigits(page, 1, run.digits[1]);
    await page.locator('#ok')[press]();
    return page;
  };

  test('turning the phone mid-battle keeps the battle, the focus and everything shown', kTimeout, () => onScreen(phone, async ({ context }) => {
    const run = { chinese: true, clock: 5000, step: 3, battles: 1, digits: ['9182736450', '5647382910'] };
    const page = await startBattle(context, run, 'tap');
    await page.locator('#speed').focus();
    const ticks = () => page.evaluate(() => window.valdrim.recorded.filter((line) => line === 'tick').length);
    const turns = [
      { width: 740, height: 360, wide: true },
      { width: 360, height: 740, wide: false },
    ];
    for (const turn of turns) {
      const before = await ticks();
      await page.setViewportSize({ width: turn.width, height: turn.height });
      await page.waitForFunction((wanted) => document.documentElement.classList.contains('wide') === wanted, turn.wide);
      await page.waitForFunction((count) => window.valdrim.recorded.filter((line) => line === 'tick').length >= count + 3, before);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'speed', 'the focus stays');
      assert.equal(await page.locator('#start').textContent(), '停止', 'the battle runs');
    }
    // Stopped: the same things shown and named in both layouts.
    await page.locator('#start').tap();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const onPhone = await accessible(page);
    await assertPhoneLayout(page);
    await page.setViewportSize({ width: 740, height: 360 });
    await page.waitForFunction(() => document.documentElement.classList.contains('wide'));
    assert.deepEqual(await accessible(page), onPhone);
    await assertPhoneLayout(page);
    // The display calls through both turns, up to the player's Stop, are the simulator's.
    const expected = simulatedTrace(run);
    const actual = await recorded(page);
    const stopped = actual.lastIndexOf('start-click');
    assert.ok(stopped > 20 && stopped < expected.length, `stopped at display call ${stopped} of ${expected.length}`);
    assert.deepEqual(actual.slice(0, stopped), expected.slice(0, stopped));
  }));

  test('widening a narrow desktop window mid-battle gives the window back its own layout', kTimeout, () => onScreen(screens.find((screen) => screen.name === 'narrow desktop window'), async ({ context }) => {
    const run = { chinese: false, clock: 5000, step: 3, battles: 1, digits: ['9182736450', '5647382910'] };
    const page = await startBattle(context, run, 'click');
    await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 3);
    await page.locator('#start').click();
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const narrow = await accessible(page);
    await page.setViewportSize({ width: 1000, height: 800 });
    await page.waitForFunction(() => !document.documentElement.classList.contains('phone'));
    assert.deepEqual(await accessible(page), narrow);
    assert.equal(await page.locator('#main-window').evaluate((main) => main.querySelectorAll('.arena, .stats, .phone-controls').length), 0, 'nothing of the phone layout is left');
    const expected = simulatedTrace(run);
    const actual = await recorded(page);
    const stopped = actual.lastIndexOf('start-click');
    assert.deepEqual(actual.slice(0, stopped), expected.slice(0, stopped));
  }));

  test('the loser\'s texts stand inside their rows, clear of the bars, on the narrowest phone', kTimeout, () => onScreen(screens[0], async ({ context }) => {
    const page = await openGame(context, site.url, { query: '?clock=1000&step=7' });
    await page.locator('#speed').fill('1');
    await page.locator('#start').tap();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, '9182736450');
    await typeDigits(page, 1, '5647382910');
    await page.locator('#ok').tap();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    await untilDialog(page);
    const rows = await page.evaluate(() => [...document.querySelectorAll('.value-cell > .value')].map((value) => {
      const text = value.getBoundingClientRect();
      const cell = value.parentElement.getBoundingClientRect();
      const bar = value.parentElement.nextElementSibling?.matches('.bar-cell') ? value.parentElement.nextElementSibling.getBoundingClientRect() : null;
      return { id: value.id, text: value.textContent, right: text.right, cellRight: cell.right, barLeft: bar?.left ?? Infinity, top: text.top, bottom: text.bottom, cellTop: cell.top, cellBottom: cell.bottom };
    }));
    const dead = rows.filter((row) => /Dead/.test(row.text));
    assert.equal(dead.length, 9, 'the loser\'s values read dead');
    for (const row of rows) {
      assert.ok(row.right <= Math.min(row.cellRight, row.barLeft) + 0.01, `${row.id} "${row.text}" ends at ${row.right}, its cell at ${row.cellRight}, the bar starts at ${row.barLeft}`);
      assert.ok(row.top >= row.cellTop - 0.01 && row.bottom <= row.cellBottom + 0.01, `${row.id} "${row.text}" within its row`);
    }
  }));

  test('a held arrow repeats as the desktop window\'s, by finger and by mouse', kTimeout, async () => {
    const cases = [
      { screen: phone, finger: true, arrow: '#speed-up', held: 1000, speed: '259' },
      { screen: phone, finger: true, arrow: '#speed-down', held: 100, speed: '249' },
      { screen: screens.find((screen) => screen.name === 'narrow desktop window'), finger: false, arrow: '#speed-down', held: 1000, speed: '241' },
      { screen: screens.find((screen) => screen.name === 'desktop at 1'), finger: false, arrow: '#speed-up', held: 650, speed: '255' },
    ];
    for (const held of cases) {
      await onScreen(held.screen, async ({ context }) => {
        // The page's clock runs only when the test moves it on, once the game is open.
        await context.clock.install();
        const page = await openGame(context, site.url);
        await page.clock.pauseAt(Date.now() + 60_000);
        const box = await page.locator(held.arrow).boundingBox();
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        const session = held.finger ? await context.newCDPSession(page) : null;
        if (held.finger) {
          await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        } else {
          await page.mouse.move(x, y);
          await page.mouse.down();
        }
        await page.clock.runFor(held.held);
        if (held.finger) {
          await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        } else {
          await page.mouse.up();
        }
        await page.clock.runFor(1000);
        assert.equal(await page.locator('#speed').inputValue(), held.speed, `${held.arrow} held ${held.held} ms on the ${held.screen.name}`);
        assert.equal(await page.evaluate(() => window.valdrim.timer.interval), Number(held.speed));
      });
    }
  });

  test('the first question takes a tap before the engine has loaded', kTimeout, () => onScreen(phone, async ({ context }) => {
    const page = context.pages()[0] ?? (await context.newPage());
    const release = await holdFile(page, '**/valdrim.wasm');
    await page.goto(site.url, { waitUntil: 'commit' });
    await page.locator('dialog.box[open]').getByRole('button', { name: 'No' }).tap();
    release();
    await page.locator('dialog.box[open] .message').waitFor();
    assert.match(await page.locator('dialog.box[open] .message').textContent(), /^This is a good way/);
    await answerBox(page, 'OK');
    await page.locator('#main-window').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#start').textContent(), 'Start');
  }));
});
