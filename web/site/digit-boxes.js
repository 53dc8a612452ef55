// How the digit dialog's boxes take a side's code: a box selects its digit when
// it takes the focus or is clicked or tapped, and a key of a digit selects it
// too, so that a typed digit always replaces it; the typed digit then moves the
// focus on to the next open box, down the column, then into the next column. A
// paste is the program's: whether the text is a code for the column or pastes
// as usual is decided there, after this event has passed, so the browser's own
// paste never happens.

// columns: the boxes, [side][row]; pasted(side, row, text) for every paste into one.
export function enterDigitsByColumn(columns, pasted) {
  const boxes = columns.flat();
  columns.forEach((column, side) => {
    column.forEach((box, row) => {
      // A mouse's click puts the caret where it was pressed: selected again.
      for (const selecting of ['focus', 'click']) box.addEventListener(selecting, () => box.select());
      box.addEventListener('keydown', (event) => {
        if (/^[0-9]$/.test(event.key) && !event.ctrlKey && !event.altKey && !event.metaKey) box.select();
      });
      box.addEventListener('input', (event) => {
        if (event.inputType !== 'insertText' || !/^[0-9]$/.test(box.value)) return;
        boxes.slice(boxes.indexOf(box) + 1).find((later) => !later.disabled)?.focus();
      });
      box.addEventListener('paste', (event) => {
        event.preventDefault();
        pasted(side, row, event.clipboardData?.getData('text/plain') ?? '');
      });
    });
  });
}
