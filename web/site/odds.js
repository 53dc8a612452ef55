// Who would win: the odds of two fighters, in the share panel. The player asks
// with the panel's button, or with the digit dialog's small one in its title
// bar; the engine answers with the two fighters (the dialog's columns as they
// stand while it is open, otherwise the battle on screen), and the battles are
// played by the engine loaded once more in a Web Worker (odds-worker.js), so
// that the page's thread, and the battle on it, never wait for them. Cancelling
// ends the worker: a new question starts another.
import { element } from './element.js';
import { Input } from './input.js';

const kBattles = 10000;
// After a column has changed, its odds are asked again once the boxes have
// stood this long: a Random fill changes every box many times.
const kSettleMs = 300;

// The number of battles: 10,000, or the test address's ?odds=N.
function battlesAsked(search) {
  const text = new URLSearchParams(search).get('odds');
  return text !== null && /^[1-9]\d{0,8}$/.test(text) ? Number(text) : kBattles;
}

export class Odds {
  // queue: the engine's input; dialog: the digit dialog (digit-dialog.js);
  // panel: the share panel's element, which the odds' group joins; reveal():
  // unfolds the panel where it lies folded over the game.
  constructor({ queue, dialog, panel, reveal }) {
    this.queue = queue;
    this.dialog = dialog;
    this.reveal = reveal;
    this.battles = battlesAsked(location.search);
    this.texts = null;
    this.worker = null;
    this.running = null;
    this.lastId = 0;
    // Whether the odds asked for are of the dialog's columns, to be played again as they change.
    this.ofColumns = false;
    this.settling = null;
    // What was asked, cancelled and answered, in order: the tests read it.
    this.events = [];

    this.group = element('div', { id: 'odds', className: 'share-group', parent: panel });
    this.caption = element('h2', { id: 'odds-caption', parent: this.group });
    this.button = element('button', { id: 'odds-ask', parent: this.group, attributes: { type: 'button' } });
    this.answer = element('p', { id: 'odds-answer', parent: this.group, attributes: { role: 'status' } });
    this.button.addEventListener('click', () => this.askNow());

    const close = document.getElementById('digit-dialog-close');
    this.dialogButton = element('button', { id: 'dialog-odds', text: '%', attributes: { type: 'button' } });
    close.before(this.dialogButton);
    this.dialogButton.addEventListener('click', () => this.askNow());
    dialog.client.addEventListener('input', () => this.columnChanged());
  }

  showTexts(texts) {
    this.texts = texts;
    this.caption.textContent = texts.oddsCaption;
    this.button.textContent = texts.oddsAsk;
    this.dialogButton.setAttribute('aria-label', texts.oddsAsk);
    this.dialogButton.title = texts.oddsAsk;
  }

  askNow() {
    if (this.texts === null) return;
    this.ofColumns = this.dialog.open;
    this.reveal();
    this.queue.push(Input.Odds);
  }

  // The engine's answer to the ask: the two fighters, each ten digits or a champion's code.
  ask(sides) {
    this.cancel();
    const id = ++this.lastId;
    this.running = { id, sides };
    this.events.push({ kind: 'asked', id, sides });
    this.show([this.texts.oddsWorking]);
    this.workerFor().postMessage({ id, sides, battles: this.battles });
  }

  // The engine's answer when there is nothing to play.
  note(text) {
    this.cancel();
    this.show([text]);
  }

  workerFor() {
    if (this.worker === null) {
      this.worker = new Worker(new URL('odds-worker.js', import.meta.url), { type: 'module' });
      this.worker.addEventListener('message', ({ data }) => this.answered(data));
    }
    return this.worker;
  }

  answered({ id, answer, ms }) {
    if (this.running?.id !== id) return;
    const { sides } = this.running;
    this.running = null;
    this.events.push({ kind: 'answered', id, sides, answer, ms });
    this.show(this.said(answer));
  }

  // The answer as the windows word it (frontend/OddsWording.h): a line for each
  // side, its share of wins and the interval's bounds in percent to a tenth, then
  // the battles and their mean length.
  said({ battles, actions, sides }) {
    const fill = (pattern, values) => pattern.replace(/%(\d)/g, (whole, n) => values[n - 1] ?? whole);
    const percent = (share) => `${(100 * share).toFixed(1)}%`;
    return [
      ...sides.map(({ share, low, high }, side) => fill(this.texts.oddsSideWins, [side + 1, percent(share), percent(low), percent(high)])),
      fill(this.texts.oddsBattles, [battles, (actions / battles).toFixed(1)]),
    ];
  }

  cancel() {
    clearTimeout(this.settling);
    if (this.running === null) return;
    this.events.push({ kind: 'cancelled', id: this.running.id });
    this.running = null;
    this.worker.terminate();
    this.worker = null;
  }

  show(lines) {
    this.answer.textContent = lines.join('\n');
  }

  // A box of the dialog's columns changed, typed or set by the engine.
  columnChanged() {
    if (!this.dialog.open || !this.ofColumns) return;
    this.cancel();
    this.show([]);
    this.settling = setTimeout(() => this.queue.push(Input.Odds), kSettleMs);
  }

  // The dialog opened or closed: odds of another battle, or of columns no more there, go.
  dialogChanged() {
    this.cancel();
    this.ofColumns = false;
    this.show([]);
  }
}
