// Typing into the digit dialog as a player does with a mouse or the keyboard: a
// typed digit replaces the digit of the box it goes to, and the focus moves on
// to the next open box down the column, then into the next column, never into
// the winner's greyed column.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { digitBox, launchBrowser, openGame, typeDigits, untilDialog } from './browser.mjs';
import { servedSite } from './served-site.mjs';

const site = servedSite();

// The game at its first digit dialog, played fast, in a browser of its own.
async function atTheDialog(play) {
  const browser = await launchBrowser();
  try {
    const page = await openGame(browser.context, site.url, { query: '?clock=1000&step=7' });
    await page.locator('#speed').fill('1');
    await page.locator('#start').click();
    await untilDialog(page);
    await play(page);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
}

const kTimeout = { timeout: 180_000 };

const focused = (page) => page.evaluate(() => document.activeElement.id);
const selection = (page) => page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]);

async function column(page, side) {
  const digits = [];
  for (let row = 0; row < 10; ++row) digits.push(await digitBox(page, side, row).inputValue());
  return digits.join('');
}

// A digit other than the one a box holds.
const another = (digit) => String((Number(digit) + 1) % 10);

test('a clicked or tabbed-to box takes a typed digit in place of its own, and the focus moves on', kTimeout, () => atTheDialog(async (page) => {
  const shown = [await column(page, 0), await column(page, 1)];
  assert.match(shown.join(''), /^[0-9]{20}$/, 'every box holds its digit');

  // With the mouse: the click's caret would leave no room in the full box.
  await digitBox(page, 0, 7).click();
  assert.deepEqual(await selection(page), [0, 1]);
  const typed = [another(shown[0][7]), another(shown[0][8]), another(shown[0][9]), another(shown[1][0])];
  await page.keyboard.type(typed[0]);
  assert.equal(await focused(page), 'digit-0-8');
  // Down the column, then into the next one.
  await page.keyboard.type(typed.slice(1).join(''));
  assert.equal(await column(page, 0), shown[0].slice(0, 7) + typed.slice(0, 3).join(''));
  assert.equal(await column(page, 1), typed[3] + shown[1].slice(1));
  assert.equal(await focused(page), 'digit-1-1');

  // With the keyboard: Tab from Random goes to the first box, as before, and selects it.
  await page.locator('#random').focus();
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'digit-0-0');
  assert.deepEqual(await selection(page), [0, 1]);
  await page.keyboard.type(another(shown[0][0]));
  assert.equal(await digitBox(page, 0, 0).inputValue(), another(shown[0][0]));
  assert.equal(await focused(page), 'digit-0-1');
  // A caret moved into the full box: a digit key still replaces its digit.
  await page.keyboard.press('End');
  await page.keyboard.type(another(shown[0][1]));
  assert.equal(await digitBox(page, 0, 1).inputValue(), another(shown[0][1]));
  assert.equal(await focused(page), 'digit-0-2');
  // Shift+Tab goes back up and selects; a letter goes nowhere.
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(page), 'digit-0-1');
  assert.deepEqual(await selection(page), [0, 1]);
  await page.keyboard.type('x');
  assert.equal(await focused(page), 'digit-0-1');
}));

test('after a battle the focus moves down the loser\'s column and never into the winner\'s greyed one', kTimeout, () => atTheDialog(async (page) => {
  await typeDigits(page, 0, '0000000000');
  await typeDigits(page, 1, '9999999999');
  await page.locator('#ok').click();
  await page.locator('#digit-dialog').waitFor({ state: 'hidden' });
  await untilDialog(page);
  // Two wins this battle: its greyed column is the one the focus would move into.
  assert.equal(await digitBox(page, 0, 0).isEnabled(), true);
  assert.equal(await digitBox(page, 1, 0).isEnabled(), false, 'the winner\'s column is greyed');
  const greyed = await column(page, 1);
  await digitBox(page, 0, 7).click();
  await page.keyboard.type('123');
  assert.equal(await focused(page), 'digit-0-9');
  // The last open box keeps the focus, and a digit typed there replaces its own.
  await page.keyboard.type('45');
  assert.equal(await focused(page), 'digit-0-9');
  assert.equal((await column(page, 0)).slice(7), '125');
  assert.equal(await column(page, 1), greyed);
}));
