// Champions in the page: the last winner's code copied and pasted back into a
// digit box (by touch on a phone too), the winners kept in the browser's
// storage across reloads and brought back into the dialog, a stored text that
// does not read set aside and reported, and keeping switched off.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { answerBox, digitBox, laptopScreen, openGame, phoneScreen, recorded, screenshotDir, simulator, typeDigits, untilDialog, withClipboardBrowser } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();

const kTimeout = { timeout: 300_000 };

// One battle from the start, fast, up to the dialog after it, its boxes answered.
async function oneBattle(page, one, two) {
  await page.locator('#speed').fill('1');
  await page.locator('#start').click();
  await page.locator('#digit-dialog').waitFor();
  await typeDigits(page, 0, one);
  await typeDigits(page, 1, two);
  await page.locator('#ok').click();
  await untilDialog(page);
}

const stored = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

// The winner's side from the greyed column of the open dialog.
async function winnerSide(page) {
  return (await digitBox(page, 0, 0).isEnabled()) ? 1 : 0;
}

// The code of the winner of one battle of these digits, as valdrim-sim gives it.
function winnerCode(digits) {
  const output = execFileSync(simulator, ['--codes', '--quiet', '--clock', '1000', ...digits], { encoding: 'utf8' });
  return /^champion (\S+)$/m.exec(output)[1];
}

const columnOf = (page, side) => page.evaluate((column) => [...document.querySelectorAll(`#digit-dialog input.digit[id^="digit-${column}-"]`)].map((box) => [box.value, box.disabled]), side);

describe('kept champions', () => {
  for (const chinese of [false, true]) {
    test(`kept across a reload and brought back for the open column, ${chinese ? 'Chinese' : 'English'}`, kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
      let page = await openGame(context, site.url, { chinese, query: '?clock=1000&step=7&record' });
      assert.equal(await page.locator('#none-kept').textContent(), chinese ? '尚未保存冠軍' : 'No champion kept yet');
      await oneBattle(page, '0123456789', '9876543210');
      const winner = await winnerSide(page);
      const text = (await stored(page))['valdrim.champions'];
      assert.match(text, /^valdrim-champions 1\n\d+ C[0-9A-Z-]+\nend\n$/);
      const code = text.split('\n')[1].split(' ')[1];
      // The winner's code, copied.
      assert.equal(await page.locator(`#copy-champion-${1 - winner}`).isDisabled(), true);
      await page.locator(`#copy-champion-${winner}`).click();
      await page.waitForFunction(() => document.getElementById('share-note').textContent !== '');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code);
      assert.equal(await page.locator('#shared-code').inputValue(), code);
      writeFileSync(join(screenshotDir, `kept-laptop-${chinese ? 'zh' : 'en'}.png`), await page.screenshot());

      page = await openGame(context, site.url, { chinese, query: '?clock=2000&step=5&record' });
      const entries = page.locator('#kept-list .kept-entry');
      assert.equal(await entries.count(), 1, 'kept across the reload');
      assert.match(await entries.first().locator('.kept-label').textContent(), chinese ? /^等級 \d+ \S+，.+獲勝$/ : /^Level \d+ \S+, won .+\d/);
      assert.equal(await entries.first().locator('button').first().isVisible(), false, 'brought back only into the dialog');
      await page.locator('#start').click();
      await page.locator('#digit-dialog').waitFor();
      // Side One brings the champion back: its column is greyed with the champion's digits, side Two stays open.
      await entries.first().locator('.bring-back-0').click();
      await page.waitForFunction(() => document.getElementById('digit-0-0').disabled);
      const column = await columnOf(page, 0);
      assert.ok(column.every(([, disabled]) => disabled));
      assert.equal(await entries.first().locator('.bring-back-0').isDisabled(), true, 'a greyed column takes no champion');
      await typeDigits(page, 1, '5555555555');
      await page.locator('#ok').click();
      await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
      const dialogLine = (await recorded(page)).find((line) => line.startsWith('dialog'));
      assert.equal(dialogLine, `dialog ${column.map(([value]) => value).join('')} 5555555555 champion 0`, 'the champion fights for side One');
    }));
  }

  // Two champions kept, newest first, each the winner of one battle of these digits.
  const seeded = [['0000000000', '9999999999'], ['1212121212', '3434343434']].map((from) => ({ code: winnerCode(from), from }));
  test('a kept champion comes back from its place in the list for the side asked', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(site.url);
    await page.evaluate((codes) => localStorage.setItem('valdrim.champions', `valdrim-champions 1\n1700000000000 ${codes[0]}\n1690000000000 ${codes[1]}\nend\n`), seeded.map(({ code }) => code));
    for (const { side, index } of [{ side: 1, index: 1 }, { side: 0, index: 1 }, { side: 1, index: 0 }]) {
      const game = await openGame(context, site.url, { query: '?clock=1000&step=7&record' });
      assert.equal(await game.locator('#kept-list .kept-entry').count(), 2);
      await game.locator('#start').click();
      await game.locator('#digit-dialog').waitFor();
      await game.locator('#kept-list .kept-entry').nth(index).locator(`.bring-back-${side}`).click();
      await game.waitForFunction((column) => document.getElementById(`digit-${column}-0`).disabled, side);
      const brought = (await columnOf(game, side)).map(([value]) => value).join('');
      assert.ok(seeded[index].from.includes(brought), `side ${side}, entry ${index}: ${brought}`);
      assert.ok((await columnOf(game, 1 - side)).every(([, disabled]) => !disabled), 'the other column stays open');
    }
  }));

  test('a stored text that does not read is set aside, reported once, and play goes on', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(site.url);
    await page.evaluate(() => localStorage.setItem('valdrim.champions', 'valdrim-champions 1\n12 C0000\n'));
    await page.goto(site.url);
    await answerBox(page, 'No');
    await answerBox(page, 'OK');
    const box = page.locator('dialog.box[open]');
    assert.equal(await box.locator('h2').textContent(), 'Kept champions');
    const message = await box.locator('.message').textContent();
    const [said, key] = message.split('\n');
    assert.equal(said, 'The kept champions could not be read. The file was set aside, not deleted, as:');
    assert.match(key, /^valdrim\.champions\.damaged-\d+$/);
    writeFileSync(join(screenshotDir, 'kept-damaged-laptop-en.png'), await page.screenshot());
    await answerBox(page, 'OK');
    assert.deepEqual(await stored(page), { [key]: 'valdrim-champions 1\n12 C0000\n' });
    await oneBattle(page, '1111111111', '2222222222');
    const after = await stored(page);
    assert.equal(after[key], 'valdrim-champions 1\n12 C0000\n', 'never deleted');
    assert.match(after['valdrim.champions'], /^valdrim-champions 1\n\d+ C\S+\nend\n$/);
    assert.equal(await page.locator('#kept-list .kept-entry').count(), 1);
  }));

  test('keeping off writes nothing, and stays off', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    let page = await openGame(context, site.url, { query: '?clock=1000&step=7' });
    await page.locator('#keep-winners').uncheck();
    await oneBattle(page, '0123456789', '9876543210');
    assert.deepEqual(await stored(page), { 'valdrim.keep-winners': 'off' });
    assert.equal(await page.locator('#kept-list .kept-entry').count(), 0);
    assert.equal(await page.locator('#copy-champion-0').isEnabled() || await page.locator('#copy-champion-1').isEnabled(), true, 'the winner can still be copied');
    page = await openGame(context, site.url);
    assert.equal(await page.locator('#keep-winners').isChecked(), false);
    await page.locator('#keep-winners').check();
    await oneBattle(page, '0123456789', '9876543210');
    assert.match((await stored(page))['valdrim.champions'], /^valdrim-champions 1\n/);
  }));
});

describe('champion codes pasted', () => {
  // Pasted into a box of an open column: the champion comes in; a code that does
  // not read says why once and changes nothing.
  const cases = [
    { name: 'the winner', change: (code) => code, message: null },
    { name: 'a changed character', change: (code) => code.slice(0, 9) + (code[9] === 'X' ? 'Y' : 'X') + code.slice(10), message: 'This champion code is damaged: a character is wrong or missing. Nothing was changed.' },
    { name: 'cut short', change: (code) => code.slice(0, -2), message: 'This champion code is damaged: a character is wrong or missing. Nothing was changed.' },
  ];
  for (const [screenName, screen] of [['laptop', laptopScreen], ['phone', phoneScreen]]) {
    test(`on a ${screenName}`, kTimeout, () => withClipboardBrowser(screen, async (context) => {
      const page = await openGame(context, site.url, { query: '?clock=1000&step=7&record' });
      await oneBattle(page, '0123456789', '9876543210');
      const winner = await winnerSide(page);
      const code = (await stored(page))['valdrim.champions'].split('\n')[1].split(' ')[1];
      const loser = 1 - winner;
      for (const { name, change, message } of cases.toReversed()) {
        const before = await columnOf(page, loser);
        await page.evaluate((text) => navigator.clipboard.writeText(text), change(code));
        if (screen.touch) {
          await digitBox(page, loser, 3).tap();
        } else {
          await digitBox(page, loser, 3).focus();
        }
        await page.keyboard.press('Control+V');
        if (message) {
          const box = page.locator('dialog.box[open]');
          await box.waitFor();
          assert.equal(await box.locator('.message').textContent(), message, name);
          assert.equal(await box.locator('h2').textContent(), 'Champion code');
          if (screen.touch && name === 'cut short') writeFileSync(join(screenshotDir, 'kept-bad-code-phone-en.png'), await page.screenshot());
          await answerBox(page, 'OK');
          assert.deepEqual(await columnOf(page, loser), before, `${name}: nothing changed`);
        } else {
          await page.waitForFunction((side) => document.getElementById(`digit-${side}-0`).disabled, loser);
          assert.deepEqual(await columnOf(page, loser), await columnOf(page, winner), 'the same champion, greyed');
        }
      }
      if (screen.touch) writeFileSync(join(screenshotDir, 'kept-phone-en.png'), await page.screenshot());
    }));
  }
});
