// Places the share panel in the room the windows leave: beside them or below
// them (the main window, and the digit dialog while it is open), whichever room
// is larger, never over them. Where they leave no room (the phone layout fills
// the screen), the panel lies over them, folded to its button until unfolded:
// the button sits in the title bar of the topmost window, at its right end
// (left of the dialog's close box), where it covers nothing the game shows. The panel keeps the page's own scale, whatever zoom
// the windows have.

import { kTouchTarget } from './fit.js';

const kGap = 8;
// Narrower than this, the room beside a window is no place for the panel's buttons.
const kNarrowest = 150;
// Lower than this, the room below a window is no place for the panel.
const kLowest = 120;
// The folded panel's button keeps this far inside a title bar.
const kTitleInset = 2;

// unfolded: whether the player has unfolded the panel; touch: whether the
// screen is a touch screen, as the page's fitting found.
export function placePanel(panel, windows, { unfolded, touch }) {
  panel.style.zoom = String(1 / (panel.parentElement?.currentCSSZoom ?? 1));
  const rects = windows.map((shown) => shown.getBoundingClientRect());
  const rect = { right: Math.max(...rects.map((each) => each.right)), bottom: Math.max(...rects.map((each) => each.bottom)) };
  const lowest = windows[rects.findIndex((each) => each.bottom === rect.bottom)];
  // On touch screens the speed box's down arrow reaches a finger's size below the main window.
  const reach = touch && lowest.id === 'main-window' ? kTouchTarget : 0;
  const beside = innerWidth - rect.right - 2 * kGap;
  const belowTop = rect.bottom + reach + kGap;
  const below = innerHeight - belowTop - kGap;
  const besideFits = beside >= kNarrowest && beside * innerHeight >= below * innerWidth;
  const over = !besideFits && below < kLowest;
  panel.classList.toggle('over', over);
  panel.classList.toggle('folded', over && !unfolded);
  panel.classList.toggle('beside', besideFits);
  panel.style.right = '';
  if (over) {
    if (unfolded) {
      Object.assign(panel.style, { left: `${kGap}px`, right: `${kGap}px`, top: `${kGap}px`, height: '' });
      panel.style.maxWidth = `${innerWidth - 2 * kGap}px`;
      panel.style.maxHeight = `${innerHeight - 2 * kGap}px`;
      return;
    }
    const top = windows[windows.length - 1];
    const bar = top.querySelector('.titlebar').getBoundingClientRect();
    const close = top.querySelector('.titlebar button');
    const end = close ? close.getBoundingClientRect().left : bar.right;
    Object.assign(panel.style, {
      left: 'auto',
      right: `${innerWidth - end + kTitleInset}px`,
      top: `${bar.top + kTitleInset}px`,
      height: `${bar.height - 2 * kTitleInset}px`,
      maxWidth: `${innerWidth - 2 * kGap}px`,
      maxHeight: '',
    });
    return;
  }
  panel.style.height = '';
  const place = besideFits
    ? { left: rect.right + kGap, top: kGap, width: beside, height: innerHeight - 2 * kGap }
    : { left: kGap, top: belowTop, width: innerWidth - 2 * kGap, height: below };
  panel.style.left = `${place.left}px`;
  panel.style.top = `${place.top}px`;
  panel.style.maxWidth = `${place.width}px`;
  panel.style.maxHeight = `${place.height}px`;
}
