// The page's pictures: the sheets the engine draws from, decoded to RGBA bytes,
// and the canvases that show the pictures it draws.

// The picture's pixels, exactly as stored: no colour management on the way.
export async function loadPicture(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bitmap = await createImageBitmap(await response.blob(), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height);
  return { width: pixels.width, height: pixels.height, data: pixels.data };
}

// A picture control: shows the last picture the engine handed it, see-through
// already applied, when the browser next paints (nextFrame).
export class PictureView {
  constructor(canvas, nextFrame) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.nextFrame = nextFrame;
    this.image = null;
  }

  set(bytes, width, height) {
    if (this.image === null || this.image.width !== width || this.image.height !== height) {
      this.image = new ImageData(width, height);
      this.canvas.width = width;
      this.canvas.height = height;
    }
    this.image.data.set(bytes);
    this.nextFrame.picture(this);
  }

  show() {
    this.context.putImageData(this.image, 0, 0);
    if (this.canvas.hidden) this.canvas.hidden = false;
  }
}
