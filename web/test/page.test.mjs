// The page in Debian's Chromium, as a player uses it: start-up, whole battles
// against the simulator's trace, the digit dialog, the speed control, Stop and
// Start, the restore keys, and a picture of a battle.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { answerBox, digitBox, holdFile, launchBrowser, openGame, playBattles, recorded, screenshotDir, serveSite, simulatedTrace, siteDir, typeDigits } from './browser.mjs';

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.close();
});

const kTimeout = { timeout: 180_000 };

describe('start-up', () => {
  test('asks for the language in both, shows the help, then the empty main window in English', kTimeout, async () => {
    const page = await browser.context.newPage();
    await page.goto(site.url);
    const prompt = page.locator('dialog.box[open]');
    await assert.doesNotReject(prompt.waitFor());
    assert.equal(await prompt.locator('h2').textContent(), 'Language [語言]');
    assert.equal(await prompt.locator('.message').textContent(), 'Use Chinese Version? [使用中文版本?]');
    assert.deepEqual(await prompt.getByRole('button').allTextContents(), ['Yes', 'No']);
    assert.equal(await page.locator('#main-window').isVisible(), false);

    await answerBox(page, 'No');
    const help = page.locator('dialog.box[open]');
    assert.equal(await help.locator('h2').textContent(), 'About Valdrim Ver. 1.1 - by the Valdrim authors');
    assert.match(await help.locator('.message').textContent(), /^This is a good way to kill time/);
    assert.equal(await page.locator('#main-window').isVisible(), false, 'the window waits for the help to close');
    await answerBox(page, 'OK');

    await page.locator('#main-window').waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.title(), 'Valdrim Ver. 1.1');
    assert.equal(await page.locator('#main-window .titlebar').textContent(), 'Valdrim Ver. 1.1');
    assert.equal((await (await fetch(new URL('manifest.webmanifest', site.url))).json()).name, 'Valdrim Ver. 1.1');
    const captions = await page.locator('.caption').allTextContents();
    const english = ['Class', 'Level', 'HP', 'MP', 'Might', 'Intellect', 'Armor', 'Speed', 'Luck', 'Exp'];
    assert.deepEqual(captions, [...english, ...english]);
    assert.equal(await page.locator('#start').textContent(), 'Start');
    assert.equal(await page.locator('#speed-label').textContent(), 'Speed');
    assert.equal(await page.locator('#speed').inputValue(), '250');
    assert.deepEqual(new Set(await page.locator('.value').allTextContents()), new Set(['']));
    assert.equal(await page.locator('#status').textContent(), '');
    assert.equal(await page.locator('canvas.fighter:visible').count(), 0, 'no fighter before the first tick');
    assert.deepEqual(await page.locator('.bar').evaluateAll((bars) => bars.map((bar) => bar.offsetWidth)), new Array(16).fill(0));
    // Start has the focus first; Tab goes on to the speed box.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'start');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'speed');
    assert.deepEqual(browser.errors, []);
    await page.close();
  });

  test('in Chinese, every text of the tables and the page language follow the choice', kTimeout, async () => {
    const page = await browser.context.newPage();
    await page.goto(site.url);
    await answerBox(page, 'Yes');
    assert.match(await page.locator('dialog.box[open] .message').textContent(), /^這是一個當你已經對巨大的遊戲感到恐懼時/);
    await answerBox(page, 'OK');
    await page.locator('#main-window').waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'zh-Hant');
    assert.deepEqual((await page.locator('.caption').allTextContents()).slice(0, 10),
      ['職業', '等級', '生命', '魔力', '力量', '智力', '防禦', '速度', '幸運', '經驗值']);
    assert.equal(await page.locator('#start').textContent(), '開始');
    assert.equal(await page.locator('#speed-label').textContent(), '速度');
    // The dialog keeps its English side labels; its buttons speak Chinese.
    assert.deepEqual(await page.locator('#ok, #random').allTextContents(), ['確定', '亂數']);
    assert.deepEqual(await page.locator('#side-one, #side-two').allTextContents(), ['One', 'Two']);
    await page.close();
  });

  test('asks for the language before the engine has loaded, and an early answer holds', kTimeout, async () => {
    // A browser of its own: nothing of the engine in its cache.
    const fresh = await launchBrowser();
    const page = await fresh.context.newPage();
    const releaseEngine = await holdFile(page, '**/valdrim.wasm');
    await page.goto(site.url);
    const prompt = page.locator('dialog.box[open]');
    await prompt.waitFor();
    assert.equal(await prompt.locator('h2').textContent(), 'Language [語言]');
    // Modal and with the focus, as the boxes the engine asks for.
    assert.equal(await prompt.evaluate((box) => box.matches(':modal') && box.contains(document.activeElement)), true);
    await answerBox(page, 'Yes');
    assert.equal(await page.locator('dialog.box[open]').count(), 0);
    releaseEngine();
    // The engine asks the same question, which is answered already: next comes the help, in Chinese.
    assert.match(await page.locator('dialog.box[open] .message').textContent(), /^這是一個當你已經對巨大的遊戲感到恐懼時/);
    assert.equal(await page.locator('dialog.box').count(), 1, 'the question is never asked twice');
    await answerBox(page, 'OK');
    await page.locator('#main-window').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#start').textContent(), '開始');
    assert.deepEqual(fresh.errors, []);
    await fresh.close();
  });
});

// The first question answered at three moments of the page's loading, held
// there by holding the file that ends it: before the page's own script has run,
// before the engine has loaded, and once the engine has asked it itself.
const kMoments = [
  { name: 'before the page\'s script', held: '**/page.js' },
  { name: 'before the engine', held: '**/valdrim.wasm' },
  { name: 'after the engine asked', held: null },
];
const kAnswers = [
  { name: 'Tab and Enter', press: (page) => page.keyboard.press('Tab').then(() => page.keyboard.press('Enter')), chinese: false },
  { name: 'Enter', press: (page) => page.keyboard.press('Enter'), chinese: true },
  { name: 'Tab and Space', press: (page) => page.keyboard.press('Tab').then(() => page.keyboard.press(' ')), chinese: false },
  { name: 'a click on No', press: (page) => page.locator('dialog.box[open]').getByRole('button', { name: 'No' }).click(), chinese: false },
];

// Serves the built site as a slow connection may deliver it: index.html up to
// the end of the first question, then, once `release` is called, the rest.
async function serveHalting() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png', '.css': 'text/css' };
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = join(siteDir, path === '/' ? 'index.html' : path);
    const body = await readFile(file).catch(() => null);
    if (body === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
    if (path !== '/') {
      response.end(body);
      return;
    }
    const text = String(body);
    const cut = text.indexOf('</dialog>', text.indexOf('id="first-question"')) + '</dialog>'.length;
    response.write(text.slice(0, cut));
    await released;
    response.end(text.slice(cut));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, release, close: () => new Promise((resolve) => server.close(resolve)) };
}

describe('the first question answers exactly what the player chose, whenever', () => {
  test('the page painted up to the question and no further: keys wait for the question, which then takes them', kTimeout, async () => {
    const halting = await serveHalting();
    const page = await browser.context.newPage();
    try {
      await page.goto(halting.url, { waitUntil: 'commit' });
      await page.locator('#first-question').waitFor({ state: 'attached' });
      // Painted, and not shown before its script has made it modal with the focus on Yes.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      assert.equal(await page.locator('#first-question').isVisible(), false);
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      halting.release();
      const question = page.locator('dialog.box[open]');
      await question.waitFor();
      assert.equal(await question.evaluate((box) => box.matches(':modal') && document.activeElement === box.querySelector('button[value=yes]')), true);
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      const help = page.locator('dialog.box[open] .message');
      await help.waitFor();
      assert.match(await help.textContent(), /^This is a good way/);
    } finally {
      await page.close();
      await halting.close();
    }
  });

  for (const moment of kMoments) {
    for (const answer of kAnswers) {
      test(`${answer.name}, ${moment.name}`, kTimeout, async () => {
        const page = await browser.context.newPage();
        const release = moment.held ? await holdFile(page, moment.held) : () => {};
        await page.goto(site.url, { waitUntil: 'commit' });
        await page.locator('dialog.box[open]').waitFor();
        if (!moment.held) await page.waitForFunction(() => window.valdrim?.boxes.firstQuestion === null);
        await answer.press(page);
        release();
        const help = page.locator('dialog.box[open] .message');
        await help.waitFor();
        assert.match(await help.textContent(), answer.chinese ? /^這是一個/ : /^This is a good way/);
        await answerBox(page, 'OK');
        await page.locator('#main-window').waitFor({ state: 'visible' });
        assert.equal(await page.evaluate(() => document.documentElement.lang), answer.chinese ? 'zh-Hant' : 'en');
        await page.close();
      });
    }
  }
});

const battleCases = [
  { name: 'English', chinese: false, clock: 1000, step: 7, battles: 3, digits: ['0123456789', '9876543210', '5555555555', '1234512345'] },
  { name: 'Chinese', chinese: true, clock: 43_200_000, step: 12345, battles: 2, digits: ['1111111111', '0000000000', '9999999999'] },
];

describe('whole battles make the display calls of valdrim-sim --trace', () => {
  for (const run of battleCases) {
    test(run.name, kTimeout, async () => {
      const expected = simulatedTrace(run);
      assert.ok(expected.length > 100);
      const page = await openGame(browser.context, site.url, { chinese: run.chinese, query: `?clock=${run.clock}&step=${run.step}&record` });
      await page.locator('#speed').fill('1');
      await page.locator('#start').click();
      await playBattles(page, run);
      // The simulator stops before the first tick after the last dialog.
      await page.waitForFunction((length) => window.valdrim.recorded.length > length, expected.length, { timeout: 60_000 });
      const actual = await recorded(page);
      for (let line = 0; line < expected.length; ++line) assert.equal(actual[line], expected[line], `line ${line + 1}`);
      assert.equal(actual[expected.length], 'tick');
      assert.match(await page.locator('#status').textContent(), /\S/);
      await page.close();
    });
  }
});

describe('digit dialog', () => {
  test('checks every box, keeps what it stored before a bad box, and never stores rolled digits', kTimeout, async () => {
    const page = await openGame(browser.context, site.url, { query: '?clock=5000&step=3&record' });
    await page.locator('#start').click();
    const dialog = page.locator('#digit-dialog');
    await dialog.waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ok');
    for (let side = 0; side < 2; ++side) {
      for (let row = 0; row < 10; ++row) {
        assert.equal(await digitBox(page, side, row).inputValue(), '0');
        assert.ok(await digitBox(page, side, row).isEnabled());
      }
    }
    await page.keyboard.press('Escape');
    assert.ok(await dialog.isVisible(), 'Escape does nothing');

    // A letter in side Two's fourth row: side One and rows 1 to 3 of side Two are stored.
    await typeDigits(page, 0, '1234567890');
    await typeDigits(page, 1, '987x543210');
    await page.locator('#ok').click();
    const error = page.locator('dialog.box[open]');
    await error.waitFor();
    assert.equal(await error.locator('h2').textContent(), 'Something wrong!');
    assert.equal(await error.locator('.message').textContent(), "You must enter numbers, can't chars");
    await answerBox(page, 'OK');
    assert.ok(await dialog.isVisible(), 'the dialog stays open');

    // Other bad boxes: empty, blank, a lone sign.
    for (const text of ['', ' ', '+', '-', '$']) {
      await digitBox(page, 0, 0).fill(text);
      await page.locator('#ok').click();
      await error.waitFor();
      await answerBox(page, 'OK');
    }

    // Random rolls every box, stores nothing; the close box then keeps the stored digits.
    await page.locator('#random').click();
    await page.waitForFunction(() => [...document.querySelectorAll('#digit-dialog input.digit')].every((box) => /^\d$/.test(box.value)));
    await page.locator('#digit-dialog-close').click();
    await dialog.waitFor({ state: 'hidden' });
    const lines = await recorded(page);
    assert.equal(lines[1], 'dialog 1234567890 9870000000');
    await page.close();
  });

  test('Enter in a digit box is OK', kTimeout, async () => {
    const page = await openGame(browser.context, site.url, { query: '?clock=5000&step=3&record' });
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 1, '5555555555');
    await digitBox(page, 1, 9).press('Enter');
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    assert.equal((await recorded(page))[1], 'dialog 0000000000 5555555555');
    await page.close();
  });

  test('one digit pastes as the browser itself pastes into a one-character box; any other text that is no code is said to be neither, once', kTimeout, async () => {
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await openGame(browser.context, site.url);
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    // A box like the digit boxes with the browser's own paste, inside the modal dialog to take the focus.
    await page.evaluate(() => {
      const twin = document.createElement('input');
      twin.id = 'twin';
      twin.maxLength = 1;
      document.getElementById('digit-dialog-client').append(twin);
    });
    const twin = page.locator('#twin');
    const box = digitBox(page, 0, 4);
    const paste = async (pasted, text) => {
      await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
      await pasted.evaluate((input) => {
        input.value = '0';
      });
      await pasted.focus();
      await pasted.selectText();
      await page.keyboard.press('Control+V');
    };
    for (const text of ['', '7']) {
      await paste(twin, text);
      await paste(box, text);
      // The program has taken the paste, and set the box in the same run.
      await page.waitForFunction(() => window.valdrim.queue.pastedTexts.length === 0);
      assert.equal(await box.inputValue(), await twin.inputValue(), JSON.stringify(text));
    }
    const neither = ['12345678901', '6x', ' 12', '\t5', '\n\nx', '\r12', '12\n', '\r\n', '\u{1F600}1', '\uFF11\uFF12', 'e\u0301', '\u00E9', 'x\u0000',
      '5'.repeat(70_000), '\u00E9'.repeat(40_000)];
    for (const text of neither) {
      await paste(box, text);
      const said = page.locator('dialog.box[open]');
      await said.waitFor();
      assert.equal(await said.count(), 1, JSON.stringify(text));
      assert.equal(await said.locator('.message').textContent(), 'Paste a digit, up to ten digits, or a champion code.');
      await answerBox(page, 'OK');
      assert.equal(await box.inputValue(), '0', JSON.stringify(text));
    }
    await page.close();
  });
});

describe('main window controls', () => {
  test('the speed arrows and keys step by one within 1 to 1000 and set the timer', kTimeout, async () => {
    const page = await openGame(browser.context, site.url);
    const speed = page.locator('#speed');
    const interval = () => page.evaluate(() => window.valdrim.timer.interval);
    await page.locator('#speed-up').click();
    assert.equal(await speed.inputValue(), '251');
    assert.equal(await interval(), 251);
    await speed.press('ArrowDown');
    await speed.press('ArrowDown');
    assert.equal(await speed.inputValue(), '249');
    assert.equal(await interval(), 249);
    assert.equal(await speed.getAttribute('aria-valuenow'), '249');
    const cases = [
      ['1', 'ArrowDown', '1', 1],
      ['1000', 'ArrowUp', '1000', 1000],
      ['0', null, '0', 1000],
      ['2000', null, '2000', 1000],
      ['7', null, '7', 7],
    ];
    for (const [typed, key, shown, ms] of cases) {
      await speed.fill(typed);
      if (key) await speed.press(key);
      assert.equal(await speed.inputValue(), shown, `typed ${typed}`);
      assert.equal(await interval(), ms, `typed ${typed}`);
    }
    await page.close();
  });

  test('Stop pauses the same fighters, Start goes on without the dialog; the restore keys act in between', kTimeout, async () => {
    const page = await openGame(browser.context, site.url, { query: '?clock=2000&step=5&record' });
    await page.locator('#speed').fill('150');
    // Enter in the speed box presses Start, the default button.
    await page.locator('#speed').press('Enter');
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, '9999999999');
    await typeDigits(page, 1, '9999999999');
    await page.locator('#ok').click();
    const ticks = async () => (await recorded(page)).filter((line) => line === 'tick').length;
    await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 2);
    await page.locator('#start').click();
    assert.equal(await page.locator('#start').textContent(), 'Start');
    const paused = await ticks();
    assert.deepEqual(await waitPastADueTick(page), { timerOn: false, queued: 0 }, 'the timer is off and no tick waits');
    assert.equal(await ticks(), paused, 'no tick while stopped');

    // The stats shown by the refresh of the last click on Start.
    const refreshOf = async () => {
      await page.waitForFunction(() => window.valdrim.recorded.slice(window.valdrim.recorded.lastIndexOf('start-click')).some((line) => line.startsWith('refresh ')));
      const lines = await recorded(page);
      return lines.slice(lines.lastIndexOf('start-click')).find((line) => line.startsWith('refresh ')).split(' ').slice(1).map(Number);
    };
    const fighterClass = Number((await recorded(page)).findLast((line) => line.startsWith('refresh ')).split(' ')[1]);

    // Ctrl+Alt with the F-key of side One's class fills its HP and MP.
    await page.keyboard.press(`Control+Alt+F${fighterClass + 1}`);
    await page.locator('#start').click();
    assert.equal(await page.locator('#start').textContent(), 'Stop');
    let stats = await refreshOf();
    assert.equal(stats[2], stats[10], 'HP at MaxHP');
    assert.equal(stats[3], stats[11], 'MP at MaxMP');
    await page.waitForFunction((before) => window.valdrim.recorded.filter((line) => line === 'tick').length > before, paused);

    // Ctrl+A sets it to 1.
    await page.locator('#start').click();
    await page.keyboard.press('Control+KeyA');
    await page.locator('#start').click();
    stats = await refreshOf();
    assert.equal(stats[2], 1, 'HP 1');
    const lines = await recorded(page);
    assert.equal(lines.filter((line) => line.startsWith('dialog')).length, 1);
    await page.close();
  });
});

// Clicks Stop at the display call that records `line`, inside its tick: the page
// takes the click at the tick's next message processing, before any later tick.
async function stopAt(page, line) {
  await page.evaluate((stopLine) => {
    const game = window.valdrim.imports;
    const record = game.recordLine.bind(game);
    let clicked = false;
    game.recordLine = (recordedLine) => {
      record(recordedLine);
      if (recordedLine === stopLine && !clicked) {
        clicked = true;
        document.getElementById('start').click();
      }
    };
  }, line);
}

// Waits until a tick that fell due by now has been taken, had the timer been
// running: a timeout of two intervals set now runs after every timeout due before
// it, and the page then yields once more so that the program takes its input.
// Returns whether the timer is on and how many inputs wait.
async function waitPastADueTick(page) {
  return page.evaluate(async () => {
    const game = window.valdrim;
    await new Promise((resolve) => setTimeout(resolve, 2 * game.timer.interval));
    await new Promise((resolve) => setTimeout(resolve, 0));
    return { timerOn: game.timer.on, queued: game.queue.codes.length };
  });
}

// Every picture pixel must be a whole square of screen pixels of one colour.
async function assertCrisp(page, element, scale) {
  const png = await element.screenshot();
  const blocks = await page.evaluate(async ({ data, scale: s }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { width, height, data: pixels } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let mixed = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const corner = ((y - (y % s)) * width + (x - (x % s))) * 4;
        const at = (y * width + x) * 4;
        if (pixels[at] !== pixels[corner] || pixels[at + 1] !== pixels[corner + 1] || pixels[at + 2] !== pixels[corner + 2]) ++mixed;
      }
    }
    return { width, height, mixed };
  }, { data: png.toString('base64'), scale });
  assert.equal(blocks.width, 48 * scale);
  assert.equal(blocks.height, 48 * scale);
  assert.equal(blocks.mixed, 0, 'nearest-pixel scaling');
}

describe('a battle as the player sees it', () => {
  for (const chinese of [false, true]) {
    test(`mid-battle screenshot, ${chinese ? 'Chinese' : 'English'}, on a dense screen`, kTimeout, async () => {
      const dense = await launchBrowser({ deviceScaleFactor: 2 });
      try {
        const page = await openGame(dense.context, site.url, { chinese, query: '?clock=5000000&step=333&record' });
        await page.locator('#speed').fill('120');
        await page.locator('#start').click();
        await page.locator('#digit-dialog').waitFor();
        await typeDigits(page, 0, '9182736450');
        await typeDigits(page, 1, '5647382910');
        // Stopped in the tick of the first Max Hit on side Two, before the next tick redraws it.
        await stopAt(page, 'overlay 1 6');
        await page.locator('#ok').click();
        await page.waitForFunction(() => window.valdrim.recorded.includes('overlay 1 6'));
        await waitPastADueTick(page);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const lines = await recorded(page);
        assert.equal(await page.locator('#start').textContent(), chinese ? '開始' : 'Start');
        assert.equal(lines.filter((line) => line === 'tick').length, lines.slice(0, lines.indexOf('overlay 1 6')).filter((line) => line === 'tick').length);
        // The mark's red background turned the white around the fighter red, and
        // red is now what shows through, wherever it lies: no red pixel shows.
        const shown = await page.locator('canvas.fighter').nth(1).evaluate((canvas) => {
          const { data } = canvas.getContext('2d').getImageData(0, 0, 48, 48);
          let clear = 0;
          let redShowing = 0;
          let opaque = 0;
          for (let at = 0; at < data.length; at += 4) {
            if (data[at + 3] === 0) ++clear;
            if (data[at + 3] === 255) ++opaque;
            if (data[at + 3] !== 0 && data[at] === 255 && data[at + 1] === 0 && data[at + 2] === 0) ++redShowing;
          }
          return { bottomLeftAlpha: data[47 * 48 * 4 + 3], clear, redShowing, opaque };
        });
        assert.equal(shown.bottomLeftAlpha, 0);
        assert.ok(shown.clear > 100, `${shown.clear} see-through pixels`);
        assert.equal(shown.redShowing, 0);
        assert.equal(shown.clear + shown.opaque, 48 * 48, 'every pixel clear or opaque');
        assert.ok(shown.opaque > 100, 'the figure and the mark show');
        mkdirSync(screenshotDir, { recursive: true });
        const file = join(screenshotDir, `battle-${chinese ? 'zh' : 'en'}.png`);
        writeFileSync(file, await page.locator('#main-window').screenshot());
        const zoom = Number(await page.evaluate(() => document.body.style.zoom));
        await assertCrisp(page, page.locator('canvas.fighter').first(), zoom * 2);
        assert.match(await page.locator('#status').textContent(), /\d/);
        assert.deepEqual(dense.errors, []);
      } finally {
        await dense.close();
      }
    });
  }
});
