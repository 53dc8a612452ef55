// What a player's eye and finger meet on a screen, measured in the page: the
// area a tap lands on a control, and the sizes of the main window's texts and
// controls. Shared by the phone tests and the phone benchmark.

// The area where a tap lands on the control, found by hit-testing every CSS
// pixel within `reach` around it: its width and height, and the side of the
// largest square that lies wholly inside it.
export async function tapArea(page, selector, reach) {
  return page.evaluate(({ wanted, around }) => {
    const control = document.querySelector(wanted);
    const rect = control.getBoundingClientRect();
    const x0 = Math.floor(rect.left - around);
    const y0 = Math.floor(rect.top - around);
    const columns = Math.ceil(rect.right + around) - x0;
    const rows = Math.ceil(rect.bottom + around) - y0;
    let left = Infinity;
    let right = -Infinity;
    let top = Infinity;
    let bottom = -Infinity;
    let square = 0;
    // The side of the largest square of hits ending at each pixel of the row above.
    let above = new Array(columns + 1).fill(0);
    for (let row = 0; row < rows; ++row) {
      const sides = new Array(columns + 1).fill(0);
      for (let column = 0; column < columns; ++column) {
        const x = x0 + column;
        const y = y0 + row;
        const hit = document.elementFromPoint(x + 0.5, y + 0.5);
        if (hit !== control && !control.contains(hit)) continue;
        left = Math.min(left, x);
        right = Math.max(right, x + 1);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + 1);
        sides[column + 1] = 1 + Math.min(sides[column], above[column], above[column + 1]);
        square = Math.max(square, sides[column + 1]);
      }
      above = sides;
    }
    return { width: right - left, height: bottom - top, square };
  }, { wanted: selector, around: reach });
}

// The main window's texts and controls as they are drawn, in CSS pixels: the
// smallest text that shows (the font size times every zoom on the way), the
// share of the viewport the window covers, and the drawn size of each control.
export async function mainWindowSizes(page, controls) {
  return page.evaluate((wanted) => {
    const main = document.getElementById('main-window');
    const shows = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    let smallestText = Infinity;
    let smallestAt = null;
    for (const element of main.querySelectorAll('*')) {
      const text = element.matches('input') ? element.value : [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join('');
      if (!/\S/.test(text) || !shows(element)) continue;
      const size = Number.parseFloat(getComputedStyle(element).fontSize) * element.currentCSSZoom;
      if (size < smallestText) {
        smallestText = size;
        smallestAt = element.id || element.className;
      }
    }
    const rect = main.getBoundingClientRect();
    const covered = Math.max(0, Math.min(rect.right, innerWidth) - Math.max(rect.left, 0)) * Math.max(0, Math.min(rect.bottom, innerHeight) - Math.max(rect.top, 0));
    const drawn = Object.fromEntries(wanted.map((selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return [selector, { width: box.width, height: box.height }];
    }));
    return { smallestText, smallestAt, share: covered / (innerWidth * innerHeight), drawn };
  }, controls);
}
