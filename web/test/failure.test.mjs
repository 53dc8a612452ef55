// When the game cannot start, the page says so plainly in both languages, with
// what failed and what to try, never an empty page; and for screen readers the
// status line is the one live region while the boxes and the dialog are dialogs.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { answerBox, launchBrowser, openGame, screenshotDir, serveSite, typeDigits } from './browser.mjs';

let site;
let browser;

before(async () => {
  site = await serveSite();
  // Requests a service worker answered would pass by the routes below.
  browser = await launchBrowser({ serviceWorkers: 'block' });
});

after(async () => {
  await browser?.close();
  await site?.close();
});

const kTimeout = { timeout: 120_000 };

const failures = [
  { name: 'the engine file is missing', route: '**/valdrim.wasm', english: /engine did not load/, chinese: /遊戲引擎未能載入/ },
  { name: 'the engine module is missing', route: '**/valdrim.mjs', english: /engine did not load/, chinese: /遊戲引擎未能載入/ },
  { name: 'a picture is missing', route: '**/All.png', english: /pictures did not load/, chinese: /遊戲圖片未能載入/ },
  // The page's own policy, less WebAssembly.
  { name: 'the site refuses WebAssembly', policy: (own) => own.replace(" 'wasm-unsafe-eval'", ''), english: /does not run WebAssembly/, chinese: /WebAssembly/ },
];

describe('failures said plainly', () => {
  for (const failure of failures) {
    test(failure.name, kTimeout, async () => {
      const page = await browser.context.newPage();
      try {
        if (failure.route) await page.route(failure.route, (route) => route.fulfill({ status: 404, body: 'not found' }));
        if (failure.policy) {
          await page.route(site.url, async (route) => {
            const response = await route.fetch();
            const [, own] = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(await response.text());
            await route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': failure.policy(own) } });
          });
        }
        await page.goto(site.url);
        const message = page.locator('#failure');
        await message.waitFor({ timeout: 30_000 });
        assert.equal(await message.getAttribute('role'), 'alert');
        assert.match(await message.locator('p[lang=en]').textContent(), failure.english);
        assert.match(await message.locator('p[lang=en]').textContent(), /Reload|reload|browser/);
        assert.match(await message.locator('p[lang=zh-Hant]').textContent(), failure.chinese);
        assert.ok(await message.getByRole('button', { name: /Reload/ }).isVisible());
        assert.equal(await page.locator('dialog[open]').count(), 0, 'no half-started game behind it');
        if (failure.route === '**/valdrim.wasm') {
          mkdirSync(screenshotDir, { recursive: true });
          writeFileSync(join(screenshotDir, 'failure-engine.png'), await page.screenshot());
        }
      } finally {
        await page.close();
      }
    });
  }
});

// The program runs from the page's own timer and message handlers: an error
// inside it reaches the window, and the game stops with a plain message.
test('an error inside the running game stops it with the plain message', kTimeout, async () => {
  const page = await openGame(browser.context, site.url);
  await page.locator('#start').click();
  await page.locator('#digit-dialog').waitFor();
  await typeDigits(page, 0, '9876543210');
  await typeDigits(page, 1, '0000000000');
  await page.evaluate(() => {
    window.valdrim.imports.setStatus = () => {
      throw new Error('the status line broke');
    };
  });
  await page.locator('#ok').click();
  const message = page.locator('#failure');
  await message.waitFor({ timeout: 30_000 });
  assert.match(await message.locator('p[lang=en]').textContent(), /stopped because of an error/);
  assert.match(await message.locator('p[lang=zh-Hant]').textContent(), /遊戲因錯誤而停止/);
  assert.ok(await page.locator('#main-window').isHidden(), 'the half-played battle is not left behind it');
});

test('without JavaScript the page says what it needs and asks nothing', kTimeout, async () => {
  const withoutScripts = await launchBrowser({ javaScript: false });
  try {
    const page = await withoutScripts.context.newPage();
    await page.goto(site.url);
    assert.match(await page.locator('body').innerText(), /runs in the page with JavaScript and WebAssembly/);
    assert.equal(await page.locator('dialog.box').isVisible(), false, 'the first question, in the page from the start, is not shown');
  } finally {
    await withoutScripts.close();
  }
});

// The live regions as the browser's accessibility tree has them.
async function liveRegions(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const live = nodes.filter((node) => (node.properties ?? []).some((property) => property.name === 'live' && property.value.value !== 'off'));
  // A region's root, not the text inside it.
  return live.filter((node) => !live.includes(byId.get(node.parentId))).map((node) => node.role.value);
}

describe('screen readers', () => {
  test('the status is said by the one live region; values read on demand; boxes and the dialog are dialogs', kTimeout, async () => {
    const page = await browser.context.newPage();
    await page.goto(`${site.url}?clock=5000&step=3&record`);
    await assert.doesNotReject(page.getByRole('alertdialog', { name: 'Language [語言]' }).waitFor());
    await answerBox(page, 'No');
    await answerBox(page, 'OK');
    await page.locator('#start').click();
    const dialog = page.getByRole('dialog', { name: '10 Data' });
    await dialog.waitFor();
    assert.ok(await dialog.getByRole('textbox', { name: 'Two 10' }).isVisible());
    await typeDigits(page, 0, '9182736450');
    await typeDigits(page, 1, '5647382910');
    await page.locator('#ok').click();
    await page.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 3);
    await page.locator('#start').click();
    assert.deepEqual(await liveRegions(page), ['status']);
    assert.match(await page.locator('#status').textContent(), /\S/);
    // The values are there to read: text in the page, not hidden from the tree.
    assert.match(await page.locator('#value-0-2').textContent(), /^-?\d+$/);
    assert.equal(await page.locator('#value-0-2').getAttribute('aria-hidden'), null);
    await page.close();
  });
  test('at speed 1 the live region says the latest action about once a second, and the line every action', kTimeout, async () => {
    const page = await openGame(browser.context, `${site.url}`, { query: '?clock=5000&step=3&record' });
    await page.locator('#speed').fill('1');
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    await typeDigits(page, 0, '9182736450');
    await typeDigits(page, 1, '5647382910');
    // From here on every box and the digit dialog are answered as they open,
    // and every change of the status line and of the live region is counted.
    await page.evaluate(() => {
      window.heard = { said: [], shown: 0 };
      const answer = () => {
        const box = document.querySelector('dialog.box[open]');
        if (box) box.querySelector('.buttons button').click();
        else if (document.querySelector('#digit-dialog[open]')) document.getElementById('ok').click();
      };
      window.heard.answering = new MutationObserver(answer);
      window.heard.answering.observe(document.body, { subtree: true, attributeFilter: ['open'] });
      new MutationObserver(() => window.heard.said.push(performance.now()))
        .observe(document.getElementById('status-announcer'), { childList: true, characterData: true, subtree: true });
      new MutationObserver(() => ++window.heard.shown)
        .observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
    });
    await page.locator('#ok').click();
    await page.waitForTimeout(4500);
    const { said, shown } = await page.evaluate(() => {
      window.heard.answering.disconnect();
      return { said: window.heard.said.slice(), shown: window.heard.shown };
    });
    const gaps = said.slice(1).map((at, i) => at - said[i]);
    assert.ok(said.length >= 3 && said.length <= 6, `said ${said.length} times in 4.5 s`);
    assert.ok(Math.min(...gaps) >= 950, `said again after ${Math.min(...gaps).toFixed(0)} ms`);
    assert.ok(shown > 10 * said.length, `the line showed ${shown} actions`);
    // Once the line rests (a box left open waits for its answer), the last
    // action shown is the last said.
    await page.waitForFunction(() => {
      const now = document.getElementById('status').textContent;
      const resting = window.heard.last === now && performance.now() - window.heard.since > 1500;
      if (window.heard.last !== now) Object.assign(window.heard, { last: now, since: performance.now() });
      return resting;
    }, null, { polling: 100, timeout: 30_000 });
    assert.equal(await page.locator('#status-announcer').textContent(), await page.locator('#status').textContent());
    await page.close();
  });
});
