// What a screen reader hears of a battle, in Node.js: the live region says the
// latest status at most once a second, and never leaves the last one unsaid.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Announcer, kSayEvery } from '../site/announcer.js';
import { FakeTimeouts } from './fake-timeouts.mjs';

// A live region that keeps every text it was given, with the time.
function recordingRegion(timeouts) {
  const said = [];
  return {
    said,
    set textContent(text) {
      said.push([timeouts.now, text]);
    },
  };
}

test('at the fastest speed the region says the latest action once a second', () => {
  const timeouts = new FakeTimeouts();
  const region = recordingRegion(timeouts);
  const announcer = new Announcer(region, { now: () => timeouts.now, timeouts });
  // An action every millisecond for three and a half seconds.
  for (let action = 0; action < 3500; ++action) {
    announcer.say(`action ${action}`);
    timeouts.advance(1);
  }
  timeouts.advance(kSayEvery);
  assert.deepEqual(region.said, [[0, 'action 0'], [1000, 'action 999'], [2000, 'action 1999'], [3000, 'action 2999'], [4000, 'action 3499']]);
});

test('a slow battle is said as it goes; a pause says at once what comes next', () => {
  const timeouts = new FakeTimeouts();
  const region = recordingRegion(timeouts);
  const announcer = new Announcer(region, { now: () => timeouts.now, timeouts });
  const cases = [
    // [time of the action, its text]
    [0, 'a'],
    [1500, 'b'],
    [2700, 'c'],
    [2800, 'd'],
    [9000, 'e'],
  ];
  for (const [at, text] of cases) {
    timeouts.advance(at - timeouts.now);
    announcer.say(text);
  }
  timeouts.advance(5000);
  assert.deepEqual(region.said, [[0, 'a'], [1500, 'b'], [2700, 'c'], [3700, 'd'], [9000, 'e']]);
  assert.equal(timeouts.pending.size, 0);
});
