// Who would win, in the page: the odds of the digit dialog's columns as they
// stand (typed digits, a pasted champion, a kept winner) and of the battle on
// screen, played in a Web Worker, equal valdrim-sim --odds for the same
// fighters and count; a changed column or a closed dialog cancels them; and a
// battle played while they run makes the display calls of valdrim-sim --trace.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { answerBox, digitBox, laptopScreen, openGame, playBattles, recorded, simulatedTrace, simulator, typeDigits, untilDialog, withClipboardBrowser } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();
const kTimeout = { timeout: 300_000 };

function simulatedOdds(sides, battles) {
  return JSON.parse(execFileSync(simulator, ['--odds', ...sides, '--battles', String(battles), '--json'], { encoding: 'utf8' }));
}

// A champion's code, as valdrim-sim --codes gives the winner of one battle.
function championCode(digits) {
  const output = execFileSync(simulator, ['--codes', '--quiet', '--clock', '0', ...digits], { encoding: 'utf8' });
  return /^champion (\S+)$/m.exec(output)[1];
}

const events = (page) => page.evaluate(() => window.valdrim.odds.events.slice());

// The first answer to an ask after the first `after` asks, once it has come.
async function answerAfter(page, after) {
  await page.waitForFunction((wanted) => window.valdrim.odds.events.some((event) => event.kind === 'answered' && event.id > wanted), after, { timeout: 120_000 });
  return (await events(page)).find((event) => event.kind === 'answered' && event.id > after);
}

const asks = (page) => page.evaluate(() => window.valdrim.odds.lastId);

// The page's answer is the simulator's: the same tally, and the same shares and
// intervals to the simulator's six decimals.
function assertSameOdds(answered, battles) {
  const expected = simulatedOdds(answered.sides, battles);
  const { answer } = answered;
  assert.equal(answer.battles, expected.battles);
  assert.equal(answer.actions, expected.actions);
  answer.sides.forEach((side, index) => {
    const wanted = expected.sides[index];
    assert.equal(side.wins, wanted.wins, `side ${index + 1} wins`);
    for (const bound of ['share', 'low', 'high']) assert.equal(side[bound].toFixed(6), wanted[bound].toFixed(6), `side ${index + 1} ${bound}`);
  });
  return expected;
}

// The odds as shown: a line for each side, its share of wins and the interval's
// bounds in percent to a tenth, then the battles and their mean length; the
// numbers those of the simulator's answer.
function assertSaid(shown, expected, { side, battles }) {
  const lines = shown.split('\n');
  assert.equal(lines.length, 3, shown);
  expected.sides.forEach((wanted, index) => {
    const match = side(index + 1).exec(lines[index]);
    assert.ok(match, lines[index]);
    match.slice(1).map(Number).forEach((said, at) => {
      const share = wanted[['share', 'low', 'high'][at]];
      assert.ok(Math.abs(said - 100 * share) <= 0.05 + 1e-9, `${lines[index]}: ${share}`);
    });
  });
  const match = battles.exec(lines[2]);
  assert.ok(match, lines[2]);
  assert.equal(Number(match[1]), expected.battles);
  assert.ok(Math.abs(Number(match[2]) - expected.meanActions) <= 0.05 + 1e-9, lines[2]);
}

const kEnglish = {
  side: (n) => new RegExp(`^Side ${n} wins (\\d+\\.\\d)% \\(95%: (\\d+\\.\\d)% to (\\d+\\.\\d)%\\)$`),
  battles: /^(\d+) battles, (\d+\.\d) actions on average$/,
};
const kChinese = {
  side: (n) => new RegExp(`^${n} 方勝率 (\\d+\\.\\d)%（95% 區間：(\\d+\\.\\d)% 至 (\\d+\\.\\d)%）$`),
  battles: /^(\d+) 場戰鬥，平均 (\d+\.\d) 個行動$/,
};

describe('odds of the digit dialog\'s columns', () => {
  test('typed digits, a pasted champion and a kept winner give the odds valdrim-sim --odds gives; the dialog looks as before until asked', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const battles = 2000;
    const page = await openGame(context, site.url, { query: `?clock=1000&step=7&odds=${battles}` });
    await page.locator('#speed').fill('1');
    await page.locator('#start').click();
    await untilDialog(page);
    assert.equal(await page.locator('#odds-answer').isVisible(), false, 'no odds until asked');
    await typeDigits(page, 0, '0123456789');
    await typeDigits(page, 1, '9876543210');

    await page.locator('#dialog-odds').click();
    const typed = await answerAfter(page, 0);
    assert.deepEqual(typed.sides, ['0123456789', '9876543210']);
    assertSaid(await page.locator('#odds-answer').innerText(), assertSameOdds(typed, battles), kEnglish);

    // A champion pasted into side One: its odds are played again as the column changes.
    const code = championCode(['5555555555', '1111111111']);
    const beforePaste = await asks(page);
    await page.evaluate((text) => navigator.clipboard.writeText(text), code);
    await digitBox(page, 0, 0).focus();
    await page.keyboard.press('Control+V');
    await page.waitForFunction(() => document.getElementById('digit-0-0').disabled);
    const pasted = await answerAfter(page, beforePaste);
    assert.deepEqual(pasted.sides, [code, '9876543210']);
    assertSameOdds(pasted, battles);

    // The next dialog: the winner's column greyed, fighting as it stands.
    await page.locator('#ok').click();
    await untilDialog(page);
    assert.equal(await page.locator('#odds-answer').textContent(), '', 'the last dialog\'s odds went with it');
    const winner = await digitBox(page, 0, 0).isDisabled() ? 0 : 1;
    await typeDigits(page, 1 - winner, '3141592653');
    const beforeKept = await asks(page);
    await page.locator('#dialog-odds').click();
    const kept = await answerAfter(page, beforeKept);
    assert.match(kept.sides[winner], /^C/);
    assert.equal(kept.sides[1 - winner], '3141592653');
    assertSameOdds(kept, battles);
  }));

  test('a box without a digit: the odds say so and play nothing', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const page = await openGame(context, site.url, { chinese: true });
    await page.locator('#start').click();
    await untilDialog(page);
    await digitBox(page, 1, 4).fill('');
    await page.locator('#dialog-odds').click();
    await page.waitForFunction(() => document.getElementById('odds-answer').textContent !== '');
    assert.equal(await page.locator('#odds-answer').textContent(), '兩方都需要十個數字。');
    assert.deepEqual(await events(page), []);
  }));
});

describe('cancelling', () => {
  test('a changed column cancels the odds being played and asks anew; closing the dialog cancels', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    // So many battles that they are still being played whatever the test does meanwhile.
    const page = await openGame(context, site.url, { query: '?odds=100000000' });
    await page.locator('#start').click();
    await untilDialog(page);
    await typeDigits(page, 0, '0000000000');
    await typeDigits(page, 1, '9999999999');
    await page.locator('#dialog-odds').click();
    await page.waitForFunction(() => window.valdrim.odds.events.length === 1);
    assert.equal(await page.locator('#odds-answer').textContent(), 'Working out the odds...');

    await digitBox(page, 1, 0).fill('1');
    await page.waitForFunction(() => window.valdrim.odds.events.length === 3, null, { timeout: 10_000 });
    assert.deepEqual(await events(page), [
      { kind: 'asked', id: 1, sides: ['0000000000', '9999999999'] },
      { kind: 'cancelled', id: 1 },
      { kind: 'asked', id: 2, sides: ['0000000000', '1999999999'] },
    ]);

    await page.locator('#digit-dialog-close').click();
    await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
    assert.deepEqual((await events(page)).slice(3), [{ kind: 'cancelled', id: 2 }]);
    assert.equal(await page.evaluate(() => window.valdrim.odds.worker), null, 'the worker was ended');
    assert.equal(await page.locator('#odds-answer').textContent(), '');
  }));
});

describe('odds of the battle on screen', () => {
  test('asked again and again while battles play, in Chinese: the recording is valdrim-sim --trace\'s, and the answer valdrim-sim --odds\'s for the battle\'s fighters', kTimeout, () => withClipboardBrowser(laptopScreen, async (context) => {
    const battles = 300;
    const run = { battles: 2, clock: 1000, step: 7, chinese: true, digits: ['0123456789', '9876543210', '5555555555'] };
    const expected = simulatedTrace(run);
    const page = await openGame(context, site.url, { chinese: true, query: `?clock=${run.clock}&step=${run.step}&record&odds=${battles}` });
    await page.locator('#speed').fill('1');
    await page.evaluate(() => {
      // Every text the odds showed, kept as it showed.
      window.shownOdds = [];
      const answer = document.getElementById('odds-answer');
      new MutationObserver(() => window.shownOdds.push(answer.innerText)).observe(answer, { childList: true, characterData: true, subtree: true });
      window.asking = setInterval(() => {
        if (!document.getElementById('digit-dialog').open && window.valdrim.odds.running === null) document.getElementById('odds-ask').click();
      }, 100);
    });
    await page.locator('#start').click();
    await playBattles(page, run);
    await page.waitForFunction((length) => window.valdrim.recorded.length > length, expected.length, { timeout: 60_000 });
    await page.evaluate(() => clearInterval(window.asking));
    // The last odds asked for answered or cancelled: nothing more comes.
    await page.waitForFunction(() => window.valdrim.odds.running === null, null, { timeout: 60_000 });
    const actual = await recorded(page);
    for (let line = 0; line < expected.length; ++line) assert.equal(actual[line], expected[line], `line ${line + 1}`);

    const answers = (await events(page)).filter((event) => event.kind === 'answered');
    assert.ok(answers.length > 0, 'answered while the battles played');
    const answered = answers.at(-1);
    answered.sides.forEach((side) => assert.match(side, /^C/, 'both fighters as they stood ready'));
    const odds = assertSameOdds(answered, battles);
    // The last answer shown is the last one played.
    const shown = (await page.evaluate(() => window.shownOdds)).filter((text) => text.split('\n').length === 3);
    assertSaid(shown.at(-1), odds, kChinese);
  }));
});
