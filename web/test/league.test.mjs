// The league view: its standings as valdrim-sim --league gives them for the
// same entries, meetings and seed, a refused line with its number and reason,
// the league's link playing the same league again, and a battle of the
// head-to-head table watched as a replay. Screenshots on a phone and a laptop
// in both languages.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { answerBox, launchBrowser, openGame, phoneScreen, recorded, screenshotDir, simulator } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();

const kTimeout = { timeout: 300_000 };
const kLaptop = { viewport: { width: 1280, height: 800 } };

// Digits and a champion, named and not, as a player types them.
const kChampion = /^champion (\S+)$/m.exec(execFileSync(simulator, ['--codes', '--quiet', '--clock', '1000', '0123456789', '9876543210'], { encoding: 'utf8' }))[1];
const kEntries = ['Ada: 0123456789', 'Bo: 9876543210', '3141592653', `Kept one: ${kChampion}`, 'Zed: 5555555555'].join('\n');

function simulated(entries, meetings, seed, extra = ['--json']) {
  return execFileSync(simulator, ['--league', '-', '--meetings', String(meetings), '--seed', String(seed), ...extra], { input: entries, encoding: 'utf8' });
}

async function withPage(screen, run, { chinese = false, address = '' } = {}) {
  const browser = await launchBrowser(screen);
  try {
    const page = await openGame(browser.context, `${site.url}?record${address}`, { chinese });
    await run(page);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
}

async function openView(page) {
  await page.locator('#league-open').dispatchEvent('click');
  await page.locator('#league').waitFor();
}

async function runLeague(page, entries, meetings, seed) {
  await page.locator('#league-entries').fill(entries);
  await page.locator('#league-meetings').fill(String(meetings));
  await page.locator('#league-seed').fill(String(seed));
  await page.locator('#league-run').click();
  await page.locator('#league-result').waitFor({ timeout: 120_000 });
}

// The standings as shown: rank, name, wins, losses, share, rating.
function shownStandings(page) {
  return page.locator('#league-standings tbody tr').evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

function expectedStandings({ entries, standings }, names) {
  return standings.map(({ rank, entry, wins, losses, share, rating }) => [String(rank), names[entry - 1], String(wins), String(losses), `${(share * 100).toFixed(1)}%`, String(Math.round(rating))]);
}

const kNames = ['Ada', 'Bo', '3141592653', 'Kept one', 'Zed'];

describe('league view', () => {
  test('the standings and head-to-head are those of valdrim-sim --league for the same entries, meetings and seed; its link plays it again', kTimeout, () => withPage(kLaptop, async (page) => {
    for (const [meetings, seed] of [[10, 7], [3, 18446744073709551615n]]) {
      await openView(page);
      await runLeague(page, kEntries, meetings, seed);
      const expected = JSON.parse(simulated(kEntries, meetings, seed));
      assert.deepEqual(await shownStandings(page), expectedStandings(expected, kNames));
      const table = await page.locator('#league-head-to-head tr').evaluateAll((rows) => rows.slice(1).map((row) => [...row.cells].slice(1).map((cell) => cell.textContent)));
      assert.deepEqual(table, expected.headToHead.map((row, r) => row.map((wins, c) => (r === c ? '-' : String(wins)))));
      assert.equal(await page.locator('#league-progress').isVisible(), false);
      const link = await page.locator('#league-link').inputValue();
      assert.match(link, /#league=T[0-9A-Z-]+$/);

      // The link opens the view in a fresh page, fills it in and runs the same league.
      await withPage(kLaptop, async (again) => {
        await again.locator('#league-result').waitFor({ timeout: 120_000 });
        assert.deepEqual(await shownStandings(again), expectedStandings(expected, kNames));
        assert.equal(await again.locator('#league-meetings').inputValue(), String(meetings));
        assert.equal(await again.locator('#league-seed').inputValue(), String(seed));
        assert.equal(await again.locator('#league-link').inputValue(), link);
      }, { address: link.slice(link.indexOf('#')) });
      await page.locator('#league-close').click();
    }
  }));

  const refusals = [
    { chinese: false, entries: 'Ada: 0123456789\nBo: 98765\n', said: /^Line 2: This line is neither a champion code nor ten digits 0 to 9\.$/ },
    { chinese: true, entries: '# a comment\n\nAda: 0123456789\nBo: 12345678\n', said: /^第 4 行：這一行既不是冠軍代碼，也不是十個 0 到 9 的數字。$/ },
    { chinese: false, entries: 'Ada: 0123456789\n', said: /^A league needs at least 2 entries; this one has 1\.$/ },
  ];
  for (const { chinese, entries, said } of refusals) {
    test(`a refused text says its line and reason and shows no standings, ${chinese ? 'Chinese' : 'English'}: ${said}`, kTimeout, () => withPage(kLaptop, async (page) => {
      await openView(page);
      await runLeague(page, kEntries, 2, 1);
      await page.locator('#league-entries').fill(entries);
      await page.locator('#league-run').click();
      await page.waitForFunction(() => document.getElementById('league-refused').textContent !== '');
      assert.match(await page.locator('#league-refused').textContent(), said);
      assert.equal(await page.locator('#league-result').isVisible(), false, 'nothing of the last league stands as a result');
    }, { chinese }));
  }

  test('a head-to-head cell plays its battle as a replay, as valdrim-sim --replay plays its code', kTimeout, () => withPage(kLaptop, async (page) => {
    const entries = 'Ada: 0123456789\nBo: 9876543210\n3141592653\n';
    await openView(page);
    await runLeague(page, entries, 4, 11);
    // Row 2 over column 1 (from 0): the first battle entry 3 won against entry 2, or their first.
    const battles = simulated(entries, 4, 11, ['--codes']).split('\n').map((line) => /^battle \d+: entry (\d) against entry (\d), entry (\d) won in \d+ actions: (\S+)$/.exec(line)).filter(Boolean);
    const between = battles.filter(([, one, two]) => [one, two].sort().join() === '2,3');
    const chosen = between.find(([, , , winner]) => winner === '3') ?? between[0];
    const before = (await recorded(page)).length;
    await page.locator('#league-head-to-head tr').nth(3).locator('td').nth(1).click();
    assert.equal(await page.locator('#league').isVisible(), false, 'the view gives way to the replay');
    await page.locator('#speed').fill('1');
    await page.locator('#replay-state').waitFor();
    for (;;) {
      await page.waitForFunction(() => document.getElementById('replay-state').textContent.startsWith('Replay ended') || document.querySelector('dialog.box[open]') !== null, null, { timeout: 120_000 });
      if (await page.locator('dialog.box[open]').count() === 0) break;
      await answerBox(page, 'OK');
    }
    const expected = execFileSync(simulator, ['--trace', '--replay', chosen[4]], { encoding: 'utf8' }).split('\n').filter((line) => line !== '');
    const watched = (await recorded(page)).slice(before);
    assert.deepEqual(watched.slice(-expected.length), expected);
    const winnerSide = chosen[3] === chosen[1] ? 1 : 2;
    assert.ok(expected.includes(`box "Fight Result" "Winer Is -= ${winnerSide} =- "`), 'the battle ends with its winner');
  }));

  for (const chinese of [false, true]) {
    for (const [name, screen] of [['phone', phoneScreen], ['laptop', kLaptop]]) {
      test(`looked at on a ${name}, ${chinese ? 'Chinese' : 'English'}`, kTimeout, () => withPage(screen, async (page) => {
        await openView(page);
        await runLeague(page, kEntries, 10, 7);
        const width = await page.locator('#league-standings').evaluate((table) => table.scrollWidth <= table.parentElement.clientWidth);
        assert.ok(width, 'the standings fit the screen\'s width');
        writeFileSync(join(screenshotDir, `league-${name}-${chinese ? 'zh' : 'en'}.png`), await page.screenshot());
        await page.locator('#league-head-to-head').scrollIntoViewIfNeeded();
        writeFileSync(join(screenshotDir, `league-${name}-${chinese ? 'zh' : 'en'}-table.png`), await page.screenshot());
      }, { chinese }));
    }
  }
});
