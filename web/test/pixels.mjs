// Whether every picture of the main window is drawn in whole device pixels:
// each picture pixel one uniform square of device pixels, starting on one, and
// the window's frame whole device pixels wide with no blended edge.
import assert from 'node:assert/strict';

// The pictures that show, each with its size in picture pixels and its place
// in device pixels: the strip, the fighters and the bars (as much of a bar as
// its picture covers). A picture the phone layout's arena shows in part is
// taken as far as the arena shows it, in whole picture pixels.
async function shownPictures(page, scale) {
  return page.evaluate((deviceScale) => {
    const pictures = [];
    const add = (element, columns, rows, share = 1) => {
      const rect = element.getBoundingClientRect();
      const pixel = (rect.width * share) / columns;
      const view = element.closest('.arena')?.getBoundingClientRect() ?? { left: -Infinity, right: Infinity };
      const hidden = Math.max(0, Math.round((view.left - rect.left) / pixel));
      const shown = Math.min(columns - hidden, Math.floor((view.right - rect.left) / pixel + 1e-6) - hidden);
      if (shown <= 0) return;
      pictures.push({
        id: element.id,
        columns: shown,
        rows,
        device: { x: (rect.left + hidden * pixel) * deviceScale, y: rect.top * deviceScale, width: shown * pixel * deviceScale, height: rect.height * deviceScale },
      });
    };
    for (const canvas of document.querySelectorAll('#main-window canvas')) {
      if (!canvas.hidden) add(canvas, canvas.width, canvas.height);
    }
    for (const bar of document.querySelectorAll('#main-window .bar')) {
      const width = Number.parseFloat(bar.style.width);
      if (width > 0) add(bar, Math.min(width, 150), 12, Math.min(width, 150) / width);
    }
    return pictures;
  }, scale);
}

// Looks at regions of a screenshot in the page's own canvas: for each region
// { x, y, width, height, block }, where a device pixel differs from the top-left
// pixel of its block, the first few of them and how many.
export async function unevenBlocks(page, png, regions) {
  return page.evaluate(async ({ data, wanted }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return wanted.map(({ x, y, width, height, block }) => {
      const pixels = context.getImageData(x, y, width, height).data;
      const at = [];
      for (let row = 0; row < height; ++row) {
        for (let column = 0; column < width; ++column) {
          const corner = ((row - (row % block)) * width + (column - (column % block))) * 4;
          const here = (row * width + column) * 4;
          if (pixels[here] !== pixels[corner] || pixels[here + 1] !== pixels[corner + 1] || pixels[here + 2] !== pixels[corner + 2]) at.push([column, row]);
        }
      }
      return { count: at.length, first: at.slice(0, 3) };
    });
  }, { data: png.toString('base64'), wanted: regions });
}

// The device pixels across the frame, from two outside it to two inside: at the
// middle of the window's left edge and of its top edge.
async function acrossFrame(page, png, scale) {
  const rect = await page.locator('#main-window').evaluate((main) => main.getBoundingClientRect().toJSON());
  return page.evaluate(async ({ data, left, top, width, height, reach }) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const colours = (x, y, across, down) => {
      const line = [];
      for (let step = -2; step < reach; ++step) {
        const [px, py] = [x + across * step, y + down * step];
        if (px < 0 || py < 0) continue;
        const [r, g, b] = context.getImageData(px, py, 1, 1).data;
        line.push(`${r},${g},${b}`);
      }
      return line;
    };
    return {
      left: colours(left, Math.round(top + height / 2), 1, 0),
      top: colours(Math.round(left + width / 2), top, 0, 1),
    };
  }, { data: png.toString('base64'), left: Math.round(rect.x * scale), top: Math.round(rect.y * scale), width: Math.round(rect.width * scale), height: Math.round(rect.height * scale), reach: 8 });
}

// Every shown picture starts on a device pixel, is a whole number of device
// pixels a picture pixel, each one colour; the frame is `frame` device pixels
// of black between unblended colours. Texts are see-through for the look.
// Returns the device pixels a picture pixel of the strip and of the bars.
export async function assertWholePictures(page, scale) {
  const pictures = await shownPictures(page, scale);
  assert.ok(pictures.some((picture) => picture.id === 'strip'), 'the strip shows');
  assert.equal(pictures.filter((picture) => picture.id.startsWith('fighter')).length, 2, 'both fighters show');
  assert.ok(pictures.some((picture) => picture.id.startsWith('bar')), 'the bars show');
  const regions = pictures.map(({ id, columns, rows, device }) => {
    for (const [name, value] of Object.entries(device)) {
      // Layout keeps lengths in 64ths of a CSS pixel, and painting rounds them
      // to device pixels: a quarter pixel off is still on its pixel.
      assert.ok(Math.abs(value - Math.round(value)) < 0.25, `${id}: ${name} at ${value} device pixels`);
    }
    const block = Math.round(device.width) / columns;
    assert.ok(Number.isInteger(block) && block >= 1, `${id}: a picture pixel is ${block} device pixels wide`);
    assert.equal(Math.round(device.height), rows * block, `${id}: as tall as wide`);
    return { id, x: Math.round(device.x), y: Math.round(device.y), width: Math.round(device.width), height: Math.round(device.height), block };
  });
  const see = await page.addStyleTag({ content: '#main-window, #main-window * { color: transparent !important; caret-color: transparent !important; }' });
  const png = await page.screenshot();
  await see.evaluate((style) => style.remove());
  const uneven = await unevenBlocks(page, png, regions);
  regions.forEach(({ id }, at) => assert.equal(uneven[at].count, 0, `${id}: uneven blocks at device scale ${scale}, first at ${JSON.stringify(uneven[at].first)}`));

  // The frame: black, as wide as the page says, with the page's colour outside
  // and the window's inside, never a colour between.
  const frame = await page.locator('#main-window').evaluate((main) => Number.parseFloat(getComputedStyle(main).paddingLeft) * main.currentCSSZoom);
  const frameDevice = frame * scale;
  assert.ok(Math.abs(frameDevice - Math.round(frameDevice)) < 0.01 && frameDevice >= 1, `the frame is ${frameDevice} device pixels`);
  const lines = await acrossFrame(page, png, scale);
  for (const [edge, line] of Object.entries(lines)) {
    const black = line.filter((colour) => colour === '0,0,0').length;
    assert.equal(black, Math.round(frameDevice), `${edge} edge: ${line.join(' ')}`);
    const firstBlack = line.indexOf('0,0,0');
    // Nothing outside where the window meets the screen's edge.
    assert.ok(new Set(line.slice(0, firstBlack)).size <= 1, `${edge} edge, outside: ${line.join(' ')}`);
    assert.deepEqual(new Set(line.slice(firstBlack + black)).size, 1, `${edge} edge, inside: ${line.join(' ')}`);
  }
  const blockOf = (prefix) => regions.find((region) => region.id.startsWith(prefix)).block;
  return { arena: blockOf('strip'), bars: blockOf('bar') };
}

// Each picture of the main window alone over a flat backdrop, so that nothing
// behind its see-through pixels can hide or fake an uneven block: the strip,
// each fighter, and each bar that shows (as much of it as its picture covers).
// For each one, how many device pixels a picture pixel is and how many device
// pixels differ from the corner of their block; the rounding of the picture's
// edges is the browser's, so the best of the neighbouring placings counts.
export async function picturesAlone(page, scale) {
  const pictures = await shownPictures(page, scale);
  const results = [];
  for (const { id, columns, rows, device } of pictures) {
    const alone = await page.addStyleTag({
      content: `html, body, #main-window, #main-window *:not(#${id}) { background: #808080 !important; box-shadow: none !important; }
        #main-window *:not(#${id}) { visibility: hidden !important; } #${id} { visibility: visible !important; }
        #share-panel, .box { display: none !important; }`,
    });
    const png = await page.screenshot();
    await alone.evaluate((style) => style.remove());
    const width = Math.round(device.width);
    const block = width / columns;
    const [x, y, height] = [device.x, device.y, device.height].map(Math.round);
    const regions = [];
    for (const dy of [0, -1, 1]) for (const dx of [0, -1, 1]) regions.push({ x: x + dx, y: y + dy, width, height, block: Math.max(1, Math.round(block)) });
    const uneven = (await unevenBlocks(page, png, regions)).reduce((a, b) => (b.count < a.count ? b : a));
    results.push({ id, block, tall: Math.round(device.height) / rows, off: Object.values(device).map((value) => Math.abs(value - Math.round(value))).reduce((a, b) => Math.max(a, b)), uneven: uneven.count, first: uneven.first });
  }
  return results;
}
