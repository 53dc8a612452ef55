// The page's controls that know nothing of the game: the speed box's up-down
// arrows, their repeat while held, and the action timer.

// Up-down arrows attached to an edit box that shows their value. onChanging runs
// before a step moves the value; the box's own change handler runs after every
// change of its text, whether a step or the user made it.
export class UpDown {
  constructor(box, minimum, maximum, value, { onChanging, onChange }) {
    this.box = box;
    this.minimum = minimum;
    this.maximum = maximum;
    this.value = value;
    this.onChanging = onChanging;
    this.onChange = onChange;
    box.value = String(value);
  }

  // The value, read back from the box: a whole number within the range becomes
  // the value; any other text leaves the last one.
  position() {
    const text = this.box.value;
    if (/^\s*[+-]?\d+\s*$/.test(text)) {
      const typed = Number(text);
      if (typed >= this.minimum && typed <= this.maximum) this.value = typed;
    }
    return this.value;
  }

  // One step up (+1) or down (-1), stopping at the ends.
  step(direction) {
    this.onChanging();
    const next = Math.min(this.maximum, Math.max(this.minimum, this.position() + direction));
    if (next === this.value && this.box.value === String(this.value)) return;
    this.value = next;
    this.box.value = String(next);
    this.onChange();
  }
}

// How a held arrow of the desktop window repeats (Qt's auto-repeating button):
// the first repeat 300 ms after the press, then one every 100 ms, and the click
// of the release on top.
export const kRepeatDelay = 300;
export const kRepeatInterval = 100;

// Whether a pointer event lies over the button or a layer of its own.
function overButton(button, event) {
  const hit = button.ownerDocument.elementFromPoint(event.clientX, event.clientY);
  return hit !== null && button.contains(hit);
}

// Makes `step` the button's click, repeated while the button is held as the
// desktop window's arrows repeat. A mouse's release clicks as usual; a finger's
// or a pen's release over the button is its click, taken from the pointer, as a
// browser drops the click of a long touch: its touches are the button's alone.
// The browser's timeouts unless given others.
export function repeatWhileHeld(button, step, { timeouts = globalThis, isOver = overButton } = {}) {
  let handle = null;
  const stop = () => {
    if (handle !== null) timeouts.clearTimeout(handle);
    handle = null;
  };
  const repeat = (wait) => {
    handle = timeouts.setTimeout(() => {
      step();
      repeat(kRepeatInterval);
    }, wait);
  };
  button.addEventListener('click', step);
  button.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    stop();
    repeat(kRepeatDelay);
  });
  button.addEventListener('pointerup', (event) => {
    const held = handle !== null;
    stop();
    if (held && event.pointerType !== 'mouse' && isOver(button, event)) step();
  });
  for (const ending of ['pointercancel', 'lostpointercapture']) button.addEventListener(ending, stop);
  button.addEventListener('pointerleave', (event) => {
    if (event.pointerType === 'mouse') stop();
  });
  button.addEventListener('touchstart', (event) => event.preventDefault(), { passive: false });
  button.addEventListener('contextmenu', (event) => event.preventDefault());
}

// A firing timer, on, whose next wait is not yet begun.
const kFiring = Symbol('firing');

// A repeating timer: while on, onTick runs once per interval. Switching it on
// while it is on leaves its wait alone; a new interval starts the wait afresh.
// The browser's setTimeout and clearTimeout unless given others.
export class ActionTimer {
  constructor(interval, onTick, timeouts = globalThis) {
    this.interval = interval;
    this.onTick = onTick;
    this.timeouts = timeouts;
    this.handle = null;
  }

  get on() {
    return this.handle !== null;
  }

  setOn(on) {
    if (!on) {
      this.cancelWait();
    } else if (this.handle === null) {
      this.schedule();
    }
  }

  setInterval(ms) {
    if (ms === this.interval) return;
    this.interval = ms;
    if (this.on) {
      this.cancelWait();
      this.schedule();
    }
  }

  // Clears the pending timeout, if any: a firing timer has none.
  cancelWait() {
    if (this.handle !== kFiring) this.timeouts.clearTimeout(this.handle);
    this.handle = null;
  }

  // The next wait begins once onTick returns, unless onTick switched the timer
  // off or started a wait itself: a tick whose handler switches the timer off
  // and on again, as the game's do, arms one timeout, not two.
  schedule() {
    this.handle = this.timeouts.setTimeout(() => {
      this.handle = kFiring;
      this.onTick();
      if (this.handle === kFiring) this.schedule();
    }, this.interval);
  }
}
