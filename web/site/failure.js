// Says plainly, in both of the game's languages, why the game cannot go on: the
// browser lacks WebAssembly or refuses it, the engine or a picture did not
// load, or the game stopped on an error. A classic script apart from the
// modules, so that it runs when they fail to load. The modules say what failed
// with the event `valdrim-failure`; once the message stands, it tells them with
// `valdrim-failure-shown`, after which nothing of the game opens.
'use strict';

(() => {
  const kMessages = {
    webassembly: [
      'The game could not start: this browser does not run WebAssembly here, which the game needs. Use a current browser, or allow WebAssembly for this site.',
      '遊戲無法啟動：此瀏覽器在這裡不執行遊戲所需的 WebAssembly。請使用新版瀏覽器，或允許此網站執行 WebAssembly。',
    ],
    engine: [
      'The game could not start: its engine did not load. Check the connection and reload the page.',
      '遊戲無法啟動：遊戲引擎未能載入。請檢查網路連線，然後重新載入網頁。',
    ],
    picture: [
      'The game could not start: its pictures did not load. Check the connection and reload the page.',
      '遊戲無法啟動：遊戲圖片未能載入。請檢查網路連線，然後重新載入網頁。',
    ],
    stopped: [
      'The game stopped because of an error. Reload the page to play again.',
      '遊戲因錯誤而停止。請重新載入網頁再玩一次。',
    ],
  };
  const kReload = 'Reload 重新載入';

  // The first failure is the one that says what went wrong; later ones follow from it.
  let shown = false;

  function show(kind) {
    if (shown) return;
    shown = true;
    for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
    const main = document.getElementById('main-window');
    if (main) main.hidden = true;
    const box = document.createElement('section');
    box.id = 'failure';
    box.setAttribute('role', 'alert');
    kMessages[kind].forEach((text, language) => {
      const paragraph = document.createElement('p');
      paragraph.lang = language === 0 ? 'en' : 'zh-Hant';
      paragraph.textContent = text;
      box.append(paragraph);
    });
    const reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = kReload;
    reload.addEventListener('click', () => location.reload());
    box.append(reload);
    document.body.append(box);
    dispatchEvent(new Event('valdrim-failure-shown'));
  }

  // A refusal by the site's content policy reads like any failed compilation.
  function refusesWebAssembly(reason) {
    return /WebAssembly|wasm/.test(String(reason)) && /Refused|unsafe-eval|CompileError/.test(String(reason));
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    document.addEventListener('DOMContentLoaded', () => show('webassembly'));
    return;
  }

  // The page's modules: a script element that fails to load fires its error at
  // the element, which the window sees only while capturing.
  addEventListener('error', (event) => {
    if (event.target instanceof HTMLScriptElement) show('engine');
  }, true);
  addEventListener('error', (event) => {
    if (!(event.target instanceof Element)) show('stopped');
  });
  addEventListener('unhandledrejection', (event) => show(refusesWebAssembly(event.reason) ? 'webassembly' : 'stopped'));
  addEventListener('valdrim-failure', (event) => show(refusesWebAssembly(event.detail.reason) ? 'webassembly' : event.detail.kind));
})();
