// The main window laid out for a phone. Where the window at its whole-pixel zoom
// would leave its text too small to read, the same controls are arranged for
// the screen: the arena (the fighters and the strip) across the width, the stat
// rows of each side as a table with the bars beside their values, the status
// line, and Start and the speed control as thumb-sized controls at the bottom.
// Nothing is made anew: every element keeps its id, name and values, and goes
// back to its place in the window, in its order, when the screen has room.
// Every picture is zoomed by whole device pixels and starts on one: the sizes
// and places that come before a picture are whole device pixels too.

// In CSS pixels: the smallest row that holds a 14-pixel text, the largest that is
// still one table, and the row from which the text is 16 pixels.
const kLeastRow = 18;
const kMostRow = 32;
const kLargeTextRow = 24;
// Wider than this, in CSS pixels, the two sides stand side by side and the
// status line beside the controls.
const kWideFrom = 540;

function division(className, ...children) {
  const made = document.createElement('div');
  made.className = className;
  made.append(...children);
  return made;
}

export class PhoneLayout {
  // client: the main window's client area; sides[s]: that side's rows, each
  // { caption, value, bar } (no bar in the first two). In the window's pixels,
  // from the engine's layout: arena, the band of the window the arena shows,
  // { width, top, bottom } (the fighters' top to the strip's bottom); bar, a
  // stat bar's largest { width, height }.
  constructor(client, { fighters, strip, sides, status, controls }, { arena, bar }) {
    this.client = client;
    this.root = document.documentElement;
    this.parts = { fighters, strip, sides, status, controls };
    this.arenaSize = { width: arena.width, height: arena.bottom - arena.top };
    this.bar = bar;
    this.scene = division('scene');
    Object.assign(this.scene.style, { top: `${-arena.top}px`, width: `${arena.width}px`, height: `${arena.bottom}px` });
    this.arena = division('arena', this.scene);
    this.sideTables = sides.map(() => division('side-stats'));
    this.stats = division('stats', ...this.sideTables);
    this.statusSlot = division('status-slot');
    this.controls = division('phone-controls');
    // The window's own order, taken when the phone layout takes its elements.
    this.windowOrder = null;
    this.phone = false;
  }

  // Moves the window's elements into the phone layout's groups.
  gather() {
    const { fighters, strip, sides, status, controls } = this.parts;
    this.scene.append(strip, ...fighters);
    // A value and a bar stand each in a cell of their own, out of the flow of
    // the table, so that a tick lays out that cell alone; rows without a bar
    // give the value the bar's column too.
    const cell = (className, content, row, fromColumn, toColumn) => {
      const made = division(className, content);
      made.style.gridArea = `${row + 1} / ${fromColumn} / ${row + 2} / ${toColumn}`;
      return made;
    };
    sides.forEach((rows, side) => {
      this.sideTables[side].append(...rows.flatMap(({ caption, value, bar }, row) => (bar
        ? [caption, cell('value-cell', value, row, 2, 3), cell('bar-cell', bar, row, 3, 4)]
        : [caption, cell('value-cell', value, row, 2, 4)])));
    });
    this.statusSlot.append(status);
    this.controls.append(...controls);
    this.client.append(this.arena, this.stats, this.statusSlot, this.controls);
  }

  // Lays the window out for a phone or as the window itself; the battle and the
  // focus stay as they are.
  arrange(phone) {
    if (phone !== this.phone) {
      const focused = this.client.contains(document.activeElement) ? document.activeElement : null;
      if (phone) {
        this.windowOrder = [...this.client.children];
        this.gather();
      } else {
        this.client.append(...this.windowOrder);
        for (const group of [this.arena, this.stats, this.statusSlot, this.controls]) group.remove();
        for (const table of this.sideTables) table.replaceChildren();
        this.root.classList.remove('wide');
      }
      this.phone = phone;
      focused?.focus({ preventScroll: true });
    }
    if (phone) this.fit();
  }

  // Sizes everything in whole device pixels for this screen: the frame, the
  // title bar, the arena's zoom, the rows, the columns and the bars' zoom.
  fit() {
    const scale = devicePixelRatio;
    const { width: arenaWidth, height: arenaHeight } = this.arenaSize;
    const snap = (css) => Math.round(css * scale) / scale;
    const snapDown = (css) => Math.floor(css * scale + 1e-6) / scale;
    const snapUp = (css) => Math.ceil(css * scale - 1e-6) / scale;
    const set = (name, css) => this.root.style.setProperty(name, `${css}px`);

    const frame = Math.max(1, Math.round(scale)) / scale;
    const titlebar = snap(28);
    const padding = snap(8);
    const gap = snap(6);

    const inner = snapDown(this.root.clientWidth - 2 * frame - 2 * padding);
    const wide = inner >= kWideFrom;
    const controlHeight = snap(wide ? 48 : 56);
    const statusHeight = wide ? 0 : snap(44);
    const rows = wide ? 10 : 20;
    const sideGap = wide ? snap(16) : gap;
    // Side by side: the arena, the rows, the status line beside the controls;
    // else the arena, the rows of one side, of the other, the status line, the controls.
    const fixed = 2 * frame + titlebar + 2 * padding + (wide ? 2 * gap : 3 * gap + sideGap) + statusHeight + controlHeight;

    // The largest whole number of device pixels a window pixel that fits the
    // width, the client area's margins included, smaller while the rows would
    // not have room for their text.
    let blocks = Math.max(1, Math.floor(((inner + 2 * padding) * scale) / arenaWidth + 1e-6));
    let row = 0;
    for (; ; --blocks) {
      row = snapDown((innerHeight - fixed - (arenaHeight * blocks) / scale) / rows);
      if (row >= kLeastRow || blocks === 1) break;
    }
    row = Math.min(kMostRow, Math.max(kLeastRow, row));
    const arenaZoom = blocks / scale;
    this.root.classList.toggle('wide', wide);
    this.root.style.setProperty('--arena-zoom', String(arenaZoom));
    set('--phone-height', snapDown(innerHeight));
    set('--phone-frame', frame);
    set('--phone-titlebar', titlebar);
    set('--phone-padding', padding);
    set('--phone-gap', gap);
    set('--phone-side-gap', sideGap);
    set('--phone-control-height', controlHeight);
    set('--phone-status-height', statusHeight);
    set('--phone-font', row >= kLargeTextRow ? 16 : 14);
    set('--arena-width', (arenaWidth * blocks) / scale);
    set('--arena-height', (arenaHeight * blocks) / scale);
    set('--arena-left', snapDown((inner - (arenaWidth * blocks) / scale) / 2));
    set('--row-height', row);

    // Columns: the captions as wide as the widest, the values as seven digits,
    // the bars the rest, each a whole number of device pixels. A bar is zoomed
    // as far as its column allows, a block shorter than its row at most, and
    // about as large as on a desktop: every tick draws some bars anew.
    const side = wide ? snapDown((inner - sideGap) / 2) : inner;
    const captionWidth = snapUp(Math.max(...this.sideTables.flatMap((table) => [...table.querySelectorAll('.caption')].map((caption) => caption.getBoundingClientRect().width))));
    const font = row >= kLargeTextRow ? 16 : 14;
    const valueWidth = snapUp(font * 3.6);
    const barCell = Math.max(0, side - captionWidth - valueWidth - 2 * gap);
    const barBlocks = Math.max(1, Math.min(Math.floor((barCell * scale) / this.bar.width + 1e-6), Math.floor((row * scale) / this.bar.height + 1e-6) - 1, Math.round(scale)));
    this.root.style.setProperty('--bar-zoom', String(barBlocks / scale));
    set('--bar-top', snapDown((row - (this.bar.height * barBlocks) / scale) / 2));
    for (const table of this.sideTables) table.style.gridTemplateColumns = `${captionWidth}px ${valueWidth}px ${barCell}px`;
    set('--phone-side-width', side);
  }
}
