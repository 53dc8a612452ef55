// Fits the windows to any screen. Every zoom is chosen in device pixels, so a
// picture pixel is always a square of whole device pixels: 1, 2, 3... device
// pixels on any device scale, never runs of 2 and 3. On touch screens every
// control reaches out to a finger's size past its drawn edges; nothing of the
// layout moves.

// The largest zoom, in CSS pixels a window pixel, a big monitor gets.
const kMostZoom = 4;
// The smallest target a finger gets on a touch screen, in CSS pixels.
const kTouchTarget = 24;

const placed = new WeakMap();

// Where the engine placed a control, in its window's pixels (page.js place()).
export function rememberPlace(control, left, top, width, height) {
  placed.set(control, { left, top, width, height });
}

function pageVariable(name) {
  return Number.parseFloat(getComputedStyle(document.documentElement).getPropertyValue(name));
}

// The largest zoom at which a window of this outer size, with a margin around
// it, fits the viewport: a whole number of device pixels a window pixel,
// at least one.
function deviceZoom(width, height, viewport, scale, margin) {
  const fits = Math.min(viewport.width / (width + margin), viewport.height / (height + margin), kMostZoom);
  return Math.max(1, Math.floor(fits * scale + 1e-9)) / scale;
}

// A window's outer size: its client area, the title bar and the frame.
function outerSize(client) {
  const frame = 2 * pageVariable('--frame');
  const size = placed.get(client);
  return { width: size.width + frame, height: size.height + frame + pageVariable('--titlebar-height') };
}

// How far each edge of a control reaches out so that it is a finger's size at
// this zoom, kept inside its window's client area.
function reach(control, client, zoom) {
  const at = placed.get(control);
  const area = placed.get(client);
  const spread = (start, length, room) => {
    const missing = Math.max(0, kTouchTarget / zoom - length);
    let before = Math.min(missing / 2, start);
    const after = Math.min(missing - before, room - start - length);
    before = Math.min(missing - after, start);
    return [before, after];
  };
  const [left, right] = spread(at.left, at.width, area.width);
  const [top, bottom] = spread(at.top, at.height, area.height);
  return { left, right, top, bottom };
}

// A button reaches out by a layer inside its border, a box by its border: the
// button's own border adds to how far the layer goes.
function reachOut(control, client, zoom, touch) {
  if (!placed.has(control)) return;
  const edges = touch ? reach(control, client, zoom) : { left: 0, right: 0, top: 0, bottom: 0 };
  const style = getComputedStyle(control);
  for (const [edge, length] of Object.entries(edges)) {
    const border = touch && control.matches('button') ? Number.parseFloat(style.getPropertyValue(`border-${edge}-width`)) : 0;
    control.style.setProperty(`--reach-${edge}`, `${length + border}px`);
  }
}

// Zooms the main window (through the page) and the digit dialog to the
// viewport, and gives the controls their reach on touch screens. The dialog on a
// touch screen is as large as fits, edge to edge, so that its boxes are a finger apart.
export function fitToScreen({ mainClient, dialog, dialogClient, controls, dialogControls }) {
  if (!placed.has(mainClient) || !placed.has(dialogClient)) return;
  const touch = matchMedia('(pointer: coarse)').matches;
  document.documentElement.classList.toggle('touch', touch);
  const viewport = { width: document.documentElement.clientWidth, height: innerHeight };
  const main = outerSize(mainClient);
  const zoom = deviceZoom(main.width, main.height, viewport, devicePixelRatio, 2 * pageVariable('--page-margin'));
  document.body.style.zoom = String(zoom);
  const boxes = outerSize(dialogClient);
  const dialogZoom = touch ? Math.max(zoom, deviceZoom(boxes.width, boxes.height, viewport, devicePixelRatio, 0)) : zoom;
  dialog.style.zoom = String(dialogZoom / zoom);
  document.documentElement.style.setProperty('--box-zoom', String((touch ? Math.max(1, zoom) : zoom) / zoom));
  for (const control of controls) reachOut(control, mainClient, zoom, touch);
  for (const control of dialogControls) reachOut(control, dialogClient, dialogZoom, touch);
}
