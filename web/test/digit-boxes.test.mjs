// The digit dialog's boxes hand every paste to the program with its box and text,
// and keep the browser's own paste from the box: what the paste does is decided
// by the program, which applies the same rule as the desktop dialog.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { enterDigitsByColumn } from '../site/digit-boxes.js';

class Box extends EventTarget {
  value = '0';
  disabled = false;
}

function dialogBoxes() {
  const columns = [0, 1].map(() => Array.from({ length: 10 }, () => new Box()));
  const pastes = [];
  enterDigitsByColumn(columns, (side, row, text) => pastes.push([side, row, text]));
  return { columns, pastes };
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
