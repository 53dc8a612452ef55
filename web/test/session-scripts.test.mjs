// Players' scripts through the page's session, recorded: a restore key before the
// first battle, the digit dialog's Random followed by a kept champion brought
// back for the loser's column, Stop and Start inside battles, and the battle and
// the whole run shared with the dialog open. Every code the page gives plays in a
// fresh browser profile exactly as valdrim-sim --replay plays it, and shows what
// the play showed when it was shared.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { answerBox, digitBox, laptopScreen, openGame, recorded, simulator, typeDigits, untilDialog, withClipboardBrowser } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();
const kTimeout = { timeout: 600_000 };

function simulatedReplay(code) {
  const output = execFileSync(simulator, ['--trace', '--replay', code], { encoding: 'utf8' });
  return output.split('\n').filter((line) => line !== '');
}

// A seeded choice, so that each script is the same at every run.
function chooser(seed) {
  let state = seed;
  return (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
}

async function shareNow(page, button) {
  const toggle = page.locator('#share-toggle');
  if (await toggle.isVisible() && await toggle.getAttribute('aria-expanded') === 'false') await toggle.click();
  await page.evaluate(() => {
    document.getElementById('shared-code').value = '';
  });
  await page.locator(button).click();
  await page.waitForFunction(() => document.getElementById('shared-code').value !== '');
  return { code: await page.locator('#shared-code').inputValue(), lines: (await recorded(page)).length };
}

// Clicks Start `clicks` times inside the battle's tick `wanted`, counted from now.
async function clickStartAtTick(page, wanted, clicks) {
  await page.evaluate(([tick, times]) => {
    const game = window.valdrim.imports;
    const record = game.recordLine.bind(game);
    let seen = 0;
    game.recordLine = (line) => {
      record(line);
      if (line === 'tick' && ++seen === tick) {
        for (let i = 0; i < times; ++i) document.getElementById('start').click();
      }
    };
  }, [wanted, clicks]);
}

// Plays the script; returns the codes shared, with how many lines the play had recorded then.
async function playScript(page, seed, battles) {
  const choose = chooser(seed);
  const shared = [];
  await page.locator('#speed').fill('1');
  // A restore key before the first battle.
  await page.keyboard.press(choose(2) ? 'Control+KeyA' : 'Alt+KeyB');
  await page.locator('#start').click();
  for (let showing = 0; showing <= battles; ++showing) {
    await untilDialog(page);
    const open = [await digitBox(page, 0, 0).isEnabled(), await digitBox(page, 1, 0).isEnabled()];
    for (let side = 0; side < 2; ++side) {
      if (open[side]) await typeDigits(page, side, String(1000000000 + choose(9000000000)).slice(-10));
    }
    if (showing > 0 && choose(2) === 0) shared.push({ what: 'battle', ...(await shareNow(page, '#share-battle')) });
    // Random, then a kept champion brought back for the open column: the generator is not reseeded.
    await page.locator('#random').click();
    const loser = open[0] && !open[1] ? 0 : open[1] && !open[0] ? 1 : null;
    const kept = await page.locator('#kept-list .bring-back').count();
    if (loser !== null && kept > 0 && choose(3) !== 0) {
      await page.locator(`#kept-list .bring-back-${loser}`).nth(choose(kept / 2)).click();
    }
    if (showing > 0 && choose(2) === 0) shared.push({ what: 'run', ...(await shareNow(page, '#share-run')) });
    // Stop and Start again inside the battle's second tick, now and then; the last battle stopped in its third.
    if (showing === battles) {
      await clickStartAtTick(page, 3, 1);
    } else if (choose(2) === 0) {
      await clickStartAtTick(page, 2, 2);
    }
    await page.locator('#ok').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
  }
  await page.waitForFunction(() => !window.valdrim.timer.on);
  shared.push({ what: 'run', ...(await shareNow(page, '#share-run')) });
  shared.push({ what: 'battle', ...(await shareNow(page, '#share-battle')) });
  return shared;
}

// The code played in a fresh browser profile, recorded, to its end.
async function replayedInAFreshProfile(code) {
  let lines;
  await withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, `${site.url}?replay=${code}&record`);
    await page.locator('#speed').fill('1');
    for (;;) {
      await page.waitForFunction(() => document.getElementById('replay-state').textContent.includes('.') || document.querySelector('dialog.box[open]') !== null, null, { timeout: 120_000 });
      if (await page.locator('dialog.box[open]').count() === 0) break;
      await answerBox(page, 'OK');
    }
    lines = await recorded(page);
  });
  return lines;
}

describe('players\' scripts through the page', () => {
  for (const seed of [3, 11]) {
    test(`script ${seed}: every code shared replays as played`, kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
      const page = await openGame(context, site.url, { query: `?clock=${1000 + seed}&step=${seed * 7}&record` });
      const shared = await playScript(page, seed, 2);
      const played = await recorded(page);
      for (const { what, code, lines } of shared) {
        const replay = await replayedInAFreshProfile(code);
        assert.deepEqual(replay, simulatedReplay(code), `${what} ${code}`);
        // Shared in the open dialog, a replay's last line is that dialog's, asked but not yet answered.
        const shown = replay.at(-1).startsWith('dialog') ? replay.slice(0, -1) : replay;
        if (what === 'run') {
          assert.deepEqual(shown, played.slice(0, lines), `${what} ${code}`);
        } else {
          const ticks = shown.slice(shown.indexOf('tick'));
          const before = played.slice(0, lines).join('\n');
          assert.ok(ticks.length > 0 && before.includes(ticks.join('\n')), `${what} ${code}`);
        }
      }
    }));
  }
});
