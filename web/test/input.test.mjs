// The page's input module as the build makes it (site/input.js.in, filled from
// web/InputKinds.list and core/VirtualKeyCodes.h), in Node.js: the key codes.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { siteDir } from './browser.mjs';

const { virtualKey } = await import(pathToFileURL(join(dirname(siteDir), 'parts', 'input.js')).href);

test('key codes are the virtual-key codes of the restore keys', () => {
  const cases = [
    ['ControlLeft', 17], ['ControlRight', 17], ['AltLeft', 18], ['ShiftRight', 16],
    ['F1', 112], ['F12', 123], ['F24', 135], ['KeyA', 65], ['KeyZ', 90], ['Digit0', 48], ['Enter', 0], ['F25', 0],
  ];
  for (const [code, key] of cases) assert.equal(virtualKey(code), key, code);
});
