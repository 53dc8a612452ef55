// Fits the windows to any screen. Every zoom is chosen in device pixels, so a
// picture pixel is always a square of whole device pixels: 1, 2, 3... device
// pixels on any device scale, never runs of 2 and 3. On touch screens every
// control reaches out to a finger's size past its drawn edges; nothing of the
// layout moves.

// The smallest target a finger gets on a touch screen, in CSS pixels.
export const kTouchTarget = 24;

// The fitting, from first-paint.js's placeOf, pageVariable and zoomToScreen.
export function screenFitter({ placeOf, pageVariable, zoomToScreen }) {
  // Where the layout table places a control, in its window's pixels.
  const placed = (control) => placeOf(control.id);

  // The first place past `from` going one way (+1 or -1) where another of the
  // controls stands across the band [low, high) of the other axis, else `end`.
  function nearestOther(control, others, axis, from, way, end, low, high) {
    let limit = end;
    for (const other of others) {
      if (other === control) continue;
      const at = placed(other);
      const [start, length, crossStart, crossLength] = axis === 'x' ? [at.left, at.width, at.top, at.height] : [at.top, at.height, at.left, at.width];
      if (crossStart >= high || crossStart + crossLength <= low) continue;
      if (way > 0 && start >= from) limit = Math.min(limit, start);
      if (way < 0 && start + length <= from) limit = Math.max(limit, start + length);
    }
    return limit;
  }

  // How far each edge of a control reaches out so that it is a finger's size at
  // this zoom, kept inside its window's client area and off the other controls.
  function reach(control, client, zoom, others) {
    const at = placed(control);
    const area = placed(client);
    const spread = (start, length, lowest, highest) => {
      const missing = Math.max(0, kTouchTarget / zoom - length);
      let before = Math.min(missing / 2, start - lowest);
      const after = Math.min(missing - before, highest - start - length);
      before = Math.min(missing - after, start - lowest);
      return [before, after];
    };
    const bottom = at.top + at.height;
    const right = at.left + at.width;
    const [left, rightReach] = spread(at.left, at.width,
      nearestOther(control, others, 'x', at.left, -1, 0, at.top, bottom), nearestOther(control, others, 'x', right, +1, area.width, at.top, bottom));
    const [top, bottomReach] = spread(at.top, at.height,
      nearestOther(control, others, 'y', at.top, -1, 0, at.left, right), nearestOther(control, others, 'y', bottom, +1, area.height, at.left, right));
    return { left, right: rightReach, top, bottom: bottomReach };
  }

  // A button reaches out by a layer inside its border, a box by its border: the
  // button's own border adds to how far the layer goes. Returns the edges.
  function reachOut(control, client, zoom, touch, others) {
    const edges = touch ? reach(control, client, zoom, others) : { left: 0, right: 0, top: 0, bottom: 0 };
    const style = getComputedStyle(control);
    for (const [edge, length] of Object.entries(edges)) {
      const border = touch && control.matches('button') ? Number.parseFloat(style.getPropertyValue(`border-${edge}-width`)) : 0;
      control.style.setProperty(`--reach-${edge}`, `${length + border}px`);
    }
    return edges;
  }

  // Sets a layer's place, given in the client area, from the control's padding
  // box: the control stands at `left`, `top` in the client area, its border inside.
  function setLayer(control, layer, left, top, place) {
    const style = getComputedStyle(control);
    const originLeft = left + Number.parseFloat(style.borderLeftWidth);
    const originTop = top + Number.parseFloat(style.borderTopWidth);
    const offsets = { left: place.left - originLeft, top: place.top - originTop, width: place.width, height: place.height };
    for (const [edge, length] of Object.entries(offsets)) control.style.setProperty(`--${layer}-${edge}`, `${length}px`);
  }

  // The speed box's arrows share one place, the up arrow its top half, the down
  // arrow its bottom half, between the speed box and Start at the window's bottom
  // edge: no finger-sized square fits beside them. So the up arrow reaches up
  // past the targets of the controls beside it, the down arrow down past the
  // window's bottom edge as far as the viewport has room, each by a square
  // (a layer of its own) on a bridge as wide as the arrows (a second layer).
  function reachOutArrows(arrows, client, zoom, rowTop, roomBelow) {
    const at = placed(arrows);
    const area = placed(client);
    const [up, down] = arrows.querySelectorAll('button');
    const half = at.height / 2;
    const size = kTouchTarget / zoom;
    const none = { left: 0, top: 0, width: 0, height: 0 };
    if (size <= half && size <= at.width) {
      for (const [arrow, top] of [[up, at.top], [down, at.top + half]]) {
        for (const layer of ['square', 'bridge']) setLayer(arrow, layer, at.left, top, none);
      }
      return;
    }
    const left = Math.min(Math.max(at.left + (at.width - size) / 2, 0), area.width - size);
    const upBottom = Math.min(rowTop, at.top);
    const upTop = Math.max(upBottom - size, 0);
    setLayer(up, 'square', at.left, at.top, { left, top: upTop, width: size, height: upBottom - upTop });
    setLayer(up, 'bridge', at.left, at.top, { left: at.left, top: upBottom, width: at.width, height: at.top - upBottom });
    const bottom = at.top + at.height;
    setLayer(down, 'bridge', at.left, at.top + half, { left: at.left, top: bottom, width: at.width, height: area.height - bottom });
    setLayer(down, 'square', at.left, at.top + half, { left, top: area.height, width: size, height: Math.max(0, Math.min(size, roomBelow)) });
  }

  // How far below the main window's client area the viewport goes, in the window's pixels.
  function roomBelow(client, zoom) {
    const bottom = pageVariable('--page-margin') + pageVariable('--frame') + pageVariable('--titlebar-height') + placed(client).height;
    // Kept a little short of the edge, which layout may round down.
    return Math.floor(innerHeight / zoom - bottom - 0.5);
  }

  // Zooms everything to the viewport and gives the controls their reach on touch
  // screens; in the phone layout the main window's controls are a finger's size
  // themselves. Returns whether the window is laid out for a phone and whether
  // the screen is a touch screen.
  return function fitToScreen({ mainClient, dialog, dialogClient, controls, arrows, dialogControls }) {
    const { zoom, dialogZoom, touch, phone } = zoomToScreen(dialog);
    const reaching = touch && !phone;
    const others = [...controls, arrows];
    let rowTop = Infinity;
    for (const control of controls) {
      const { top } = reachOut(control, mainClient, zoom, reaching, others);
      rowTop = Math.min(rowTop, placed(control).top - top);
    }
    if (reaching) reachOutArrows(arrows, mainClient, zoom, rowTop, roomBelow(mainClient, zoom));
    for (const control of dialogControls) reachOut(control, dialogClient, dialogZoom, touch, dialogControls);
    return { phone, touch };
  };
}
