// What a screen reader announces of a running battle. The status line changes
// with every action, up to a thousand times a second, and every change of a
// live region is read out: no one can follow that. So the line itself is text
// to read on demand, and a live region of its own says the latest action at
// most once a second: at once when the last saying is a second old, else when
// it is.

// The least time between two sayings, in milliseconds.
export const kSayEvery = 1000;

// region: the live region; the browser's clock and timeouts unless given others.
export class Announcer {
  constructor(region, { now = () => performance.now(), timeouts = globalThis } = {}) {
    this.region = region;
    this.now = now;
    this.timeouts = timeouts;
    this.saidAt = -Infinity;
    this.waiting = null;
    this.handle = null;
  }

  say(text) {
    this.waiting = text;
    if (this.handle !== null) return;
    const wait = this.saidAt + kSayEvery - this.now();
    if (wait <= 0) {
      this.sayWaiting();
    } else {
      this.handle = this.timeouts.setTimeout(() => {
        this.handle = null;
        this.sayWaiting();
      }, wait);
    }
  }

  sayWaiting() {
    this.saidAt = this.now();
    this.region.textContent = this.waiting;
    this.waiting = null;
  }
}
