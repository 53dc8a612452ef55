// The page's pixel operations and controls, in Node.js: the same rules as the
// windows' drawing, on small made-up pictures.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { CopyMode, copyRect, drawFighter, drawGrave, newPicture, overlayEffect, seeThroughColour, withSeeThrough } from '../site/drawing.js';
import { ActionTimer, UpDown, virtualKey } from '../site/controls.js';

// A picture whose pixel (x, y) has red x, green y and blue given.
function ramp(width, height, blue = 7) {
  const picture = newPicture(width, height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) picture.data.set([x, y, blue, 255], (y * width + x) * 4);
  }
  return picture;
}

function pixel(picture, x, y) {
  return Array.from(picture.data.slice((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 4));
}

test('a normal copy replaces the pixels', () => {
  const dest = newPicture(4, 4);
  copyRect(dest, { left: 1, top: 1, right: 3, bottom: 3 }, ramp(8, 8), { left: 5, top: 6, right: 7, bottom: 8 }, CopyMode.Normal);
  assert.deepEqual(pixel(dest, 1, 1), [5, 6, 7, 255]);
  assert.deepEqual(pixel(dest, 2, 2), [6, 7, 7, 255]);
  assert.deepEqual(pixel(dest, 0, 0), [255, 255, 255, 255]);
  assert.deepEqual(pixel(dest, 3, 3), [255, 255, 255, 255]);
});

test('a source running right to left is copied mirrored', () => {
  const dest = newPicture(3, 1);
  copyRect(dest, { left: 0, top: 0, right: 3, bottom: 1 }, ramp(6, 1), { left: 5, top: 0, right: 2, bottom: 1 }, CopyMode.Normal);
  assert.deepEqual([0, 1, 2].map((x) => pixel(dest, x, 0)[0]), [4, 3, 2]);
});

test('an AND copy keeps the bits both pixels share, in each colour', () => {
  const dest = newPicture(1, 1);
  dest.data.set([0b1100, 0xf0, 0xff, 255]);
  const src = newPicture(1, 1);
  src.data.set([0b1010, 0x3c, 0x00, 255]);
  copyRect(dest, { left: 0, top: 0, right: 1, bottom: 1 }, src, { left: 0, top: 0, right: 1, bottom: 1 }, CopyMode.And);
  assert.deepEqual(pixel(dest, 0, 0), [0b1000, 0x30, 0x00, 255]);
});

test('sizes that differ scale by nearest pixel; pixels outside either picture are left alone', () => {
  const dest = newPicture(4, 2);
  copyRect(dest, { left: 0, top: 0, right: 4, bottom: 2 }, ramp(2, 1), { left: 0, top: 0, right: 2, bottom: 1 }, CopyMode.Normal);
  assert.deepEqual([0, 1, 2, 3].map((x) => pixel(dest, x, 1)[0]), [0, 0, 1, 1]);
  const small = newPicture(2, 2);
  copyRect(small, { left: -1, top: 0, right: 3, bottom: 1 }, ramp(4, 1), { left: 0, top: 0, right: 4, bottom: 1 }, CopyMode.Normal);
  assert.deepEqual([pixel(small, 0, 0)[0], pixel(small, 1, 0)[0]], [1, 2]);
});

test('side Two is side One mirrored; the pose picks the column, the class the row', () => {
  const all = ramp(96, 576);
  const one = newPicture(48, 48);
  const two = newPicture(48, 48);
  drawFighter(one, all, 0, 1, 3);
  drawFighter(two, all, 1, 1, 3);
  assert.deepEqual(pixel(one, 0, 0), [48, 144, 7, 255]);
  for (const x of [0, 17, 47]) assert.deepEqual(pixel(two, x, 5), pixel(one, 47 - x, 5));
});

test('effects are ANDed as drawn, and the grave replaces the picture', () => {
  const images = newPicture(48, 432);
  images.data.set([0, 255, 255, 255], (48 * 7 * 48 + 10) * 4); // one cyan pixel in cell 7
  images.data.set([1, 2, 3, 255], (48 * 8 * 48 + 0) * 4); // the grave's top-left
  const picture = ramp(48, 48, 200);
  const before = pixel(picture, 11, 0);
  overlayEffect(picture, images, 7);
  assert.deepEqual(pixel(picture, 10, 0), [0, 0, 200, 255]);
  assert.deepEqual(pixel(picture, 11, 0), before);
  drawGrave(picture, images);
  assert.deepEqual(pixel(picture, 0, 0), [1, 2, 3, 255]);
  assert.deepEqual(pixel(picture, 11, 0), [255, 255, 255, 255]);
});

test('the see-through colour is the bottom-left pixel, taken when the picture is shown', () => {
  const picture = newPicture(2, 2);
  picture.data.set([255, 0, 0, 255], 2 * 4); // bottom-left red
  picture.data.set([255, 0, 0, 255], 1 * 4); // and one more red pixel
  assert.deepEqual(seeThroughColour(picture), [255, 0, 0]);
  const shown = withSeeThrough(picture);
  assert.deepEqual([0, 1, 2, 3].map((i) => shown.data[i * 4 + 3]), [255, 0, 0, 255]);
  assert.equal(picture.data[2 * 4 + 3], 255, 'the picture itself keeps its pixels');
});

test('the up-down stops at its ends and reads back what is typed', () => {
  const box = { value: '' };
  const calls = [];
  const upDown = new UpDown(box, 1, 1000, 250, { onChanging: () => calls.push(`changing ${upDown.position()}`), onChange: () => calls.push(`change ${box.value}`) });
  assert.equal(box.value, '250');
  upDown.step(+1);
  assert.deepEqual(calls, ['changing 250', 'change 251']);
  const cases = [
    ['1', -1, '1', 1],
    ['1000', +1, '1000', 1000],
    [' 7 ', +1, '8', 8],
    ['2000', -1, '7', 7], // out of range: the last value stands
    ['abc', +1, '8', 8],
  ];
  for (const [typed, direction, shown, value] of cases) {
    box.value = typed;
    upDown.step(direction);
    assert.equal(box.value, shown, `typed ${typed}`);
    assert.equal(upDown.position(), value, `typed ${typed}`);
  }
});

// Timeouts that run only when the test moves the time on.
class FakeTimeouts {
  constructor() {
    this.now = 0;
    this.pending = new Map();
    this.next = 1;
  }

  setTimeout(callback, ms) {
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

test('the timer ticks once per interval while on; a new interval starts its wait afresh', () => {
  const timeouts = new FakeTimeouts();
  let ticks = 0;
  const timer = new ActionTimer(10, () => ++ticks, timeouts);
  timer.setOn(true);
  timeouts.advance(35);
  assert.equal(ticks, 3);
  timer.setOn(true); // on again: the wait goes on
  timeouts.advance(5);
  assert.equal(ticks, 4);
  timer.setInterval(100); // at 40: the next tick at 140
  timeouts.advance(99);
  assert.equal(ticks, 4);
  timeouts.advance(1);
  assert.equal(ticks, 5);
  timer.setOn(false);
  timeouts.advance(1000);
  assert.equal(ticks, 5, 'no tick while off');
});

test('key codes are the virtual-key codes of the restore keys', () => {
  const cases = [
    ['ControlLeft', 17], ['ControlRight', 17], ['AltLeft', 18], ['ShiftRight', 16],
    ['F1', 112], ['F12', 123], ['F24', 135], ['KeyA', 65], ['KeyZ', 90], ['Digit0', 48], ['Enter', 0], ['F25', 0],
  ];
  for (const [code, key] of cases) assert.equal(virtualKey(code), key, code);
});
