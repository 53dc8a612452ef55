// The digit dialog's elements: a column of digit boxes for each side, OK, Random
// and the close box, each queued as the engine's input; the engine's display
// calls show and hide the dialog and fill, grey and read the boxes.
import { enterDigitsByColumn } from './digit-boxes.js';
import { element } from './element.js';
import { Input, pasteInput } from './input.js';

const kSides = ['One', 'Two'];

export class DigitDialog {
  // rows: the boxes of a column; queue: the engine's input.
  constructor(rows, queue) {
    this.dialog = document.getElementById('digit-dialog');
    this.client = document.getElementById('digit-dialog-client');
    this.ok = document.getElementById('ok');
    this.random = document.getElementById('random');
    this.sideOne = document.getElementById('side-one');
    this.sideTwo = document.getElementById('side-two');
    this.ok.addEventListener('click', () => queue.push(Input.DialogOK));
    this.random.addEventListener('click', () => queue.push(Input.DialogRandom));
    document.getElementById('digit-dialog-close').addEventListener('click', () => queue.push(Input.DialogClose));
    // There is no cancel button: Escape does nothing.
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') event.preventDefault();
    });
    this.dialog.addEventListener('cancel', (event) => event.preventDefault());

    this.boxes = kSides.map((name, side) => Array.from({ length: rows }, (_, row) => {
      const box = element('input', {
        className: 'digit',
        id: `digit-${side}-${row}`,
        parent: this.client,
        attributes: { type: 'text', maxlength: '1', inputmode: 'numeric', autocomplete: 'off', 'aria-label': `${name} ${row + 1}` },
      });
      // Where the dialog is laid out for fingers, its grid's lines (phone.css).
      box.style.setProperty('--row-line', String(row + 2));
      box.style.setProperty('--side-line', String(side + 1));
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          this.ok.click();
        }
      });
      return box;
    }));
    enterDigitsByColumn(this.boxes, (side, row, text) => queue.pushPaste(pasteInput(side, row), text));
  }

  get open() {
    return this.dialog.open;
  }
}
