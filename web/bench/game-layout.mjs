import { openGame } from '../test/browser.mjs';

// The zoom the game picks in this browser, for the floors to match it; on a
// phone, the zoom of its text, and where the phone layout puts what a tick
// changes, for the floor that shows them there.
export async function gameLayout(context, url) {
  const page = await openGame(context, url);
  const layout = await page.evaluate(() => {
    const root = document.documentElement;
    if (!root.classList.contains('phone')) return { zoom: document.body.style.zoom || '1', phone: null };
    const box = (selector) => {
      const { left, top, width, height } = document.querySelector(selector).getBoundingClientRect();
      return { left, top, width, height };
    };
    const length = (name) => Number.parseFloat(getComputedStyle(root).getPropertyValue(name));
    const font = Number.parseFloat(getComputedStyle(root).fontSize);
    const barZoom = Number(getComputedStyle(root).getPropertyValue('--bar-zoom'));
    return {
      // The window's text is 12 of its pixels.
      zoom: String(font / 12),
      phone: {
        font,
        arena: { ...box('.arena'), zoom: Number(getComputedStyle(root).getPropertyValue('--arena-zoom')) },
        status: box('.status-slot'),
        sides: [...document.querySelectorAll('.side-stats')].map((table) => {
          const { left, top } = table.getBoundingClientRect();
          return { left, top };
        }),
        columns: getComputedStyle(document.querySelector('.side-stats')).gridTemplateColumns.split(' ').map(Number.parseFloat),
        gap: length('--phone-gap'),
        row: length('--row-height'),
        bar: { top: length('--bar-top'), height: 12 * barZoom },
      },
    };
  });
  await page.close();
  return layout;
}
