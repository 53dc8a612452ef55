// The main window's elements: the fighters, the stat rows, the strip, the status
// line, Start and the speed box with its arrows, as the engine's display calls
// find them; Start, the restore keys (seen before the control that has the
// focus) are queued as the engine's input, and the speed box sets the action
// timer's interval.
import { Announcer } from './announcer.js';
import { repeatWhileHeld, UpDown } from './controls.js';
import { element } from './element.js';
import { Input, keyInput, virtualKey, VirtualKey } from './input.js';
import { PictureView } from './pictures.js';

const kSides = ['One', 'Two'];
const byId = (id) => document.getElementById(id);

export class MainWindow {
  // rows: the stat rows and the first with a bar; fighterSize: a fighter
  // picture's; speed: the speed box's fastest, slowest and first value;
  // queue: the engine's input; timer: the action timer; nextFrame: the painter;
  // takesKeys(target): whether a key pressed at target may be a restore key.
  constructor({ rows: { stats, firstBar }, fighterSize, speed, queue, timer, nextFrame, takesKeys }) {
    this.window = byId('main-window');
    this.title = this.window.querySelector('.titlebar');
    this.titleText = this.title.textContent;
    this.client = byId('main-client');
    this.nextFrame = nextFrame;
    this.fighterSize = fighterSize;
    this.fighters = [];
    this.values = [[], []];
    this.captions = [[], []];
    this.bars = [[], []];
    kSides.forEach((name, side) => {
      const canvas = element('canvas', { className: 'fighter', id: `fighter-${side}`, parent: this.client, attributes: { ...fighterSize, role: 'img', 'aria-label': name } });
      canvas.hidden = true;
      this.fighters.push(new PictureView(canvas, nextFrame));
      for (let row = 0; row < stats; ++row) {
        // Read on demand, not announced: the status line says what happened.
        this.values[side].push(element('span', { className: 'value', id: `value-${side}-${row}`, parent: this.client }));
        this.captions[side].push(element('span', { className: 'caption', id: `caption-${side}-${row}`, parent: this.client }));
      }
      for (let row = firstBar; row < stats; ++row) {
        this.bars[side][row] = element('div', { className: 'bar', id: `bar-${side}-${row}`, parent: this.client });
      }
    });

    // The line shows every action; screen readers hear the latest, once a second at most.
    this.status = byId('status');
    this.announcer = new Announcer(element('span', { className: 'announcer', id: 'status-announcer', parent: document.body, attributes: { role: 'status' } }));
    this.speedLabel = byId('speed-label');
    this.strip = new PictureView(byId('strip'), nextFrame);
    this.arrows = byId('speed-arrows');

    this.start = byId('start');
    this.start.addEventListener('click', () => queue.push(Input.Start));
    this.buildSpeed(speed, timer);

    // Key preview: the restore keys see every key press of the main window
    // before the control that has the focus, which then handles it as usual.
    document.addEventListener(
      'keydown',
      (event) => {
        if (this.window.hidden || !takesKeys(event.target)) return;
        const key = virtualKey(event.code);
        if ((event.ctrlKey || event.altKey) && key >= VirtualKey.F1 && key <= VirtualKey.F1 + 11) event.preventDefault();
        queue.push(keyInput(key, event.ctrlKey, event.altKey));
      },
      { capture: true },
    );
  }

  buildSpeed({ fastest, slowest, start }, timer) {
    const box = byId('speed');
    this.speed = box;
    box.setAttribute('aria-valuemin', fastest);
    box.setAttribute('aria-valuemax', slowest);
    const interval = () => {
      timer.setInterval(this.speedUD.position());
      box.setAttribute('aria-valuenow', this.speedUD.value);
    };
    this.speedUD = new UpDown(box, fastest, slowest, start, { onChanging: interval, onChange: interval });
    interval();
    box.addEventListener('input', interval);
    // A tap selects the value, so that what is typed replaces it; a mouse's
    // click puts the caret where it was pressed, as in the window.
    let pointer = 'mouse';
    box.addEventListener('pointerdown', (event) => {
      pointer = event.pointerType;
    });
    box.addEventListener('click', () => {
      if (pointer !== 'mouse') box.select();
    });
    box.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        event.preventDefault();
        this.speedUD.step(event.key === 'ArrowUp' ? +1 : -1);
      } else if (event.key === 'Enter') {
        // Start is the window's default button.
        event.preventDefault();
        this.start.click();
      }
    });
    repeatWhileHeld(byId('speed-up'), () => this.speedUD.step(+1));
    repeatWhileHeld(byId('speed-down'), () => this.speedUD.step(-1));
  }

  // The parts the phone layout arranges.
  phoneParts() {
    return {
      fighters: this.fighters.map((view) => view.canvas),
      strip: this.strip.canvas,
      sides: this.captions.map((captions, side) => captions.map((caption, row) => ({ caption, value: this.values[side][row], bar: this.bars[side][row] }))),
      status: this.status,
      controls: [this.speedLabel, this.start, this.speed, this.arrows],
    };
  }

  // What the window plays, after its title: a replay, or a replay ended; nothing for the player's own game.
  showTitleNote(note) {
    const title = note ? `${this.titleText} - ${note}` : this.titleText;
    this.title.textContent = title;
    document.title = title;
  }
}
