// What the page's first paint needs: the data the build wrote into the page
// from the engine's own tables (the place of every control, the first question
// of a start), the zoom of the windows and boxes to the screen, and the message
// box. A classic script that the build writes into index.html itself, after the
// first question: it zooms the windows at once, while the page is still being
// read, so the question is painted at the size it keeps without waiting for a
// file. A classic script exports nothing and runs before every module, so what
// the modules need of it is handed over once, as `window.firstPaint`: page.js
// takes it, removes it and passes each part to the module that needs it.
'use strict';

window.firstPaint = (() => {
  // The largest zoom, in CSS pixels a window pixel, a big monitor gets.
  const kMostZoom = 4;
  // The window's text, in its own pixels, and the least a player reads with
  // ease on a phone, in CSS pixels.
  const kWindowText = 12;
  const kLeastText = 14;

  const pageData = JSON.parse(document.getElementById('page-data').textContent);

  const places = new Map(pageData.places.map(([id, left, top, width, height]) => [id, { left, top, width, height }]));

  // Where the layout table places the control of this id, in its window's pixels.
  function placeOf(id) {
    const place = places.get(id);
    if (!place) throw new Error(`no place for ${id}`);
    return place;
  }

  function pageVariable(name) {
    return Number.parseFloat(getComputedStyle(document.documentElement).getPropertyValue(name));
  }

  // The window's size. Reading it lays the page out, which is all but free
  // with the body out of the layout for that moment: the first real layout
  // then comes with the zoom set, and shapes the texts once. The focus, which
  // the browser takes from a control that is out of the layout, goes back.
  function viewportSize() {
    const body = document.body.style;
    const display = body.display;
    const focused = document.activeElement;
    body.display = 'none';
    const size = { width: innerWidth, height: innerHeight };
    body.display = display;
    if (focused !== null && document.activeElement !== focused) focused.focus({ preventScroll: true });
    return size;
  }

  // The largest zoom at which a window of this outer size, with a margin around
  // it, fits the viewport: a whole number of device pixels a window pixel,
  // at least one.
  function deviceZoom(width, height, viewport, scale, margin) {
    const fits = Math.min(viewport.width / (width + margin), viewport.height / (height + margin), kMostZoom);
    return Math.max(1, Math.floor(fits * scale + 1e-9)) / scale;
  }

  // A window's outer size from its client area's: the title bar and the frame.
  function outerSize(client) {
    const frame = 2 * pageVariable('--frame');
    return { width: client.width + frame, height: client.height + frame + pageVariable('--titlebar-height') };
  }

  // Zooms the main window (through the page), the digit dialog and the message
  // boxes to the viewport, every zoom in whole device pixels a window pixel. On
  // touch screens, and where the window's text would be smaller than
  // kLeastText, the page lays the window out for the screen instead (the class
  // `phone`, phone-layout.js) and zooms nothing but, off touch screens, the
  // dialog; on touch screens the dialog and the message boxes are laid out for
  // fingers at the page's own size, elsewhere message boxes in the phone layout
  // are at least the browser's own size. Returns the zooms and the layout.
  function zoomToScreen(dialog) {
    const root = document.documentElement;
    const touch = matchMedia('(pointer: coarse)').matches;
    root.classList.toggle('touch', touch);
    const viewport = viewportSize();
    const main = outerSize(placeOf('main-client'));
    const zoom = deviceZoom(main.width, main.height, viewport, devicePixelRatio, 2 * pageVariable('--page-margin'));
    const phone = touch || kWindowText * zoom < kLeastText;
    root.classList.toggle('phone', phone);
    const pageZoom = phone ? 1 : zoom;
    document.body.style.zoom = String(pageZoom);
    const dialogZoom = touch ? 1 : zoom;
    dialog.style.zoom = String(dialogZoom / pageZoom);
    root.style.setProperty('--box-zoom', String(touch ? 1 : (phone ? Math.max(1, zoom) : zoom) / pageZoom));
    return { zoom, dialogZoom, touch, phone };
  }

  // Opens a box made from the page's message box template as a modal box with
  // the focus on its first button, keeping the buttons of `answers` ("yes",
  // "no", "ok") only; `name` names its caption and text for screen readers.
  // answered(value) runs once, with the value of the button pressed. Escape
  // answers a box with OK; a Yes or No question needs its answer.
  function openBox(box, { name, answers }, answered) {
    const title = box.querySelector('.titlebar');
    const message = box.querySelector('.message');
    title.id = `${name}-caption`;
    message.id = `${name}-text`;
    box.setAttribute('aria-labelledby', title.id);
    box.setAttribute('aria-describedby', message.id);
    for (const button of box.querySelectorAll('.buttons button')) {
      if (!answers.includes(button.value)) button.remove();
    }
    const answer = (value) => {
      box.close();
      box.remove();
      answered(value);
    };
    box.addEventListener('click', (event) => {
      const button = event.target.closest('.buttons button');
      if (button !== null) answer(button.value);
    });
    box.addEventListener('cancel', (event) => event.preventDefault());
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      if (answers.includes('ok')) answer('ok');
    });
    box.close();
    box.showModal();
    box.querySelector('.buttons button').focus();
  }

  // The first question is a modal box from its first paint, as every box the
  // engine asks: an answer given by tap, click or key before the page's modules
  // or the engine have loaded is the player's answer, kept here until the page
  // takes it.
  function askFirstQuestion() {
    const box = document.getElementById('first-question');
    let answer = null;
    let taker = null;
    if (box === null) return () => {};
    openBox(box, { name: 'first-question', answers: ['yes', 'no'] }, (value) => {
      if (taker) {
        taker(value);
      } else {
        answer = value;
      }
    });
    // take(value) gets the answer, "yes" or "no": at once if given, else when it is.
    return (take) => {
      if (answer === null) {
        taker = take;
      } else {
        take(answer);
      }
    };
  }

  zoomToScreen(document.getElementById('digit-dialog'));
  const takeFirstAnswer = askFirstQuestion();
  return Object.freeze({ pageData, placeOf, pageVariable, zoomToScreen, takeFirstAnswer, openBox });
})();
