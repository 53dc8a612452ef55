// The pixel operations behind the fighter pictures, as the windows do them:
// rectangle copies in a normal and a bitwise-AND mode, mirrored when the source
// runs right to left, and the see-through rule by which a picture is shown.
// A picture is {width, height, data}: data holds RGBA bytes, alpha always 255.

export const CopyMode = Object.freeze({ Normal: 0, And: 1 });

const kCell = 48;
const kGraveCell = 8;
const kOtherSide = [1, 0];

export function newPicture(width, height) {
  const data = new Uint8ClampedArray(width * height * 4);
  data.fill(255);
  return { width, height, data };
}

// A blank 48 x 48 fighter picture, white.
export function newFighterPicture() {
  return newPicture(kCell, kCell);
}

// Copies srcRect of src onto destRect of dest, scaling by nearest pixel when the
// sizes differ. Rectangles are {left, top, right, bottom}, right and bottom just
// outside. A srcRect whose right is left of its left is copied mirrored: the
// first destination column shows source column left - 1. Normal mode replaces
// the pixel; And mode keeps dest AND src in each of red, green and blue. Pixels
// outside either picture are left alone.
export function copyRect(dest, destRect, src, srcRect, mode) {
  const mirrored = srcRect.right < srcRect.left;
  const srcWidth = mirrored ? srcRect.left - srcRect.right : srcRect.right - srcRect.left;
  const srcHeight = srcRect.bottom - srcRect.top;
  const destWidth = destRect.right - destRect.left;
  const destHeight = destRect.bottom - destRect.top;
  if (srcWidth <= 0 || srcHeight <= 0 || destWidth <= 0 || destHeight <= 0) return;

  for (let row = 0; row < destHeight; ++row) {
    const y = destRect.top + row;
    const sy = srcRect.top + Math.trunc((row * srcHeight) / destHeight);
    if (y < 0 || y >= dest.height || sy < 0 || sy >= src.height) continue;
    for (let column = 0; column < destWidth; ++column) {
      const x = destRect.left + column;
      const step = Math.trunc((column * srcWidth) / destWidth);
      const sx = mirrored ? srcRect.left - 1 - step : srcRect.left + step;
      if (x < 0 || x >= dest.width || sx < 0 || sx >= src.width) continue;
      const out = (y * dest.width + x) * 4;
      const from = (sy * src.width + sx) * 4;
      for (let channel = 0; channel < 3; ++channel) {
        dest.data[out + channel] =
          mode === CopyMode.And ? dest.data[out + channel] & src.data[from + channel] : src.data[from + channel];
      }
      dest.data[out + 3] = 255;
    }
  }
}

// The side's fighter of the given class from the fighter sheet; side 1 mirrored,
// so that the two sides face each other.
export function drawFighter(picture, all, side, pose, fighterClass) {
  const top = kCell * fighterClass;
  const source = { left: kCell * (side + pose), top, right: kCell * (kOtherSide[side] + pose), bottom: top + kCell };
  copyRect(picture, { left: 0, top: 0, right: kCell, bottom: kCell }, all, source, CopyMode.Normal);
}

// Effect cell 0 to 7 of the effect sheet ANDed into the picture, never mirrored.
export function overlayEffect(picture, images, cell) {
  const source = { left: 0, top: kCell * cell, right: kCell, bottom: kCell * cell + kCell };
  copyRect(picture, { left: 0, top: 0, right: kCell, bottom: kCell }, images, source, CopyMode.And);
}

// The grave, the last cell of the effect sheet, replaces the picture.
export function drawGrave(picture, images) {
  const top = kCell * kGraveCell;
  copyRect(picture, { left: 0, top: 0, right: kCell, bottom: kCell }, images, { left: 0, top, right: kCell, bottom: top + kCell }, CopyMode.Normal);
}

// The colour of the bottom-left pixel, as [red, green, blue]: every pixel of
// this colour shows what lies behind the picture.
export function seeThroughColour(picture) {
  const at = (picture.height - 1) * picture.width * 4;
  return [picture.data[at], picture.data[at + 1], picture.data[at + 2]];
}

// The picture as shown: a copy in which every pixel of the see-through colour,
// taken now, is fully transparent.
export function withSeeThrough(picture) {
  const [red, green, blue] = seeThroughColour(picture);
  const shown = new Uint8ClampedArray(picture.data);
  for (let at = 0; at < shown.length; at += 4) {
    if (shown[at] === red && shown[at + 1] === green && shown[at + 2] === blue) shown[at + 3] = 0;
  }
  return { width: picture.width, height: picture.height, data: shown };
}
