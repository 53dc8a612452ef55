// The page: the main window, the digit dialog and the message boxes in the
// browser, and the object through which the program (valdrim.mjs, the rules in
// WebAssembly) reaches them. The program calls in; the page never calls the
// program: what the player does is queued, and the program takes it from the
// queue when it waits for input or processes messages.
import { Announcer } from './announcer.js';
import { ActionTimer, repeatWhileHeld, UpDown } from './controls.js';
import { enterDigitsByColumn } from './digit-boxes.js';
import { element } from './element.js';
import { fitToScreen } from './fit.js';
import { Input, keyInput, pasteInput, virtualKey, VirtualKey } from './input.js';
import { NextFrame } from './next-frame.js';
import { SharePanel } from './share.js';
import { PhoneLayout } from './phone-layout.js';

// Written into index.html by the build, run before any module.
const { pageData } = window.firstPaint;

const kStatRows = 10;
const kFirstBarRow = 2;
const kDigitRows = 10;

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

// The picture's pixels, exactly as stored: no colour management on the way.
async function loadPicture(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bitmap = await createImageBitmap(await response.blob(), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height);
  return { width: pixels.width, height: pixels.height, data: pixels.data };
}

// A picture control: shows the last picture the program handed it, see-through
// already applied, when the browser next paints (nextFrame).
class PictureView {
  constructor(canvas, nextFrame) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.nextFrame = nextFrame;
    this.image = null;
  }

  set(bytes, width, height) {
    if (this.image === null || this.image.width !== width || this.image.height !== height) {
      this.image = new ImageData(width, height);
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.image.data.set(bytes);
    this.nextFrame.picture(this);
  }

  show() {
    this.context.putImageData(this.image, 0, 0);
    if (this.canvas.hidden) this.canvas.hidden = false;
  }
}

// Input waiting for the program, oldest first.
class InputQueue {
  constructor() {
    this.codes = [];
    this.waiter = null;
  }

  push(code) {
    this.codes.push(code);
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      wake(this.codes.shift());
    }
  }

  take() {
    return this.codes.length > 0 ? this.codes.shift() : 0;
  }

  // wake(code) runs with the oldest input: at once when one is queued, else from
  // the push that queues the next.
  wait(wake) {
    if (this.codes.length > 0) {
      wake(this.codes.shift());
    } else {
      this.waiter = wake;
    }
  }

  has(code) {
    return this.codes.includes(code);
  }

  remove(code) {
    this.codes = this.codes.filter((queued) => queued !== code);
  }
}

// The test script of the address: ?clock=MS&step=MS&record, as valdrim-sim's
// --clock and --clock-step, and whether the display calls are recorded.
function readScript(search) {
  const parameters = new URLSearchParams(search);
  const milliseconds = (name) => {
    const text = parameters.get(name);
    return text !== null && /^\d{1,8}$/.test(text) && Number(text) < 86400000 ? Number(text) : null;
  };
  return {
    clock: milliseconds('clock') ?? -1,
    clockStep: milliseconds('step') ?? 0,
    recording: parameters.has('record'),
  };
}

// One channel serves every yield: a new one costs the browser a pipe each time.
const yieldChannel = new MessageChannel();
const yielding = [];
yieldChannel.port1.onmessage = () => yielding.shift()();

// Yields one turn of the event loop, then runs wake: the browser paints when a
// frame is due and delivers the player's clicks and keys.
function nextTask(wake) {
  yielding.push(wake);
  yieldChannel.port2.postMessage(null);
}

// Once failure.js tells the player the game cannot go on, nothing of the
// half-started game opens over or behind its message.
function gameFailed() {
  return document.getElementById('failure') !== null;
}

function modalOpen() {
  return document.querySelector('dialog[open]') !== null;
}

// The pictures the program draws from, in the order of its page::Sheet.
const kSheets = ['All.png', 'Images.png', 'Strip.png'];

class Page {
  constructor() {
    this.firstQuestion = null;
    // Decoded while the program loads and asks the first questions; the stat bars
    // show Progress.png itself, from the style sheet.
    // They lie beside this module, in the build's own folder.
    const here = (name) => new URL(name, import.meta.url);
    this.sheetsDecoded = Promise.all(kSheets.map((name) => loadPicture(here(name)))).then((sheets) => {
      this.sheets = sheets;
    });
    this.script = readScript(location.search);
    this.recorded = [];
    this.queue = new InputQueue();
    this.timer = new ActionTimer(250, () => {
      if (!this.queue.has(Input.Tick)) this.queue.push(Input.Tick);
    });
    this.nextFrame = new NextFrame();
    this.buildMainWindow();
    this.buildDialog();
    this.share = new SharePanel({ queue: this.queue, mainWindow: this.window, dialog: this.dialog, digitBoxes: this.digitBoxes });
    for (const [id, left, top, width, height] of pageData.places) place(document.getElementById(id), left, top, width, height);
    this.phoneLayout = new PhoneLayout(this.client, {
      fighters: this.fighterViews.map((view) => view.canvas),
      strip: this.strip.canvas,
      sides: [0, 1].map((side) => this.captionLabels[side].map((caption, row) => ({ caption, value: this.valueLabels[side][row], bar: this.statBars[side][row] }))),
      status: this.status,
      controls: [this.speedLabel, this.start, this.speed, document.getElementById('speed-arrows')],
    });
    this.fitToWindow();
    this.watchScreen();
    // Asked by index.html before this module ran, its answer kept for the
    // program, whenever given; the program's asking it shows nothing more.
    const { text, caption } = pageData.firstQuestion;
    window.firstPaint.takeFirstAnswer((answer) => {
      if (!gameFailed()) this.queue.push(answer === 'yes' ? Input.BoxYes : Input.BoxNo);
    });
    this.firstQuestion = { text, caption };
  }

  // The windows follow the viewport, the device scale and the kind of pointer.
  watchScreen() {
    addEventListener('resize', () => this.fitToWindow());
    matchMedia('(pointer: coarse)').addEventListener('change', () => this.fitToWindow());
  }

  fitToWindow() {
    const { phone } = fitToScreen({
      mainClient: this.client,
      dialog: this.dialog,
      dialogClient: document.getElementById('digit-dialog-client'),
      controls: [this.start, this.speed],
      dialogControls: [this.ok, this.randomButton, ...this.digitBoxes.flat()],
    });
    this.phoneLayout.arrange(phone);
  }

  buildMainWindow() {
    this.window = document.getElementById('main-window');
    const client = document.getElementById('main-client');
    this.client = client;

    this.statBars = [[], []];
    this.fighterViews = [];
    this.valueLabels = [[], []];
    this.captionLabels = [[], []];
    for (let side = 0; side < 2; ++side) this.buildSide(side);

    // The line shows every action; screen readers hear the latest, once a second at most.
    this.status = document.getElementById('status');
    this.announcer = new Announcer(element('span', { className: 'announcer', id: 'status-announcer', parent: document.body, attributes: { role: 'status' } }));
    this.speedLabel = document.getElementById('speed-label');
    this.strip = new PictureView(document.getElementById('strip'), this.nextFrame);

    this.start = document.getElementById('start');
    this.start.addEventListener('click', () => this.queue.push(Input.Start));

    this.speed = document.getElementById('speed');
    const interval = () => {
      this.timer.setInterval(this.speedUD.position());
      this.speed.setAttribute('aria-valuenow', String(this.speedUD.value));
    };
    this.speedUD = new UpDown(this.speed, 1, 1000, 250, { onChanging: interval, onChange: interval });
    this.speed.addEventListener('input', interval);
    this.speed.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.speedUD.step(event.key === 'ArrowUp' ? +1 : -1);
      } else if (event.key === 'Enter') {
        // Start is the window's default button.
        event.preventDefault();
        this.start.click();
      }
    });
    repeatWhileHeld(document.getElementById('speed-up'), () => this.speedUD.step(+1));
    repeatWhileHeld(document.getElementById('speed-down'), () => this.speedUD.step(-1));

    // Key preview: the restore keys see every key press of the main window
    // before the control that has the focus, which then handles it as usual.
    document.addEventListener(
      'keydown',
      (event) => {
        if (this.window.hidden || modalOpen() || this.share.holds(event.target)) return;
        const key = virtualKey(event.code);
        if ((event.ctrlKey || event.altKey) && key >= VirtualKey.F1 && key <= VirtualKey.F1 + 11) event.preventDefault();
        this.queue.push(keyInput(key, event.ctrlKey, event.altKey));
      },
      { capture: true },
    );
  }

  buildSide(side) {
    const fighter = element('canvas', { className: 'fighter', id: `fighter-${side}`, parent: this.client, attributes: { width: 48, height: 48, role: 'img' } });
    fighter.setAttribute('aria-label', side === 0 ? 'One' : 'Two');
    fighter.hidden = true;
    this.fighterViews.push(new PictureView(fighter, this.nextFrame));

    for (let row = 0; row < kStatRows; ++row) {
      // Read on demand, not announced: the status line says what happened.
      this.valueLabels[side].push(element('span', { className: 'value', id: `value-${side}-${row}`, parent: this.client }));
      this.captionLabels[side].push(element('span', { className: 'caption', id: `caption-${side}-${row}`, parent: this.client }));
    }
    for (let row = kFirstBarRow; row < kStatRows; ++row) {
      this.statBars[side][row] = element('div', { className: 'bar', id: `bar-${side}-${row}`, parent: this.client });
    }
  }

  buildDialog() {
    this.dialog = document.getElementById('digit-dialog');
    this.ok = document.getElementById('ok');
    this.randomButton = document.getElementById('random');
    this.ok.addEventListener('click', () => this.queue.push(Input.DialogOK));
    this.randomButton.addEventListener('click', () => this.queue.push(Input.DialogRandom));
    document.getElementById('digit-dialog-close').addEventListener('click', () => this.queue.push(Input.DialogClose));
    // There is no cancel button: Escape does nothing.
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') event.preventDefault();
    });
    this.dialog.addEventListener('cancel', (event) => event.preventDefault());

    const client = document.getElementById('digit-dialog-client');
    this.digitBoxes = [[], []];
    for (let side = 0; side < 2; ++side) {
      for (let row = 0; row < kDigitRows; ++row) {
        const box = element('input', {
          className: 'digit',
          id: `digit-${side}-${row}`,
          parent: client,
          attributes: { type: 'text', maxlength: '1', inputmode: 'numeric', autocomplete: 'off', 'aria-label': `${side === 0 ? 'One' : 'Two'} ${row + 1}` },
        });
        box.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            this.ok.click();
          }
        });
        this.digitBoxes[side].push(box);
      }
    }
    // The texts of the pastes queued, oldest first, until the program takes each.
    this.pastedTexts = [];
    enterDigitsByColumn(this.digitBoxes, (side, row, text) => {
      this.pastedTexts.push(text);
      this.queue.push(pasteInput(side, row));
    });
  }

  // The calls of the program follow, in the order of Page.h, each named by the
  // function of Page.h that it carries out (through the imports in Page.cpp).

  // page::WaitInput(), from the message loop when it has nothing to do: suspends
  // the program until input is queued; wake(code) resumes it.
  waitInput(wake) {
    this.queue.wait(wake);
  }

  // page::Yield(), from ProcessMessages: suspends the program for one turn of the
  // event loop; wake() resumes it.
  yieldToPage(wake) {
    nextTask(wake);
  }

  // page::TakeInput(), from the message loop; never suspends.
  takeInput() {
    return this.queue.take();
  }

  // page::RecordLine(line), from the trace writer when the address asks ?record.
  recordLine(line) {
    this.recorded.push(line);
  }

  // page::ShowBox(text, caption, yesNo), from MessageLoop::ShowBox: returns at once; the answer comes back as input.
  showBox(text, caption, yesNo) {
    if (gameFailed()) return;
    if (this.firstQuestion && yesNo && text === this.firstQuestion.text && caption === this.firstQuestion.caption) {
      this.firstQuestion = null;
      return;
    }
    const box = document.getElementById('message-box').content.firstElementChild.cloneNode(true);
    document.body.append(box);
    this.openBox(box, text, caption, yesNo);
  }

  // Fills in a box made from the page's template, gives it its answers and opens
  // it as a modal box with the focus on its first button.
  openBox(box, text, caption, yesNo) {
    const title = box.querySelector('.titlebar');
    const message = box.querySelector('.message');
    title.textContent = caption;
    message.textContent = text.replaceAll('\r\n', '\n');
    title.id = `box-caption-${document.querySelectorAll('dialog.box').length}`;
    message.id = `${title.id}-text`;
    box.setAttribute('aria-labelledby', title.id);
    box.setAttribute('aria-describedby', message.id);
    const answer = (code) => {
      box.close();
      box.remove();
      this.queue.push(code);
    };
    const answers = yesNo ? { yes: Input.BoxYes, no: Input.BoxNo } : { ok: Input.BoxYes };
    for (const button of box.querySelectorAll('.buttons button')) {
      const code = answers[button.value];
      if (code === undefined) {
        button.remove();
      } else {
        button.addEventListener('click', () => answer(code));
      }
    }
    // Escape closes a box that has only OK; a Yes or No question needs its answer.
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      if (!yesNo) answer(Input.BoxYes);
    });
    box.addEventListener('cancel', (event) => event.preventDefault());
    box.showModal();
    box.querySelector('.buttons button').focus();
  }

  // page::SetLanguage(tag), from the start-up once the language is chosen.
  setLanguage(tag) {
    document.documentElement.lang = tag;
  }

  // page::ShowMainWindow(captions, speedLabel, start), from PageMainWindow, once.
  showMainWindow(captions, speedLabel, start) {
    if (gameFailed()) return;
    for (let side = 0; side < 2; ++side) {
      captions.forEach((caption, row) => {
        this.captionLabels[side][row].textContent = caption;
      });
    }
    this.speedLabel.textContent = speedLabel;
    this.start.textContent = start;
    this.window.hidden = false;
    // The phone layout's columns follow the captions, now in the chosen language.
    this.fitToWindow();
    this.start.focus();
  }

  // page::SetTimerOn(on): the display call SetTimerOn.
  setTimerOn(on) {
    this.timer.setOn(on);
    // A tick that is due but not yet taken goes with the timer.
    if (!on) this.queue.remove(Input.Tick);
  }

  // page::SetFighterLeft(side, x): the display call, when the place changes.
  setFighterLeft(side, x) {
    this.nextFrame.pixels(this.fighterViews[side].canvas, 'left', x);
  }

  // page::LoadSheet(sheet), from PageMainWindow once the pictures are decoded: one picture as RGBA bytes.
  sheet(which) {
    return this.sheets[which];
  }

  // page::ShowStrip(shown), from PageMainWindow, once.
  showStrip(bytes, width, height) {
    this.strip.set(bytes, width, height);
  }

  // page::ShowFighter(side, shown), when a display call changes what the fighter's picture shows.
  showFighter(side, bytes) {
    this.fighterViews[side].set(bytes, 48, 48);
  }

  // page::SetStatus(text): the display call, when the line changes.
  setStatus(text) {
    this.nextFrame.text(this.status, text);
    this.announcer.say(text);
  }

  // page::SetValueLabel(side, row, text), from RefreshStats and the death text, when the text changes.
  setValueLabel(side, row, text) {
    this.nextFrame.text(this.valueLabels[side][row], text);
  }

  // page::SetBarWidth(side, row, width), from RefreshStats, when the width changes;
  // never below 0.
  setBarWidth(side, row, width) {
    this.nextFrame.pixels(this.statBars[side][row], 'width', width);
  }

  // page::SetStartCaption(text): the display call.
  setStartCaption(text) {
    this.start.textContent = text;
  }

  // page::CreateDialog(ok, random), from PageDigitDialog, once.
  createDialog(ok, random) {
    this.ok.textContent = ok;
    this.randomButton.textContent = random;
  }

  // page::ShowDialog(), from PageDigitDialog::ShowModal, which then runs a nested loop until it closes.
  showDialog() {
    if (gameFailed()) return;
    this.dialog.showModal();
    this.ok.focus();
  }

  // page::HideDialog(), from PageDigitDialog when OK or the close box ends it.
  hideDialog() {
    this.dialog.close();
  }

  // page::SetDigitBox(side, row, text), from the dialog's showing and the Random fill.
  setDigitBox(side, row, text) {
    this.digitBoxes[side][row].value = text;
  }

  // page::EnableDigitBox(side, row, enabled), from the dialog's showing (the winner's column is greyed).
  enableDigitBox(side, row, enabled) {
    this.digitBoxes[side][row].disabled = !enabled;
  }

  // page::DigitBoxText(side, row), from OK's check of every box.
  digitBoxText(side, row) {
    return this.digitBoxes[side][row].value;
  }

  // From page::WaitInput() and page::TakeInput() when the input taken is a paste: its text.
  takePastedText() {
    return this.pastedTexts.shift() ?? '';
  }
}

// What failed goes to failure.js, which tells the player.
function failed(kind, reason) {
  dispatchEvent(new CustomEvent('valdrim-failure', { detail: { kind, reason: String(reason) } }));
}

// The program starts at once: it asks its first questions while the pictures load.
const page = new Page();
// Tests read the recorded display calls and the timer from here.
window.valdrim = page;
page.sheetsDecoded.catch((error) => failed('picture', error));
// The engine's script loads beside this one and is not waited for: the page
// lays out its windows and asks the first question meanwhile.
import('./valdrim.mjs')
  .then(({ default: Valdrim }) => Valdrim({ page }))
  .catch((error) => failed('engine', error));
