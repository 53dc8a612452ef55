// The league view: a full-screen dialog where the player enters fighters, one a
// line, runs a league among them and watches any of its battles. The engine
// reads the entries and plays the league (web/LeaguePanel.h), a slice of
// battles for each ask, so that the page's ticks go on between slices; this
// side only asks and shows. It opens from its button in the share panel or
// from the address: #league, or #league=CODE, which runs that league again.
import { element } from './element.js';
import { Input } from './input.js';

const kDefaultMeetings = 10;

export class LeagueView {
  // queue: the page's input queue; panel: the share panel, where the view's button goes.
  constructor({ queue, panel }) {
    this.queue = queue;
    this.panel = panel;
    this.texts = null;
    this.dialog = null;
    this.running = false;
    // The standings' rows as the engine hands them, first place first.
    this.rows = [];
    // What the engine shows in the view (through engine-imports.js as page.league).
    this.imports = {
      showTexts: (texts) => this.showTexts(texts),
      showRefused: (text) => this.showRefused(text),
      showProgress: (done, count) => this.showProgress(done, count),
      addStanding: (entry, wins, losses, share, rating) => this.rows.push({ entry, wins, losses, share, rating }),
      showStandings: (result) => this.showStandings(result),
      showQuestion: (question) => this.showQuestion(question),
      askLater: (text) => setTimeout(() => this.queue.pushPaste(Input.League, text), 100),
    };
    addEventListener('hashchange', () => this.followAddress());
  }

  ask(...lines) {
    this.queue.pushPaste(Input.League, lines.join('\n'));
  }

  showTexts(texts) {
    this.texts = texts;
    const open = element('button', { id: 'league-open', text: texts.open, attributes: { type: 'button' } });
    open.addEventListener('click', () => this.open());
    (this.panel.querySelector('#kept') ?? this.panel).append(open);
    this.followAddress();
  }

  // #league opens the view; #league=CODE fills it with that league and runs it.
  followAddress() {
    const match = /^#league(?:=(.*))?$/.exec(location.hash);
    if (!match || this.texts === null) return;
    this.open();
    if (match[1]) this.ask('read', decodeURIComponent(match[1]));
  }

  build() {
    const t = this.texts;
    const link = element('link', { attributes: { rel: 'stylesheet', href: new URL('league.css', import.meta.url) } });
    document.head.append(link);
    const dialog = element('dialog', { id: 'league', attributes: { 'aria-labelledby': 'league-title' } });
    const bar = element('div', { className: 'league-bar', parent: dialog });
    element('h2', { id: 'league-title', text: t.title, parent: bar });
    const close = element('button', { id: 'league-close', text: t.close, parent: bar, attributes: { type: 'button' } });
    close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => {
      this.running = false;
    });

    element('label', { text: t.entries, parent: dialog, attributes: { for: 'league-entries' } });
    this.entries = element('textarea', { id: 'league-entries', parent: dialog, attributes: { rows: '6', spellcheck: 'false', autocomplete: 'off' } });
    const settings = element('div', { className: 'league-settings', parent: dialog });
    const addKept = element('button', { id: 'league-add-kept', text: t.addKept, parent: settings, attributes: { type: 'button' } });
    addKept.addEventListener('click', () => this.ask('kept'));
    this.meetings = this.field(settings, 'league-meetings', t.meetings, String(kDefaultMeetings));
    this.seed = this.field(settings, 'league-seed', t.seed, String(Math.floor(Math.random() * 2 ** 32)));
    this.run = element('button', { id: 'league-run', text: t.run, parent: settings, attributes: { type: 'button' } });
    this.run.addEventListener('click', () => this.start());
    this.progress = element('progress', { id: 'league-progress', parent: dialog });
    this.progress.hidden = true;
    this.refused = element('p', { id: 'league-refused', parent: dialog, attributes: { role: 'alert' } });

    this.result = element('div', { id: 'league-result', parent: dialog });
    this.result.hidden = true;
    this.standings = element('table', { id: 'league-standings', parent: this.result });
    const head = element('tr', { parent: element('thead', { parent: this.standings }) });
    for (const name of ['rank', 'name', 'wins', 'losses', 'share', 'rating']) element('th', { text: t[name], className: `league-${name}`, parent: head });
    this.standingsBody = element('tbody', { parent: this.standings });
    element('p', { text: t.watchHint, className: 'league-hint', parent: this.result });
    element('h3', { text: t.headToHead, parent: this.result });
    this.headToHead = element('table', { id: 'league-head-to-head', parent: element('div', { className: 'league-scroll', parent: this.result }) });
    element('label', { text: t.link, parent: this.result, attributes: { for: 'league-link' } });
    this.link = element('input', { id: 'league-link', parent: this.result, attributes: { readonly: '', type: 'text' } });
    document.body.append(dialog);
    this.dialog = dialog;
  }

  field(parent, id, caption, value) {
    const label = element('label', { text: caption, parent });
    return element('input', { id, parent: label, attributes: { type: 'text', inputmode: 'numeric', autocomplete: 'off', value } });
  }

  open() {
    if (this.dialog === null) this.build();
    // The page zooms its windows to the screen; the view stands at the browser's own size.
    this.dialog.style.zoom = String(1 / (parseFloat(getComputedStyle(document.body).zoom) || 1));
    if (!this.dialog.open) this.dialog.showModal();
  }

  // Whether an element lies in the view: its keys are not the main window's.
  holds(target) {
    return this.dialog !== null && target instanceof Node && this.dialog.contains(target);
  }

  start() {
    this.running = true;
    this.result.hidden = true;
    this.refused.textContent = '';
    this.progress.hidden = false;
    this.progress.value = 0;
    this.ask('run', this.meetings.value.trim(), this.seed.value.trim(), this.entries.value);
  }

  showRefused(text) {
    this.running = false;
    this.progress.hidden = true;
    this.result.hidden = true;
    this.refused.textContent = text;
  }

  // The next slice is asked after the page has had its turn: a tick due meanwhile comes first.
  showProgress(done, count) {
    this.progress.max = count;
    this.progress.value = done;
    if (done < count && this.running) setTimeout(() => this.ask('step'), 0);
  }

  showStandings({ code, names, headToHead }) {
    const standings = this.rows;
    this.rows = [];
    if (!this.running) return;
    this.running = false;
    this.progress.hidden = true;
    const percent = new Intl.NumberFormat(document.documentElement.lang, { style: 'percent', minimumFractionDigits: 1, maximumFractionDigits: 1 });
    this.standingsBody.replaceChildren(...standings.map(({ entry, wins, losses, share, rating }, place) => {
      const row = element('tr', { className: 'league-row' });
      for (const text of [place + 1, names[entry], wins, losses, percent.format(share), Math.round(rating)]) element('td', { text: String(text), parent: row });
      row.addEventListener('click', () => this.watch(entry, -1));
      return row;
    }));
    const top = element('tr');
    element('th', { parent: top });
    names.forEach((name, column) => element('th', { text: String(column + 1), parent: top, attributes: { title: name } }));
    this.headToHead.replaceChildren(top, ...headToHead.map((wins, row) => {
      const line = element('tr');
      element('th', { text: `${row + 1} ${names[row]}`, parent: line });
      wins.forEach((count, column) => {
        const cell = element('td', { text: row === column ? '-' : String(count), parent: line });
        if (row !== column) {
          cell.className = 'league-cell';
          cell.addEventListener('click', () => this.watch(row, column));
        }
      });
      return line;
    }));
    this.link.value = `${location.origin}${location.pathname}#league=${code}`;
    this.result.hidden = false;
  }

  // A league read from a link: its entries in the box, and run at once.
  showQuestion({ entries, meetings, seed, kept }) {
    if (kept !== undefined) {
      const before = this.entries.value.replace(/\n*$/, '');
      this.entries.value = `${before}${before ? '\n' : ''}${kept}`;
      if (!kept) this.refused.textContent = this.texts.noneKept;
      return;
    }
    this.entries.value = entries;
    this.meetings.value = String(meetings);
    this.seed.value = seed;
    this.start();
  }

  // The battle plays as a replay in the main window, which the view gives way to.
  watch(entry, other) {
    this.dialog.close();
    this.ask('watch', entry, other);
  }
}
