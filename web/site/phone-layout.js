// The main window laid out for the screen. On touch screens, and where the
// window at its whole-pixel zoom would leave its text too small to read, the
// same controls are arranged for the screen's shape: the arena (the fighters
// and the strip) across the width, the stat rows of each side as a table with
// the bars beside their values, one side below the other on a portrait screen
// and side by side on a landscape one, the status line, and Start and the
// speed control as thumb-sized controls at the bottom.
// Nothing is made anew: every element keeps its id, name and values, and goes
// back to its place in the window, in its order, when the screen has room.
// Every picture is zoomed by whole device pixels and starts on one: the sizes
// and places that come before a picture are whole device pixels too.

// In CSS pixels: the smallest row that holds a 14-pixel text, the largest that is
// still one table, and the row from which the text is 16 pixels and grows with it.
const kLeastRow = 18;
const kMostRow = 48;
const kLargeTextRow = 24;
// On a landscape screen at least this wide, in CSS pixels, the two sides stand
// side by side and the status line beside the controls.
const kWideFrom = 540;
// The fighters stand at least this many rows tall where the screen has room.
const kFighterRows = 3;
// The least of the window's width, in its pixels, the arena shows: both
// fighters (48 pixels each, 58 apart) with room around them.
const kLeastView = 120;
// A title bar as tall as a finger's target, in CSS pixels.
const kFingerBar = 44;

// The text of a row of this height, in CSS pixels.
export function rowFont(row) {
  return row < kLargeTextRow ? 14 : Math.max(16, Math.floor(row / 2));
}

function division(className, ...children) {
  const made = document.createElement('div');
  made.className = className;
  made.append(...children);
  return made;
}

export class PhoneLayout {
  // client: the main window's client area; sides[s]: that side's rows, each
  // { caption, value, bar } (no bar in the first two); sideNames[s]: the side's
  // name, which heads its rows. In the window's pixels,
  // from the engine's layout: arena, the band of the window the arena shows,
  // { width, top, bottom } (the fighters' top to the strip's bottom); bar, a
  // stat bar's largest { width, height }.
  constructor(client, { fighters, strip, sides, status, controls }, { arena, bar, fighter, sideNames }) {
    this.client = client;
    this.root = document.documentElement;
    this.parts = { fighters, strip, sides, status, controls };
    this.arenaSize = { width: arena.width, height: arena.bottom - arena.top };
    this.fighter = fighter;
    // The arena shows `view` of the window's pixels, following the fighters.
    this.view = arena.width;
    this.panned = 0;
    this.follow = new MutationObserver(() => this.pan());
    this.bar = bar;
    this.scene = division('scene');
    Object.assign(this.scene.style, { top: `${-arena.top}px`, width: `${arena.width}px`, height: `${arena.bottom}px` });
    this.arena = division('arena', this.scene);
    // Seen, not heard: the fighters' pictures carry the same names for screen readers.
    this.sideTables = sides.map((_, side) => {
      const heading = division('side-heading');
      heading.textContent = sideNames[side];
      heading.setAttribute('aria-hidden', 'true');
      return division('side-stats', heading);
    });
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
      made.style.gridArea = `${row + 2} / ${fromColumn} / ${row + 3} / ${toColumn}`;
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
        this.follow.observe(this.parts.fighters[0], { attributes: true, attributeFilter: ['style'] });
      } else {
        this.follow.disconnect();
        this.client.append(...this.windowOrder);
        for (const group of [this.arena, this.stats, this.statusSlot, this.controls]) group.remove();
        for (const table of this.sideTables) table.replaceChildren(table.firstElementChild);
        this.root.classList.remove('wide');
      }
      this.phone = phone;
      focused?.focus({ preventScroll: true });
    }
    if (phone) this.fit();
  }

  // Keeps both fighters in the arena's view, moved by whole window pixels: side
  // One stands `left` of the window's left, side Two a fixed step to its right.
  pan() {
    const left = Number.parseFloat(this.parts.fighters[0].style.left) || 0;
    const right = (Number.parseFloat(this.parts.fighters[1].style.left) || 0) + this.fighter.width;
    const most = this.arenaSize.width - this.view;
    const panned = Math.min(most, Math.max(0, Math.round((left + right - this.view) / 2)));
    if (panned === this.panned) return;
    this.panned = panned;
    this.scene.style.left = `${-panned}px`;
  }

  // Sizes everything in whole device pixels for this screen: the frame, the
  // title bar, the arena's zoom and view, the rows, the columns and the bars' zoom.
  fit() {
    const scale = devicePixelRatio;
    const { width: arenaWidth, height: arenaHeight } = this.arenaSize;
    const snap = (css) => Math.round(css * scale) / scale;
    const snapDown = (css) => Math.floor(css * scale + 1e-6) / scale;
    const snapUp = (css) => Math.ceil(css * scale - 1e-6) / scale;
    const set = (name, css) => this.root.style.setProperty(name, `${css}px`);

    const frame = Math.max(1, Math.round(scale)) / scale;
    const touch = this.root.classList.contains('touch');
    const wide = this.root.clientWidth - 2 * frame - 12 >= kWideFrom && innerWidth > innerHeight;
    // Each side's rows under its heading.
    const rows = wide ? 11 : 22;
    // The spacings to choose from: on touch screens a title bar tall enough for
    // the share panel's button first, then closer spacing, then a lower title bar.
    const spacings = (touch ? [[kFingerBar, 6, 4, 38, 46], [kFingerBar, 4, 2, 36, 44]] : []).concat([[26, 6, 4, 38, 46], [26, 4, 2, 36, 44]])
      .map(([titlebar, padding, gap, status, control]) => {
        const spacing = { titlebar: snap(titlebar), padding: snap(padding), gap: snap(gap), statusHeight: wide ? 0 : snap(status), controlHeight: snap(control) };
        spacing.sideGap = wide ? snap(16) : spacing.gap;
        // Side by side: the arena, the rows, the status line beside the controls;
        // else the arena, the rows of one side, of the other, the status line, the controls.
        spacing.fixed = 2 * frame + spacing.titlebar + 2 * spacing.padding + (wide ? 2 * spacing.gap : 3 * spacing.gap + spacing.sideGap) + spacing.statusHeight + spacing.controlHeight;
        spacing.inner = snapDown(this.root.clientWidth - 2 * frame - 2 * spacing.padding);
        // Kept a pixel short of the screen's height, which layout may round up.
        spacing.rowAt = (blocks) => snapDown((innerHeight - 1 - spacing.fixed - (arenaHeight * blocks) / scale) / rows);
        // Whole device pixels a window pixel: the fewest that make the fighters
        // kFighterRows rows tall, else the most that leave the rows their least
        // height, and never so many that the arena shows less than kLeastView.
        const widest = Math.max(1, Math.floor((spacing.inner * scale) / kLeastView + 1e-6));
        spacing.blocks = 1;
        spacing.tall = false;
        for (let more = 1; more <= widest; ++more) {
          const row = Math.min(kMostRow, spacing.rowAt(more));
          if (row < kLeastRow && more > 1) break;
          spacing.blocks = more;
          spacing.tall = (this.fighter.height * more) / scale >= kFighterRows * row;
          if (spacing.tall) break;
        }
        return spacing;
      });
    // The first that leaves the rows their least height and makes the fighters
    // tall enough, else the one with the largest fighters.
    const roomy = spacings.filter((each) => each.rowAt(1) >= kLeastRow);
    const chosen = roomy.find((each) => each.tall) ?? [...roomy].sort((a, b) => b.blocks - a.blocks)[0] ?? spacings[spacings.length - 1];
    const { titlebar, padding, gap, statusHeight, controlHeight, sideGap, inner, blocks, rowAt } = chosen;
    const row = Math.min(kMostRow, Math.max(kLeastRow, rowAt(blocks)));
    this.view = Math.min(arenaWidth, Math.floor((inner * scale) / blocks + 1e-6));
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
    const font = rowFont(row);
    set('--phone-font', font);
    set('--arena-width', (this.view * blocks) / scale);
    set('--arena-height', (arenaHeight * blocks) / scale);
    // In the middle; on touch screens under a title bar lower than a finger, at
    // the left, clear of the share panel's button, which reaches below the bar
    // at its right end.
    const lowBar = touch && titlebar < kFingerBar;
    set('--arena-left', lowBar ? 0 : snapDown((inner - (this.view * blocks) / scale) / 2));
    set('--row-height', row);
    this.panned = -1;
    this.pan();

    // Columns: the captions as wide as the widest, the values as seven digits
    // or the word that replaces a loser's values, the bars the rest, each a
    // whole number of device pixels. A bar is zoomed as far as its column
    // allows, a block shorter than its row at most, and about as large as on a
    // desktop: every tick draws some bars anew.
    const side = wide ? snapDown((inner - sideGap) / 2) : inner;
    const captionWidth = snapUp(Math.max(...this.sideTables.flatMap((table) => [...table.querySelectorAll('.caption')].map((caption) => caption.getBoundingClientRect().width))));
    const valueWidth = snapUp(font * 4.2);
    const barCell = Math.max(0, side - captionWidth - valueWidth - 2 * gap);
    const barBlocks = Math.max(1, Math.min(Math.floor((barCell * scale) / this.bar.width + 1e-6), Math.floor((row * scale) / this.bar.height + 1e-6) - 1, Math.round(scale)));
    this.root.style.setProperty('--bar-zoom', String(barBlocks / scale));
    set('--bar-top', snapDown((row - (this.bar.height * barBlocks) / scale) / 2));
    for (const table of this.sideTables) table.style.gridTemplateColumns = `${captionWidth}px ${valueWidth}px ${barCell}px`;
    set('--phone-side-width', side);
  }
}
