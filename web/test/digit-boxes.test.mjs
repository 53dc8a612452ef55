// The digit dialog's boxes hand every paste to the program with its box and text,
// and keep the browser's own paste from the box: what the paste does is decided
// by the program, which applies the same rule as the desktop dialog.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { enterDigitsByColumn } from '../site/digit-boxes.js';

class Box extends EventTarget {
  value = '0';
  disabled = false;
  focused = false;

  focus() {
    this.focused = true;
  }

  select() {}
}

function dialogBoxes() {
  const columns = [0, 1].map(() => Array.from({ length: 10 }, () => new Box()));
  const pastes = [];
  enterDigitsByColumn(columns, (side, row, text) => pastes.push([side, row, text]));
  return { columns, pastes };
}

function type(box, value, inputType = 'insertText') {
  box.value = value;
  const event = new Event('input');
  event.inputType = inputType;
  box.dispatchEvent(event);
}

function paste(box, clipboard) {
  const event = new Event('paste', { cancelable: true });
  event.clipboardData = clipboard === null ? null : { getData: (type) => (type === 'text/plain' ? clipboard : '') };
  box.dispatchEvent(event);
  return event.defaultPrevented;
}

test('every paste goes to the program with its box and text, and never into the box', () => {
  const { columns, pastes } = dialogBoxes();
  // A code, no code, nothing, a text no box could hold, and a paste with no clipboard at all.
  const cases = [
    [0, 0, '1234567890', '1234567890'],
    [1, 3, '6x', '6x'],
    [1, 9, '', ''],
    [0, 5, '\u{1F600}\r\n'.repeat(3), '\u{1F600}\r\n'.repeat(3)],
    [1, 0, null, ''],
  ];
  for (const [side, row, clipboard] of cases) assert.equal(paste(columns[side][row], clipboard), true, JSON.stringify(clipboard));
  assert.deepEqual(pastes, cases.map(([side, row, , text]) => [side, row, text]));
  assert.ok(columns.flat().every((box) => box.value === '0'));
});

test('a typed digit moves the focus on to the next open box, down the column, then into the next', () => {
  // The box typed into, the greyed column if any, what is typed, and the box that takes the focus.
  const cases = [
    [[0, 3], null, '5', [0, 4]],
    [[0, 9], null, '5', [1, 0]],
    [[0, 9], 1, '5', null],
    [[1, 9], null, '5', null],
    [[1, 2], 0, '0', [1, 3]],
    [[0, 3], null, 'x', null],
    [[0, 3], null, '', null],
  ];
  for (const [[side, row], greyed, typed, next] of cases) {
    const { columns } = dialogBoxes();
    if (greyed !== null) for (const box of columns[greyed]) box.disabled = true;
    type(columns[side][row], typed);
    const focused = columns.flatMap((column, s) => column.flatMap((box, r) => (box.focused ? [[s, r]] : [])));
    assert.deepEqual(focused, next === null ? [] : [next], JSON.stringify([side, row, greyed, typed]));
  }
  // Only typing moves on: not a deletion, nor a drop.
  const { columns } = dialogBoxes();
  type(columns[0][0], '', 'deleteContentBackward');
  type(columns[0][1], '7', 'insertFromDrop');
  assert.ok(columns.flat().every((box) => !box.focused));
});
