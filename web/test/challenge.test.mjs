// Challenges in the page: a champion from the panel (the last winner or a kept
// one) becomes a link; opened in a friend's browser, the champion stands greyed
// in side One's column of the first digit dialog and fights the friend's
// digits; once that battle is fought, the friend sends it back with one tap, as
// a replay that plays as the battle was fought. A link whose code does not read
// is said once, and the game plays as always.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { answerBox, digitBox, laptopScreen, openGame, phoneScreen, recorded, screenshotDir, simulator, typeDigits, untilDialog, withClipboardBrowser } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();
const kTimeout = { timeout: 300_000 };

const columnOf = (page, side) => page.evaluate((column) => [...document.querySelectorAll(`#digit-dialog input.digit[id^="digit-${column}-"]`)]
  .map((box) => [box.value, box.disabled]), side);
const storedCodes = (page) => page.evaluate(() => localStorage.getItem('valdrim.champions').split('\n').slice(1).map((line) => line.split(' ')[1]));

// A link from the panel, once it is in the link's field and on the clipboard.
async function challengeLink(page, button) {
  await page.evaluate(() => {
    document.getElementById('shared-link').value = '';
  });
  await page.locator(button).click();
  await page.waitForFunction(() => document.getElementById('share-note').textContent !== '');
  const link = await page.locator('#shared-link').inputValue();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  assert.equal(await page.locator('#share-note').textContent(), 'The challenge was copied: whoever opens it fights this champion.');
  return { link, code: await page.locator('#shared-code').inputValue() };
}

describe('challenge links', () => {
  test('the last winner and a kept champion become links; a friend on a phone fights the champion, greyed in side One, and sends the battle back with one tap', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, site.url, { query: '?clock=1000&step=7' });
    await page.locator('#speed').fill('1');
    await page.locator('#start').click();
    await untilDialog(page);
    await typeDigits(page, 0, '0123456789');
    await typeDigits(page, 1, '9876543210');
    await page.locator('#ok').click();
    await untilDialog(page);
    const winner = await digitBox(page, 0, 0).isDisabled() ? 0 : 1;
    const champion = await columnOf(page, winner);

    const [kept] = await storedCodes(page);
    const fromWinner = await challengeLink(page, '#challenge-winner');
    assert.equal(fromWinner.code, kept, 'the last winner, as kept');
    assert.equal(fromWinner.link, `${site.url}#challenge=${kept}`);
    const fromKept = await challengeLink(page, '.challenge-kept');
    assert.deepEqual(fromKept, fromWinner);

    await withClipboardBrowser(phoneScreen, async (friendContext) => {
      // The friend's browser, its clock scripted and its display calls recorded.
      const friend = await openGame(friendContext, fromWinner.link.replace('#', '?clock=2000&step=5&record#'), { chinese: true });
      await friend.locator('#speed').fill('1');
      await friend.locator('#start').tap();
      await untilDialog(friend);
      assert.deepEqual(await columnOf(friend, 0), champion, 'the challenger, greyed as a kept winner is');
      assert.ok((await columnOf(friend, 1)).every(([, disabled]) => !disabled), 'the friend\'s column is open');
      writeFileSync(join(screenshotDir, 'challenge-phone-zh.png'), await friend.screenshot());
      await typeDigits(friend, 1, '3141592653');
      await friend.locator('#ok').tap();
      await untilDialog(friend);
      const played = await recorded(friend);

      // Sending it back is the one tap on the panel's first button, unfolded over the dialog.
      assert.equal(await friend.locator('#share-back p').textContent(), '挑戰已分出勝負。分享這場戰鬥即可回傳給對方。');
      writeFileSync(join(screenshotDir, 'challenge-back-phone-zh.png'), await friend.screenshot());
      await friend.locator('#share-back-battle').tap();
      await friend.waitForFunction(() => document.getElementById('shared-link').value !== '');
      const back = await friend.locator('#shared-code').inputValue();
      assert.equal(await friend.locator('#shared-link').inputValue(), `${site.url}?replay=${back}`);
      // The replay is the challenge's battle as the friend saw it fought.
      const replayed = execFileSync(simulator, ['--trace', '--lang', 'zh', '--replay', back], { encoding: 'utf8' }).split('\n').filter((line) => line !== '');
      const ticks = replayed.slice(replayed.indexOf('tick'));
      assert.ok(ticks.length > 20);
      const from = played.indexOf(ticks[0]);
      assert.deepEqual(played.slice(from, from + ticks.length), ticks);

      // The next battle is no challenge: nothing to send back once it begins. The
      // panel lies over the dialog, unfolded: folded, the dialog is there again.
      await friend.locator('#share-toggle').tap();
      await typeDigits(friend, await digitBox(friend, 0, 0).isDisabled() ? 1 : 0, '2718281828');
      await friend.locator('#ok').tap();
      await friend.locator('#digit-dialog').waitFor({ state: 'hidden' });
      assert.equal(await friend.locator('#share-back').isVisible(), false);
    });
  }));

  test('a link whose code does not read: one message, then the game plays as always', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    // A code with its last character changed.
    const code = /^champion (\S+)$/m.exec(execFileSync(simulator, ['--codes', '--quiet', '--clock', '0', '5555555555', '1111111111'], { encoding: 'utf8' }))[1];
    const damaged = code.slice(0, -1) + (code.endsWith('0') ? '1' : '0');
    const page = await openGame(context, site.url, { query: `#challenge=${damaged}` });
    const box = page.locator('dialog.box[open]');
    await box.waitFor();
    assert.equal(await box.locator('h2').textContent(), 'Challenge');
    assert.equal(await box.locator('.message').textContent(), 'This champion code is damaged: a character is wrong or missing. Nothing was changed.');
    await answerBox(page, 'OK');
    await page.locator('#start').click();
    await untilDialog(page);
    for (const side of [0, 1]) assert.ok((await columnOf(page, side)).every(([, disabled]) => !disabled), `side ${side + 1} open`);
    assert.equal(await page.locator('dialog.box[open]').count(), 0, 'said once');
  }));
});
