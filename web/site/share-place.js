// Places the share panel in the room the windows leave: beside them or below
// them (the main window, and the digit dialog while it is open), whichever room
// is larger, never over them. Where they leave no room (the phone layout fills
// the screen), the panel lies over them, folded to its button until unfolded:
// the button sits in the title bar of the topmost window, at its right end
// (left of the dialog's close box), where it covers nothing the game shows, and
// stays there unfolded; on touch screens it is a finger's size. Unfolded, the
// panel lies below that title bar, and never over the dialog's buttons. The panel keeps the page's
// own scale, whatever zoom the windows have.

const kGap = 8;
// Narrower than this, the room beside a window is no place for the panel's buttons.
const kNarrowest = 150;
// Lower than this, the room below a window is no place for the panel.
const kLowest = 120;
// The folded panel's button keeps this far inside a title bar.
const kTitleInset = 2;
// A finger's target, in CSS pixels.
const kFingerSize = 44;

// Where the panel's button stands over the game: at the right end of the
// window's title bar, left of its close box, as tall as the bar allows, at
// least a finger's size on touch screens. Returns the bar's bottom.
function placeToggle(panel, shown) {
  const bar = shown.querySelector('.titlebar').getBoundingClientRect();
  const close = shown.querySelector('.titlebar button');
  const end = close ? close.getBoundingClientRect().left : bar.right;
  const touch = document.documentElement.classList.contains('touch');
  const inset = touch ? 0 : kTitleInset;
  const set = (name, css) => panel.style.setProperty(name, `${css}px`);
  set('--toggle-right', innerWidth - end + inset);
  set('--toggle-top', bar.top + inset);
  set('--toggle-height', Math.max(bar.height - 2 * inset, touch ? kFingerSize : 0));
  return bar.bottom;
}

// The room over the game the unfolded panel takes: below the main window's
// title bar, above or below the dialog's buttons, whichever is larger.
function roomOver(top, windows) {
  const buttons = windows.slice(1).flatMap((shown) => [...shown.querySelectorAll('.client > button')]).map((button) => button.getBoundingClientRect());
  if (buttons.length === 0) return { top: top + kGap, bottom: innerHeight - kGap };
  const above = Math.min(...buttons.map((each) => each.top));
  const below = Math.max(...buttons.map((each) => each.bottom));
  return above - top >= innerHeight - below ? { top: top + kGap, bottom: above - kGap } : { top: Math.max(top, below) + kGap, bottom: innerHeight - kGap };
}

// unfolded: whether the player has unfolded the panel.
export function placePanel(panel, windows, { unfolded }) {
  panel.style.zoom = String(1 / (panel.parentElement?.currentCSSZoom ?? 1));
  const rects = windows.map((shown) => shown.getBoundingClientRect());
  const rect = { right: Math.max(...rects.map((each) => each.right)), bottom: Math.max(...rects.map((each) => each.bottom)) };
  const beside = innerWidth - rect.right - 2 * kGap;
  const belowTop = rect.bottom + kGap;
  const below = innerHeight - belowTop - kGap;
  const besideFits = beside >= kNarrowest && beside * innerHeight >= below * innerWidth;
  const over = !besideFits && below < kLowest;
  panel.classList.toggle('over', over);
  panel.classList.toggle('folded', over && !unfolded);
  panel.classList.toggle('beside', besideFits);
  panel.style.right = '';
  if (over) {
    const barBottom = placeToggle(panel, windows[windows.length - 1]);
    const room = unfolded ? roomOver(barBottom, windows) : { top: barBottom, bottom: barBottom };
    Object.assign(panel.style, {
      left: `${kGap}px`,
      right: `${kGap}px`,
      top: `${room.top}px`,
      height: '',
      maxWidth: `${innerWidth - 2 * kGap}px`,
      maxHeight: `${Math.max(0, room.bottom - room.top)}px`,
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
