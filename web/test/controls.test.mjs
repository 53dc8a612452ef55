// The page's controls that know nothing of the game, in Node.js: the speed box's
// up-down, its arrows' repeat while held, and the action timer.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ActionTimer, kRepeatDelay, kRepeatInterval, repeatWhileHeld, UpDown } from '../site/controls.js';
import { FakeTimeouts } from './fake-timeouts.mjs';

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

test('a tick that switches the timer off and on waits afresh from there, with one timeout pending', () => {
  const timeouts = new FakeTimeouts();
  const ticks = [];
  let timer;
  // As the game's ticks: off at once, on again when the tick's work is done.
  timer = new ActionTimer(10, () => {
    ticks.push(timeouts.now);
    timer.setOn(false);
    assert.equal(timeouts.pending.size, 0, 'no timeout left behind while off');
    if (ticks.length < 3) timeouts.setTimeout(() => timer.setOn(true), 4);
  }, timeouts);
  timer.setOn(true);
  timeouts.advance(100);
  assert.deepEqual(ticks, [10, 24, 38]);
  assert.equal(timer.on, false, 'the last tick left it off');
  assert.equal(timeouts.pending.size, 0);
  // The timer's three waits and the test's two.
  assert.equal(timeouts.armed, 5, 'a timeout armed only to be cleared');
  // A tick that leaves the timer alone keeps it running; one that sets a new interval waits that long.
  let intervalSet = false;
  timer = new ActionTimer(10, () => {
    ticks.push(timeouts.now);
    if (!intervalSet) timer.setInterval(30);
    intervalSet = true;
  }, timeouts);
  ticks.length = 0;
  timer.setOn(true);
  timeouts.advance(70);
  assert.deepEqual(ticks.map((at) => at - 100), [10, 40, 70]);
  assert.equal(timeouts.pending.size, 1);
});

// A press of the pointer on the button, held `ms`, released over it or not.
function hold(button, timeouts, { ms, pointerType = 'mouse', over = true }) {
  const event = (type) => Object.assign(new Event(type), { button: 0, pointerType, over });
  button.dispatchEvent(event('pointerdown'));
  timeouts.advance(ms);
  button.dispatchEvent(event('pointerup'));
  // A mouse's release over the button clicks it; a finger's click never comes.
  if (pointerType === 'mouse' && over) button.dispatchEvent(new Event('click'));
}

test('a held arrow repeats as the desktop window\'s: after a delay, then at an interval, and clicks on release', () => {
  const cases = [
    { name: 'a quick click', ms: 50, steps: 1 },
    { name: 'released just before the first repeat', ms: kRepeatDelay - 1, steps: 1 },
    { name: 'held to the first repeat', ms: kRepeatDelay, steps: 2 },
    { name: 'held one second', ms: 1000, steps: 1 + 1 + Math.floor((1000 - kRepeatDelay) / kRepeatInterval) },
    { name: 'a finger held one second', ms: 1000, pointerType: 'touch', steps: 9 },
    { name: 'a quick tap', ms: 40, pointerType: 'touch', steps: 1 },
    { name: 'a finger held, then slid off', ms: 1000, pointerType: 'touch', over: false, steps: 8 },
    { name: 'a pen held past the first repeat', ms: 450, pointerType: 'pen', steps: 3 },
  ];
  for (const held of cases) {
    const timeouts = new FakeTimeouts();
    const button = new EventTarget();
    let steps = 0;
    repeatWhileHeld(button, () => ++steps, { timeouts, isOver: (_, event) => event.over });
    hold(button, timeouts, held);
    assert.equal(steps, held.steps, held.name);
    timeouts.advance(5000);
    assert.equal(steps, held.steps, `${held.name}: no repeat after the release`);
    assert.equal(timeouts.pending.size, 0, held.name);
  }
});

test('a held arrow stops repeating when the press is cancelled or the mouse leaves it', () => {
  for (const ending of ['pointercancel', 'lostpointercapture', 'pointerleave']) {
    const timeouts = new FakeTimeouts();
    const button = new EventTarget();
    let steps = 0;
    repeatWhileHeld(button, () => ++steps, { timeouts, isOver: () => true });
    button.dispatchEvent(Object.assign(new Event('pointerdown'), { button: 0, pointerType: 'mouse' }));
    timeouts.advance(kRepeatDelay);
    button.dispatchEvent(Object.assign(new Event(ending), { pointerType: 'mouse' }));
    timeouts.advance(1000);
    assert.equal(steps, 1, ending);
  }
  // Only the main button presses it.
  const timeouts = new FakeTimeouts();
  const button = new EventTarget();
  let steps = 0;
  repeatWhileHeld(button, () => ++steps, { timeouts, isOver: () => true });
  button.dispatchEvent(Object.assign(new Event('pointerdown'), { button: 2, pointerType: 'mouse' }));
  timeouts.advance(1000);
  assert.equal(steps, 0, 'the right button');
});
