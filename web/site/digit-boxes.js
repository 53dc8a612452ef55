// How the digit dialog's boxes take a side's code: a tapped box selects its
// digit, so that typing replaces it, and a digit typed after a tap moves on to
// the next box down the column; a pasted code of 2 to 10 digits fills the boxes
// from the pasted one down, one digit a box, as the desktop dialog does.

const kShortestCode = 2;

// A code that pastes down the column: only digits, from two up to a column's length.
export function isDigitCode(text, rows) {
  return text.length >= kShortestCode && text.length <= rows && /^[0-9]+$/.test(text);
}

// One digit a box from row down; what passes the column's end is dropped.
// False when the box takes nothing or the text is no code: it pastes as usual.
export function pasteDown(column, row, text) {
  if (column[row].disabled || !isDigitCode(text, column.length)) return false;
  for (let i = 0; i < text.length && row + i < column.length; ++i) column[row + i].value = text[i];
  return true;
}

// columns: the boxes, [side][row].
export function enterDigitsByColumn(columns) {
  // Whether the last press on a box was a finger or a pen rather than a mouse.
  let tapped = false;
  columns.forEach((column, side) => {
    column.forEach((box, row) => {
      box.addEventListener('pointerdown', (event) => {
        tapped = event.pointerType !== 'mouse';
      });
      box.addEventListener('click', () => {
        if (tapped) box.select();
      });
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Tab') tapped = false;
      });
      box.addEventListener('input', (event) => {
        if (!tapped || event.inputType !== 'insertText' || !/^[0-9]$/.test(box.value)) return;
        const next = column.slice(row + 1).find((later) => !later.disabled);
        if (next) {
          next.focus();
          next.select();
        }
      });
      box.addEventListener('paste', (event) => {
        if (pasteDown(columns[side], row, event.clipboardData.getData('text/plain'))) event.preventDefault();
      });
    });
  });
}
