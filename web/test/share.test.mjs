// Keeping and sharing in the page: the winner's champion code, the kept
// champions in the browser's storage and bringing them back, replay links
// played in a fresh browser exactly as the run was played (and as valdrim-sim
// --replay plays the code), and what the page says of codes that do not read.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { answerBox, digitBox, laptopScreen, openGame, phoneScreen, recorded, screenshotDir, simulator, typeDigits, untilDialog, withClipboardBrowser } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();

const kTimeout = { timeout: 300_000 };

function simulatedReplay(code, chinese = false) {
  const output = execFileSync(simulator, ['--trace', '--lang', chinese ? 'zh' : 'en', '--replay', code], { encoding: 'utf8' });
  return output.split('\n').filter((line) => line !== '');
}

// From the start: whole battles, the first dialog taking both columns, each
// later one the loser's; the last dialog answered too, and the battle it begins
// stopped by a click on Stop inside its third tick.
async function playBattles(page, battles, digits) {
  await page.locator('#speed').fill('1');
  await page.locator('#start').click();
  for (let showing = 0; showing <= battles; ++showing) {
    await untilDialog(page);
    for (let side = 0; side < 2; ++side) {
      if (await digitBox(page, side, 0).isEnabled()) await typeDigits(page, side, digits[(showing + side) % digits.length]);
    }
    if (showing === battles) await stopAtTick(page, 3);
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
  }
  await page.waitForFunction(() => !window.valdrim.timer.on);
}

async function stopAtTick(page, ticks) {
  await page.evaluate((wanted) => {
    const game = window.valdrim.imports;
    const record = game.recordLine.bind(game);
    let seen = 0;
    game.recordLine = (line) => {
      record(line);
      if (line === 'tick' && ++seen === wanted) document.getElementById('start').click();
    };
  }, ticks);
}

async function shared(page, button) {
  await unfoldPanel(page);
  await page.evaluate(() => {
    document.getElementById('shared-link').value = '';
  });
  await page.locator(button).click();
  await page.waitForFunction(() => document.getElementById('shared-link').value !== '');
  return { code: await page.locator('#shared-code').inputValue(), link: await page.locator('#shared-link').inputValue() };
}

// Where the game fills the screen, the panel lies over it folded to its button: unfolds it.
async function unfoldPanel(page) {
  const toggle = page.locator('#share-toggle');
  if (await toggle.isVisible() && await toggle.getAttribute('aria-expanded') === 'false') await toggle.click();
}

// Folds the panel back to its button, where it lies over the game.
async function foldPanel(page) {
  const toggle = page.locator('#share-toggle');
  if (await toggle.isVisible() && await toggle.getAttribute('aria-expanded') === 'true') await toggle.click();
}

// The note under the shared link, once the clipboard has answered.
async function noteSays(page, text) {
  await page.waitForFunction((said) => document.getElementById('share-note').textContent === said, text);
}

// The replay's boxes show as in play and are answered as the player did. Its
// end is said in the panel, with what Start does now, and in the window's title.
async function untilReplayEnded(page, chinese) {
  const ended = chinese ? '重播結束' : 'Replay ended';
  for (;;) {
    await page.waitForFunction((text) => document.getElementById('replay-state').textContent.startsWith(text) || document.querySelector('dialog.box[open]') !== null, ended, { timeout: 120_000 });
    if (await page.locator('dialog.box[open]').count() === 0) break;
    await answerBox(page, 'OK');
  }
  assert.equal(await page.locator('#replay-state').textContent(),
    chinese ? '重播結束。按「開始」進行你自己的遊戲。' : 'Replay ended. Start begins a game of your own.');
  assert.ok((await page.locator('#main-window .titlebar').textContent()).endsWith(` - ${ended}`));
}

// The link played in a browser of its own, recorded, at the fastest speed, to its end.
async function replayed(link, { chinese = false, screenshot } = {}) {
  let lines;
  await withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, `${link}&record`, { chinese });
    await page.locator('#speed').fill('1');
    await page.locator('#replay-state').waitFor();
    await untilReplayEnded(page, chinese);
    assert.equal(await page.locator('#digit-dialog[open]').count(), 0, 'the dialog never opens');
    assert.equal(await page.locator('#share-play').isVisible(), false, 'nothing to share or copy in a replay');
    if (screenshot) writeFileSync(join(screenshotDir, screenshot), await page.screenshot());
    lines = await recorded(page);
  });
  return lines;
}

describe('replay links', () => {
  test('the whole run and the battle on screen replay in a fresh browser as played, and as valdrim-sim --replay plays them', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, site.url, { query: '?clock=1000&step=7&record' });
    await playBattles(page, 2, ['0123456789', '9876543210', '5555555555']);
    const played = await recorded(page);
    const run = await shared(page, '#share-run');
    assert.match(run.code, /^R[0-9A-Z]{4}(-[0-9A-Z]{1,5})+$/);
    assert.equal(run.link, `${site.url}?replay=${run.code}`);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), run.link);
    await noteSays(page, 'The link was copied.');
    const battle = await shared(page, '#share-battle');
    assert.notEqual(battle.code, run.code);

    const wholeRun = await replayed(run.link, { screenshot: 'share-replay-ended-en.png' });
    assert.deepEqual(wholeRun, played);
    assert.deepEqual(simulatedReplay(run.code), played);
    // The battle on screen: the one stopped in its third tick, from its first tick as it was played.
    const onScreen = await replayed(battle.link);
    assert.deepEqual(onScreen, simulatedReplay(battle.code));
    assert.equal(onScreen.filter((line) => line === 'tick').length, 3);
    const ticks = onScreen.slice(onScreen.indexOf('tick'));
    assert.deepEqual(ticks, played.slice(played.length - ticks.length));
  }));

  test('Stop pauses a replay and Start resumes it; the viewer\'s keys do not reach it; Chinese', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, site.url, { chinese: true, query: '?clock=5000&step=3&record' });
    await playBattles(page, 1, ['1111111111', '2222222222']);
    const played = await recorded(page);
    const { link, code } = await shared(page, '#share-run');
    await withClipboardBrowser(laptopScreen, async (viewer) => {
      const replay = await openGame(viewer, `${link}&record`, { chinese: true });
      await replay.locator('#speed').fill('40');
      assert.equal(await replay.locator('#replay-state').textContent(), '重播');
      await replay.waitForFunction(() => window.valdrim.recorded.filter((line) => line === 'tick').length >= 3);
      await replay.locator('#start').click();
      await replay.waitForFunction(() => !window.valdrim.timer.on);
      assert.equal(await replay.locator('#start').textContent(), '開始');
      const held = (await recorded(replay)).length;
      await replay.keyboard.press('Control+KeyA');
      await replay.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));
      assert.equal((await recorded(replay)).length, held, 'nothing happens while held');
      await replay.locator('#speed').fill('1');
      await replay.locator('#start').click();
      await untilReplayEnded(replay, true);
      assert.deepEqual(await recorded(replay), played);
      assert.deepEqual(simulatedReplay(code, true), played);
    });
  }));

  test('once a replay has ended, Start begins a game of the player\'s own, with nothing of the replay kept', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const output = execFileSync(simulator, ['--codes', '--quiet', '--clock', '1000', '0000000000', '9999999999'], { encoding: 'utf8' });
    const code = /^replay (\S+)$/m.exec(output)[1];
    const page = await openGame(context, `${site.url}?replay=${code}&record`);
    await page.locator('#speed').fill('1');
    await untilReplayEnded(page, false);
    const title = await page.title();
    await page.locator('#start').click();
    await page.locator('#digit-dialog').waitFor();
    for (let side = 0; side < 2; ++side) assert.ok(await digitBox(page, side, 0).isEnabled(), 'a new game: both columns open');
    assert.equal(await page.locator('#replay-state').isVisible(), false);
    assert.ok(title.endsWith(' - Replay ended'));
    assert.ok(!(await page.title()).includes('Replay'));
    await typeDigits(page, 0, '1111111111');
    await typeDigits(page, 1, '2222222222');
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    await page.waitForFunction(() => window.valdrim.recorded.includes('tick'));
    assert.equal(await page.locator('#share-play').isVisible(), true, 'the player\'s own game can be shared');
  }));

  // Each made from the codes of one battle as valdrim-sim plays it.
  const damaged = [
    { name: 'a changed character', code: ({ replay }) => replay.slice(0, 8) + (replay[8] === 'X' ? 'Y' : 'X') + replay.slice(9) },
    { name: 'cut short', code: ({ replay }) => replay.slice(0, replay.length - 3) },
    { name: 'not a code', code: () => 'hello' },
    { name: 'a champion code', code: ({ champion }) => champion },
  ];
  test('a damaged or foreign code says so once, plays nothing, and the game plays as usual', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const output = execFileSync(simulator, ['--codes', '--quiet', '--clock', '1000', '0000000000', '9999999999'], { encoding: 'utf8' });
    const codes = { replay: /^replay (\S+)$/m.exec(output)[1], champion: /^champion (\S+)$/m.exec(output)[1] };
    for (const { name, code } of damaged) {
      for (const chinese of [false, true]) {
        const page = await context.newPage();
        await page.goto(`${site.url}?replay=${code(codes)}&record`);
        await answerBox(page, chinese ? 'Yes' : 'No');
        await answerBox(page, 'OK');
        const box = page.locator('dialog.box[open]');
        assert.equal(await box.locator('h2').textContent(), chinese ? '重播' : 'Replay', name);
        assert.equal(await box.locator('.message').textContent(),
          chinese ? '這個重播代碼已損壞：有字元錯誤或缺漏。不會播放。' : 'This replay code is damaged: a character is wrong or missing. Nothing is played.', name);
        if (!chinese && name === 'a changed character') {
          writeFileSync(join(screenshotDir, 'share-damaged-replay-en.png'), await page.screenshot());
        }
        await answerBox(page, 'OK');
        assert.equal(await page.locator('dialog.box[open]').count(), 0, 'one message');
        assert.deepEqual(await recorded(page), [], 'nothing played');
        assert.equal(await page.locator('#replay-state').isVisible(), false);
        await page.locator('#start').click();
        await page.locator('#digit-dialog').waitFor();
        assert.deepEqual(await recorded(page), ['start-click']);
        await page.close();
      }
    }
  }));
});

describe('the share panel as the player sees it', () => {
  const screens = [['laptop', laptopScreen], ['phone', phoneScreen]];
  for (const [screenName, screen] of screens) {
    for (const chinese of [false, true]) {
      const name = `${screenName}-${chinese ? 'zh' : 'en'}`;
      test(name, kTimeout, () => withClipboardBrowser(screen, async (context) => {
        const page = await openGame(context, site.url, { chinese, query: '?clock=5000000&step=333&record' });
        await playBattles(page, 1, ['9182736450', '5647382910']);
        const { link } = await shared(page, '#share-battle');
        await noteSays(page, chinese ? '連結已複製。' : 'The link was copied.');
        await assertBesideTheWindow(page, '#main-window');
        writeFileSync(join(screenshotDir, `share-${name}.png`), await page.screenshot());
        await foldPanel(page);
        await page.locator('#start').click();
        await untilDialog(page);
        await assertBesideTheWindow(page, '#digit-dialog');
        writeFileSync(join(screenshotDir, `share-${name}-dialog.png`), await page.screenshot());
        if (screen.touch) {
          await withClipboardBrowser(screen, async (viewer) => {
            const replay = await openGame(viewer, link, { chinese });
            assert.equal(await replay.locator('#replay-state').textContent(), chinese ? '重播' : 'Replay');
            await replay.locator('#start').tap();
            writeFileSync(join(screenshotDir, `share-${name}-replay.png`), await replay.screenshot());
          });
        }
      }));
    }
  }
});

// The panel lies wholly in the viewport and off the window, as far as the
// phone's arrows reach below the main window, or, where the game fills the
// screen, over it, unfolded from its button; nothing of the page pans.
async function assertBesideTheWindow(page, windowSelector) {
  const fit = await page.evaluate((selector) => {
    const element = document.getElementById('share-panel');
    const panel = element.getBoundingClientRect();
    const shown = document.querySelector(selector).getBoundingClientRect();
    const reach = document.documentElement.classList.contains('touch') && selector === '#main-window' ? 24 : 0;
    const over = element.classList.contains('over');
    const apart = over || panel.left >= shown.right || panel.top >= shown.bottom + reach;
    const inside = panel.left >= 0 && panel.top >= 0 && panel.right <= innerWidth && panel.bottom <= innerHeight;
    const root = document.documentElement;
    return { apart, inside, pans: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight };
  }, windowSelector);
  assert.deepEqual(fit, { apart: true, inside: true, pans: false });
}
