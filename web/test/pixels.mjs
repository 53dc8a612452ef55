// Whether every picture of the main window is drawn in whole device pixels:
// each picture pixel one uniform square of device pixels, starting on one, and
// the window's frame whole device pixels wide with no blended edge.
import assert from 'node:assert/strict';

// The pictures that show, each with its size in picture pixels and its place
// in device pixels: the strip, the fighters and the bars (as much of a bar as
// its picture covers).
async function shownPictures(page, scale) {
  return page.evaluate((deviceScale) => {
    const place = (element, share = 1) => {
      const rect = element.getBoundingClientRect();
      return { x: rect.left * deviceScale, y: rect.top * deviceScale, width: rect.width * share * deviceScale, height: rect.height * deviceScale };
    };
    const pictures = [];
    for (const canvas of document.querySelectorAll('#main-window canvas')) {
      if (!canvas.hidden) pictures.push({ id: canvas.id, columns: canvas.width, rows: canvas.height, device: place(canvas) });
    }
    for (const bar of document.querySelectorAll('#main-window .bar')) {
      const width = Number.parseFloat(bar.style.width);
      if (width > 0) pictures.push({ id: bar.id, columns: Math.min(width, 150), rows: 12, device: place(bar, Math.min(width, 150) / width) });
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
