// How the digit dialog's boxes take a side's code: a tapped box selects its
// digit, so that typing replaces it, and a digit typed after a tap moves on to
// the next box down the column. A paste is the program's: whether the text is a
// code for the column or pastes as usual is decided there, after this event has
// passed, so the browser's own paste never happens.

// columns: the boxes, [side][row]; pasted(side, row, text) for every paste into one.
export function enterDigitsByColumn(columns, pasted) {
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
        event.preventDefault();
        pasted(side, row, event.clipboardData?.getData('text/plain') ?? '');
      });
    });
  });
}
