// What the engine (valdrim.mjs) is handed as `page`: every function its C++ side
// calls through EM_JS, as Module.page.name() (web/Page.cpp, in the order of
// web/Page.h), Module.page.share.name() (web/SharePage.cpp, in the order of
// web/SharePage.h) and Module.page.odds.name() (web/OddsPage.cpp), each under the C++ call it carries out. A new call is one
// EM_JS there and one entry here. Nothing here calls the engine: what the
// player does is queued, and the engine takes it when it waits or processes
// messages.
import { Input } from './input.js';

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

// queue: the input queue; timer: the action timer; sheets: a promise of the
// pictures the engine draws from, in the order of page::Sheet; mainWindow,
// dialog, boxes, share: the page's windows; odds: the odds in the panel
// (odds.js), told of every change to the dialog's columns; fitted(): lays them out anew;
// failed(): whether the game has stopped, its failure told, so that nothing of
// it opens any more.
export function engineImports({ queue, timer, sheets, mainWindow: main, dialog, boxes, share, odds, fitted, failed }) {
  const { nextFrame } = main;
  let decoded = null;
  return {
    // Read by page::ScriptedClock(), page::ScriptedClockStep() and page::Recording().
    script: readScript(location.search),
    // The lines of page::RecordLine(line).
    recorded: [],
    // Awaited by page::LoadSheet(sheet) before it reads one.
    sheetsDecoded: sheets.then((pictures) => {
      decoded = pictures;
    }),

    // page::WaitInput(): suspends the engine until input is queued; wake(code) resumes it.
    waitInput: (wake) => queue.wait(wake),
    // page::Yield(): suspends the engine for one turn of the event loop, in which
    // the browser paints and delivers the player's input; wake() resumes it.
    yieldToPage(wake) {
      yielding.push(wake);
      yieldChannel.port2.postMessage(null);
    },
    // page::TakeInput(): never suspends; 0 for none.
    takeInput: () => queue.take(),
    // page::WaitInput() and page::TakeInput(), for a paste: its text.
    takePastedText: () => queue.takePastedText(),
    // page::RecordLine(line), when the address asks ?record.
    recordLine(line) {
      this.recorded.push(line);
    },
    // page::ShowBox(text, caption, yesNo): the answer comes back as input.
    showBox(text, caption, yesNo) {
      if (!failed()) boxes.show(text, caption, yesNo);
    },
    // page::SetLanguage(tag)
    setLanguage(tag) {
      document.documentElement.lang = tag;
    },
    // page::LoadSheet(sheet), once sheetsDecoded has settled: one picture as RGBA bytes.
    sheet: (which) => decoded[which],
    // page::ShowStrip(shown)
    showStrip: (bytes, width, height) => main.strip.set(bytes, width, height),
    // page::ShowFighter(side, shown)
    showFighter: (side, bytes) => main.fighters[side].set(bytes, main.fighterSize.width, main.fighterSize.height),
    // page::ShowMainWindow(captions, speedLabel, start), once.
    showMainWindow(captions, speedLabel, start) {
      if (failed()) return;
      for (const labels of main.captions) {
        labels.forEach((label, row) => {
          label.textContent = captions[row];
        });
      }
      main.speedLabel.textContent = speedLabel;
      main.start.textContent = start;
      main.window.hidden = false;
      // The phone layout's columns follow the captions, now in the chosen language.
      fitted();
      main.start.focus();
    },
    // page::SetTimerOn(on)
    setTimerOn(on) {
      timer.setOn(on);
      // A tick that is due but not yet taken goes with the timer.
      if (!on) queue.remove(Input.Tick);
    },
    // page::SetFighterLeft(side, x)
    setFighterLeft: (side, x) => nextFrame.pixels(main.fighters[side].canvas, 'left', x),
    // page::SetStatus(text)
    setStatus(text) {
      nextFrame.text(main.status, text);
      main.announcer.say(text);
    },
    // page::SetValueLabel(side, row, text)
    setValueLabel: (side, row, text) => nextFrame.text(main.values[side][row], text),
    // page::SetBarWidth(side, row, width), never below 0.
    setBarWidth: (side, row, width) => nextFrame.pixels(main.bars[side][row], 'width', width),
    // page::SetStartCaption(text)
    setStartCaption(text) {
      main.start.textContent = text;
    },
    // page::CreateDialog(ok, random), once.
    createDialog(ok, random) {
      dialog.ok.textContent = ok;
      dialog.random.textContent = random;
    },
    // page::ShowDialog(): the engine then runs a nested loop until it closes.
    showDialog() {
      if (failed()) return;
      dialog.dialog.showModal();
      dialog.ok.focus();
      odds.dialogChanged();
    },
    // page::HideDialog()
    hideDialog() {
      dialog.dialog.close();
      odds.dialogChanged();
    },
    // page::SetDigitBox(side, row, text)
    setDigitBox(side, row, text) {
      dialog.boxes[side][row].value = text;
      odds.columnChanged();
    },
    // page::EnableDigitBox(side, row, enabled): the winner's column is greyed.
    enableDigitBox(side, row, enabled) {
      dialog.boxes[side][row].disabled = !enabled;
      odds.columnChanged();
    },
    // page::DigitBoxText(side, row)
    digitBoxText: (side, row) => dialog.boxes[side][row].value,

    share: {
      // page::ShowSharePanel(textsJson), once.
      showPanel(texts) {
        share.showPanel(texts);
        odds.showTexts(texts);
        if (!failed()) share.followDialog();
      },
      // page::StoredChampions(): the text, null for none.
      storedChampions: () => share.storage.champions(),
      // page::StoreChampions(text)
      storeChampions: (text) => share.storage.storeChampions(text),
      // page::SetChampionsAside(key)
      setChampionsAside: (key) => share.storage.setAside(key),
      // page::KeepingOn()
      keepingOn: () => share.storage.keepingOn(),
      // page::ShowKept(entriesJson)
      showKept: (entries) => share.showKept(entries),
      // page::ShowWinner(side, code)
      showWinner: (side, code) => share.showWinner(side, code),
      // page::ShowShared(code)
      showShared: (code) => share.showShared(code),
      // page::ShowShareNote(text)
      showNote: (text) => share.showNote(text),
      // page::ShowChallenge(code, link)
      showChallenge: (code, link) => share.showChallenge(code, link),
      // page::ShowShareBack(text)
      showShareBack: (text) => share.showShareBack(text),
      // page::PageBase()
      pageBase: () => `${location.origin}${location.pathname}`,
      // page::ChallengeAsked(): the address's fragment where it holds a challenge, empty for none.
      challengeAsked: () => (location.hash.includes('challenge=') ? location.hash : ''),
      // page::ReplayAsked(): the code of ?replay=, empty for none.
      replayAsked: () => new URLSearchParams(location.search).get('replay') ?? '',
      // page::ShowReplay(shown): 0 the player's own game, 1 a replay playing or paused, 2 one ended.
      showReplay(shown) {
        share.showReplay(shown);
        main.showTitleNote([null, share.texts.replayShowing, share.texts.replayTitleEnded][shown]);
      },
    },

    odds: {
      // page::AskOdds(one, two)
      ask: (sides) => odds.ask(sides),
      // page::ShowOddsNote(text)
      note: (text) => odds.note(text),
    },
  };
}
