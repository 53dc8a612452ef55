// The digit dialog's paste down a column, as the desktop dialog pastes: one
// digit a box from the pasted one down, only a code of 2 to 10 digits, never
// into a disabled box.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { isDigitCode, pasteDown } from '../site/digit-boxes.js';

function column(disabled = false) {
  return Array.from({ length: 10 }, () => ({ value: '0', disabled }));
}

test('a code is 2 to 10 characters, digits only', () => {
  const cases = [
    ['12', true], ['1234567890', true], ['0000000000', true],
    ['1', false], ['', false], ['12345678901', false], ['12a', false], [' 12', false], ['12\n', false], ['-12', false], ['１２', false],
  ];
  for (const [text, code] of cases) assert.equal(isDigitCode(text, 10), code, JSON.stringify(text));
});

test('pastes one digit a box down the column and drops what passes its end', () => {
  const cases = [
    { row: 0, text: '9182736450', after: '9182736450' },
    { row: 3, text: '1234567', after: '0001234567' },
    { row: 7, text: '123456', after: '0000000123' },
    { row: 9, text: '12', after: '0000000001' },
  ];
  for (const { row, text, after } of cases) {
    const boxes = column();
    assert.equal(pasteDown(boxes, row, text), true, text);
    assert.equal(boxes.map((box) => box.value).join(''), after, `${text} at row ${row}`);
  }
});

test('anything else is left to the box: a lone digit, no code, a disabled column', () => {
  for (const [boxes, text] of [[column(), '7'], [column(), '12x'], [column(), '12345678901'], [column(true), '1234567890']]) {
    assert.equal(pasteDown(boxes, 2, text), false, text);
    assert.equal(boxes.map((box) => box.value).join(''), '0000000000', text);
  }
});
