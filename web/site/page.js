// The page: makes its windows, lays them out for the screen and hands the engine
// (valdrim.mjs, the rules in WebAssembly) the functions it calls
// (engine-imports.js). Every part gets what it works with from here.
import { ActionTimer } from './controls.js';
import { DigitDialog } from './digit-dialog.js';
import { engineImports } from './engine-imports.js';
import { InputQueue } from './input-queue.js';
import { Input } from './input.js';
import { LeagueView } from './league.js';
import { MainWindow } from './main-window.js';
import { MessageBoxes } from './message-box.js';
import { NextFrame } from './next-frame.js';
import { Odds } from './odds.js';
import { PhoneLayout } from './phone-layout.js';
import { loadPicture } from './pictures.js';
import { SharePanel } from './share.js';

// Handed over by first-paint.js, the script written into index.html, which ran
// before any module: taken once, here.
const { pageData, placeOf, zoomToScreen, takeFirstAnswer, openBox } = window.firstPaint;
delete window.firstPaint;

// failure.js, a classic script that runs where the modules cannot, tells the
// player when the game cannot go on, then this page: from then on nothing of
// the half-started game opens over or behind its message.
let stopped = false;
addEventListener('valdrim-failure-shown', () => {
  stopped = true;
});
const failed = () => stopped;

// What failed goes to failure.js.
function fail(kind, reason) {
  dispatchEvent(new CustomEvent('valdrim-failure', { detail: { kind, reason: String(reason) } }));
}

// Places a control as the engine's layout table says; a width of 0 leaves it as
// wide as its content (a label) or its value (a stat bar).
function place(control, left, top, width, height) {
  control.style.left = `${left}px`;
  control.style.top = `${top}px`;
  if (width > 0) control.style.width = `${width}px`;
  control.style.height = `${height}px`;
  // A label's one line stands in the middle of its row.
  if (control.matches('.label, .value, .caption')) control.style.lineHeight = `${height}px`;
}

// The pictures the engine draws from, in the order of its page::Sheet, beside
// this module in the build's own folder; the stat bars show Progress.png itself,
// from the style sheet. Decoded while the engine loads and asks the first questions.
const kSheets = ['All.png', 'Images.png', 'Strip.png'];
const sheets = Promise.all(kSheets.map((name) => loadPicture(new URL(name, import.meta.url))));

const { rows, speed } = pageData;
const fighter = placeOf('fighter-0');
const strip = placeOf('strip');
const queue = new InputQueue();
const timer = new ActionTimer(speed.start, () => {
  if (!queue.has(Input.Tick)) queue.push(Input.Tick);
});
const boxes = new MessageBoxes({
  template: document.getElementById('message-box'),
  openBox,
  takeFirstAnswer,
  firstQuestion: pageData.firstQuestion,
  answered: (code) => {
    if (!failed()) queue.push(code);
  },
});
const dialog = new DigitDialog(rows.digits, queue);
// A key pressed in the share panel (made below) or in a box over the window is not the window's.
const mainWindow = new MainWindow({
  rows,
  fighterSize: { width: fighter.width, height: fighter.height },
  speed,
  queue,
  timer,
  nextFrame: new NextFrame(),
  takesKeys: (target) => !dialog.open && !boxes.open && !share.holds(target) && !league.holds(target),
});
const share = new SharePanel({ queue, mainWindow: mainWindow.window, dialog: dialog.dialog, digitBoxes: dialog.boxes });
const odds = new Odds({
  queue,
  dialog,
  panel: share.panel,
  reveal: () => {
    if (share.panel.classList.contains('folded')) share.toggle.click();
  },
});
for (const [id, left, top, width, height] of pageData.places) place(document.getElementById(id), left, top, width, height);

const phoneLayout = new PhoneLayout(mainWindow.client, mainWindow.phoneParts(), {
  arena: { width: placeOf('main-client').width, top: fighter.top, bottom: strip.top + strip.height },
  bar: { width: pageData.barPictureWidth, height: placeOf(`bar-0-${rows.firstBar}`).height },
  fighter: { width: fighter.width, height: fighter.height },
  sideNames: [dialog.sideOne.textContent, dialog.sideTwo.textContent],
});

// The windows follow the viewport, the device scale and the kind of pointer.
function fitted() {
  const { phone } = zoomToScreen(dialog.dialog);
  phoneLayout.arrange(phone);
  share.screenChanged();
}
fitted();
addEventListener('resize', fitted);
for (const query of ['(pointer: coarse)', '(orientation: landscape)']) matchMedia(query).addEventListener('change', fitted);

const imports = engineImports({ queue, timer, sheets, mainWindow, dialog, boxes, share, odds, fitted, failed });
const league = new LeagueView({ queue, panel: share.panel });
imports.league = league.imports;
imports.sheetsDecoded.catch((error) => fail('picture', error));
// What the tests read and stand in for: the recorded display calls, the
// engine's imports (a test replaces one to watch or break it), the input
// queue, the action timer, the message boxes and the odds.
window.valdrim = { imports, recorded: imports.recorded, queue, timer, boxes, odds };
// The engine's script loads beside this one and is not waited for: the page
// has laid out its windows and asked the first question meanwhile.
import('./valdrim.mjs')
  .then(({ default: Valdrim }) => Valdrim({ page: imports }))
  .catch((error) => fail('engine', error));
