// Input waiting for the engine, oldest first, as codes of input.js; a paste's
// text waits beside it until the engine takes the paste.
export class InputQueue {
  constructor() {
    this.codes = [];
    this.waiter = null;
    this.pastedTexts = [];
  }

  push(code) {
    this.codes.push(code);
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      wake(this.codes.shift());
    }
  }

  pushPaste(code, text) {
    this.pastedTexts.push(text);
    this.push(code);
  }

  // The oldest input, 0 for none.
  take() {
    return this.codes.length > 0 ? this.codes.shift() : 0;
  }

  // wake(code) runs with the oldest input: at once when one is queued, else from
  // the push that queues the next.
  wait(wake) {
    if (this.codes.length > 0) {
      wake(this.codes.shift());
    } else {
      this.waiter = wake;
    }
  }

  has(code) {
    return this.codes.includes(code);
  }

  remove(code) {
    this.codes = this.codes.filter((queued) => queued !== code);
  }

  // The text of the oldest paste the engine has taken.
  takePastedText() {
    return this.pastedTexts.shift() ?? '';
  }
}
