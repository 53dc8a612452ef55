// The share panel beside the main window: the last winner's champion code to
// copy, the replay of the last battle or of the whole run to share, the kept
// champions and whether winners are kept. The program owns all of it and tells
// the panel what to show; what the player asks of it is queued as input, but
// copying and the keeping switch, which the rules never see. A champion becomes
// a challenge here: a link to this page that sets it against a friend; once a
// challenge has been fought, sending it back is the panel's first button.
import { element } from './element.js';
import { bringBackInput, challengeInput, Input } from './input.js';
import { KeptStorage } from './kept-storage.js';
import { placePanel } from './share-place.js';

// The dialog's own names of the sides.
const kSides = ['One', 'Two'];

export class SharePanel {
  // queue: the page's input queue; mainWindow, dialog: the windows the panel
  // stands beside; digitBoxes: the dialog's boxes, [side][row].
  constructor({ queue, mainWindow, dialog, digitBoxes }) {
    this.queue = queue;
    this.mainWindow = mainWindow;
    this.dialog = dialog;
    this.digitBoxes = digitBoxes;
    this.storage = new KeptStorage(globalThis.localStorage);
    this.texts = null;
    this.kept = [];
    this.build();
    // The panel goes with the dialog while it is open: a modal dialog leaves
    // nothing outside it to click, and the kept champions are brought back then.
    new MutationObserver(() => this.followDialog()).observe(dialog, { attributes: true, attributeFilter: ['open'] });
    const observeBoxes = new MutationObserver(() => this.showBringBack());
    for (const box of digitBoxes.flat()) observeBoxes.observe(box, { attributes: true, attributeFilter: ['disabled'] });
  }

  build() {
    const panel = element('section', { id: 'share-panel', attributes: { popover: 'manual', 'aria-labelledby': 'kept-caption' } });
    this.panel = panel;
    // Where the game fills the screen the panel lies over it, folded to this button until asked for.
    this.toggle = element('button', { id: 'share-toggle', parent: panel, attributes: { type: 'button', 'aria-expanded': 'false' } });
    this.unfolded = false;
    this.toggle.addEventListener('click', () => {
      this.unfolded = !this.unfolded;
      this.toggle.setAttribute('aria-expanded', String(this.unfolded));
      this.place();
    });
    this.replayState = element('p', { id: 'replay-state', parent: panel, attributes: { role: 'status' } });
    this.replayState.hidden = true;
    this.shareBack = element('div', { id: 'share-back', className: 'share-group', parent: panel });
    this.shareBackText = element('p', { parent: this.shareBack, attributes: { role: 'status' } });
    this.shareBackButton = element('button', { id: 'share-back-battle', parent: this.shareBack, attributes: { type: 'button' } });
    this.shareBackButton.addEventListener('click', () => this.queue.push(Input.ShareBattle));
    this.shareBack.hidden = true;

    this.playing = element('div', { id: 'share-play', className: 'share-group', parent: panel });
    this.copyButtons = kSides.map((side, index) => {
      const button = element('button', { id: `copy-champion-${index}`, parent: this.playing, attributes: { type: 'button' } });
      button.disabled = true;
      button.addEventListener('click', () => this.copy(this.winner.code, this.texts.copied, this.texts.championCode));
      return button;
    });
    this.challengeWinner = element('button', { id: 'challenge-winner', parent: this.playing, attributes: { type: 'button' } });
    this.challengeWinner.disabled = true;
    this.challengeWinner.addEventListener('click', () => this.queue.push(challengeInput(-1)));
    this.winner = null;
    this.shareBattle = element('button', { id: 'share-battle', parent: this.playing, attributes: { type: 'button' } });
    this.shareRun = element('button', { id: 'share-run', parent: this.playing, attributes: { type: 'button' } });
    this.shareBattle.addEventListener('click', () => this.queue.push(Input.ShareBattle));
    this.shareRun.addEventListener('click', () => this.queue.push(Input.ShareRun));

    this.shared = element('div', { id: 'shared', className: 'share-group', parent: panel });
    this.shared.hidden = true;
    this.codeLabel = element('label', { parent: this.shared, attributes: { for: 'shared-code' } });
    this.codeField = element('input', { id: 'shared-code', parent: this.shared, attributes: { readonly: '', type: 'text' } });
    this.linkLabel = element('label', { parent: this.shared, attributes: { for: 'shared-link' } });
    this.linkField = element('input', { id: 'shared-link', parent: this.shared, attributes: { readonly: '', type: 'text' } });
    this.note = element('p', { id: 'share-note', parent: panel, attributes: { role: 'status' } });

    const kept = element('div', { id: 'kept', className: 'share-group', parent: panel });
    this.keptCaption = element('h2', { id: 'kept-caption', parent: kept });
    const keeping = element('label', { id: 'keeping', parent: kept });
    this.keepingBox = element('input', { id: 'keep-winners', parent: keeping, attributes: { type: 'checkbox' } });
    this.keepingText = element('span', { parent: keeping });
    this.keepingBox.addEventListener('change', () => {
      this.storage.setKeeping(this.keepingBox.checked);
      this.showNoneKept();
    });
    this.bringBackHint = element('p', { id: 'bring-back-hint', parent: kept });
    this.noneKept = element('p', { id: 'none-kept', parent: kept });
    this.keptList = element('ol', { id: 'kept-list', parent: kept });
    document.body.append(panel);
  }

  // What the engine shows in the panel (through engine-imports.js).

  showPanel(texts) {
    this.texts = texts;
    this.toggle.textContent = texts.panelToggle;
    this.copyButtons.forEach((button, side) => {
      button.textContent = `${texts.copyChampion} (${kSides[side]})`;
    });
    this.shareBattle.textContent = texts.shareBattle;
    this.shareBackButton.textContent = texts.shareBattle;
    this.challengeWinner.textContent = texts.challenge;
    this.shareRun.textContent = texts.shareRun;
    this.linkLabel.textContent = texts.replayLink;
    this.keptCaption.textContent = texts.keptCaption;
    this.keepingText.textContent = texts.keepWinners;
    this.keepingBox.checked = this.storage.keepingOn();
    this.bringBackHint.textContent = texts.bringBack;
    this.showNoneKept();
  }

  showKept(entries) {
    const when = new Intl.DateTimeFormat(document.documentElement.lang, { dateStyle: 'medium', timeStyle: 'short' });
    this.keptList.replaceChildren(...entries.map(({ label, wonAtMs }, index) => {
      const item = element('li', { className: 'kept-entry' });
      element('span', { className: 'kept-label', text: label.replace('%3', when.format(new Date(wonAtMs))), parent: item });
      kSides.forEach((side, sideIndex) => {
        const button = element('button', { className: `bring-back bring-back-${sideIndex}`, text: side, parent: item, attributes: { type: 'button' } });
        button.addEventListener('click', () => this.queue.push(bringBackInput(sideIndex, index)));
      });
      const challenge = element('button', { className: 'challenge-kept', text: this.texts.challenge, parent: item, attributes: { type: 'button' } });
      challenge.addEventListener('click', () => this.queue.push(challengeInput(index)));
      return item;
    }));
    this.kept = entries;
    this.noneKept.hidden = entries.length > 0;
    this.showBringBack();
  }

  showWinner(side, code) {
    this.winner = { side, code };
    this.copyButtons.forEach((button, index) => {
      button.disabled = index !== side;
    });
    this.challengeWinner.disabled = false;
  }

  showChallenge(code, link) {
    this.showCode(this.texts.challenge, code, link);
    this.copy(link, this.texts.challengeCopied);
  }

  // A challenge's battle just fought: sending it back stands first, and the
  // panel unfolds where it lies over the game. An empty text takes it away.
  showShareBack(text) {
    this.shareBackText.textContent = text;
    this.shareBack.hidden = text === '';
  }

  showShared(code) {
    const link = `${location.origin}${location.pathname}?replay=${code}`;
    this.showCode(this.texts.replay, code, link);
    this.copy(link, this.texts.linkCopied);
  }

  showNote(text) {
    this.note.textContent = text;
  }

  // Said where no champion is kept: none yet, or keeping is off.
  showNoneKept() {
    if (this.texts) this.noneKept.textContent = this.storage.keepingOn() ? this.texts.noneKept : this.texts.keepingOff;
  }

  // 0 the player's own game, 1 a replay playing or paused, 2 a replay ended.
  showReplay(shown) {
    this.playing.hidden = shown !== 0;
    this.replayState.hidden = shown === 0;
    this.replayState.textContent = shown === 2 ? this.texts.replayEnded : this.texts.replayShowing;
  }

  // The panel's own doings.

  // Copies text, and says so; where the clipboard cannot be written, the text
  // stands selectable in the panel with a note to copy it by hand.
  // caption: the text's caption there, when it is not shown already.
  copy(text, said, caption) {
    this.showNote('');
    if (caption) this.showCode(caption, text, null);
    navigator.clipboard.writeText(text).then(
      () => this.showNote(said),
      () => this.showNote(this.texts.copyByHand),
    );
  }

  showCode(caption, code, link) {
    this.shared.hidden = false;
    this.codeLabel.textContent = caption;
    this.codeField.value = code;
    this.linkLabel.hidden = link === null;
    this.linkField.hidden = link === null;
    this.linkField.value = link ?? '';
  }

  // Bringing back is for the open dialog's open columns only.
  showBringBack() {
    const open = this.dialog.open;
    this.bringBackHint.hidden = !open || this.kept.length === 0;
    for (const button of this.keptList.querySelectorAll('.bring-back')) {
      const side = button.classList.contains('bring-back-1') ? 1 : 0;
      button.hidden = !open;
      button.disabled = this.digitBoxes[side][0].disabled;
    }
  }

  followDialog() {
    if (this.texts === null) return;
    const host = this.dialog.open ? this.dialog : document.body;
    if (this.panel.parentElement !== host) {
      if (this.panel.matches(':popover-open')) this.panel.hidePopover();
      host.append(this.panel);
      // The dialog opening or closing is what the player looks at: a panel over it
      // folds, but where a challenge's battle is to be sent back. Once the dialog
      // has closed, the next battle begins: there is none to send back.
      if (!this.dialog.open) this.showShareBack('');
      this.unfolded = !this.shareBack.hidden;
      this.toggle.setAttribute('aria-expanded', String(this.unfolded));
    }
    if (!this.panel.matches(':popover-open')) this.panel.showPopover();
    this.panel.classList.toggle('with-dialog', this.dialog.open);
    this.showBringBack();
    this.place();
  }

  // After the page has fitted its windows to the screen.
  screenChanged() {
    this.place();
  }

  place() {
    if (this.texts !== null) {
      placePanel(this.panel, this.dialog.open ? [this.mainWindow, this.dialog] : [this.mainWindow], { unfolded: this.unfolded });
    }
  }

  // Whether an element lies in the panel: its keys are not the main window's.
  holds(element) {
    return element instanceof Node && this.panel.contains(element);
  }
}
