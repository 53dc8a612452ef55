// Scales an 8-bit palette PNG up by a whole number, each pixel becoming a square
// of that many pixels of its own colour, so the icon art stays exact at any size.
import { deflateSync, inflateSync } from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kIndexedColour = 3;

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function readChunks(png) {
  if (!png.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG file');
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    chunks.push({ type: png.toString('latin1', at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return chunks;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// The rows of palette indices, with the scanline filters undone (one byte a pixel).
function unfilter(raw, width, height) {
  const rows = [];
  let previous = new Uint8Array(width);
  for (let y = 0; y < height; ++y) {
    const start = y * (width + 1);
    const filter = raw[start];
    const row = new Uint8Array(width);
    for (let x = 0; x < width; ++x) {
      const left = x > 0 ? row[x - 1] : 0;
      const up = previous[x];
      const upLeft = x > 0 ? previous[x - 1] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`unknown PNG filter ${filter}`);
      row[x] = (raw[start + 1 + x] + predictor) & 0xff;
    }
    rows.push(row);
    previous = row;
  }
  return rows;
}

export function scalePng(png, factor) {
  const chunks = readChunks(png);
  const header = chunks.find((c) => c.type === 'IHDR').data;
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  if (header[8] !== 8 || header[9] !== kIndexedColour || header[12] !== 0) {
    throw new Error('only 8-bit palette PNG files without interlacing are scaled');
  }
  const raw = inflateSync(Buffer.concat(chunks.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  const rows = unfilter(raw, width, height);

  const scaledWidth = width * factor;
  const scaled = Buffer.alloc((scaledWidth + 1) * height * factor);
  let at = 0;
  for (const row of rows) {
    const line = Buffer.alloc(scaledWidth + 1);
    for (let x = 0; x < scaledWidth; ++x) line[1 + x] = row[Math.floor(x / factor)];
    for (let copy = 0; copy < factor; ++copy) at += line.copy(scaled, at);
  }

  const newHeader = Buffer.from(header);
  newHeader.writeUInt32BE(scaledWidth, 0);
  newHeader.writeUInt32BE(height * factor, 4);
  const palette = chunks.filter((c) => c.type === 'PLTE' || c.type === 'tRNS').map((c) => chunk(c.type, c.data));
  return Buffer.concat([kSignature, chunk('IHDR', newHeader), ...palette,
    chunk('IDAT', deflateSync(scaled, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
