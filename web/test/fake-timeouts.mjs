// Shared by the tests of the page's controls in Node.js.

// Timeouts that run only when the test moves the time on.
export class FakeTimeouts {
  constructor() {
    this.now = 0;
    this.pending = new Map();
    this.next = 1;
    this.armed = 0;
  }

  setTimeout(callback, ms) {
    ++this.armed;
    this.pending.set(this.next, { at: this.now + ms, callback });
    return this.next++;
  }

  clearTimeout(handle) {
    this.pending.delete(handle);
  }

  advance(ms) {
    const end = this.now + ms;
    for (;;) {
      const due = [...this.pending.entries()].filter(([, t]) => t.at <= end).sort((a, b) => a[1].at - b[1].at)[0];
      if (!due) break;
      this.pending.delete(due[0]);
      this.now = due[1].at;
      due[1].callback();
    }
    this.now = end;
  }
}
