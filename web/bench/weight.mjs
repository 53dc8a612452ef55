// What the page weighs, part by part, as a browser fetches it compressed with
// gzip (pictures as they are): the engine (valdrim.wasm and its loader
// valdrim.mjs), the page's own scripts, the style sheets and the script written
// into index.html, the rest of index.html, the pictures and icons, the
// manifest. For the built site and, when VALDRIM_BASELINE_SITE names another
// built site, that one too, side by side.
//
//   node web/bench/weight.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { siteDir } from '../test/browser.mjs';

const gzipped = (bytes) => Math.min(bytes.length, gzipSync(bytes, { level: 9 }).length);

function partOf(name) {
  if (name.endsWith('.wasm') || name === 'valdrim.mjs') return 'engine';
  if (extname(name) === '.png') return 'pictures';
  if (extname(name) === '.js') return 'scripts';
  if (name.endsWith('.webmanifest')) return 'manifest';
  return 'other';
}

// The sizes of one built site's parts, in bytes.
function weigh(dir) {
  const parts = { engine: 0, scripts: 0, styles: 0, 'index.html': 0, pictures: 0, manifest: 0, other: 0 };
  const files = readdirSync(dir, { recursive: true }).filter((name) => !name.endsWith('.gz') && extname(name) !== '');
  for (const name of files) {
    const content = readFileSync(join(dir, name));
    const base = name.split('/').pop();
    if (base === 'index.html') {
      // The style sheets and first-paint.js are written into it.
      const text = content.toString();
      const inline = [...text.matchAll(/<(style|script)[^>]*>([\s\S]*?)<\/\1>/g)].filter((match) => match[1] === 'style' || !/application\/json/.test(match[0]));
      const styles = inline.map((match) => match[2]).join('\n');
      parts.styles += gzipped(Buffer.from(styles));
      parts['index.html'] += gzipped(content) - gzipped(Buffer.from(styles));
    } else {
      parts[partOf(base)] += gzipped(content);
    }
  }
  parts.total = Object.values(parts).reduce((sum, bytes) => sum + bytes, 0);
  return parts;
}

const sites = [['built', siteDir], ...(process.env.VALDRIM_BASELINE_SITE ? [['baseline', process.env.VALDRIM_BASELINE_SITE]] : [])];
const weights = sites.map(([name, dir]) => [name, weigh(dir)]);
console.log(`part         ${weights.map(([name]) => name.padStart(10)).join(' ')}   (bytes with gzip; styles: the style sheets and the script written into index.html)`);
for (const part of Object.keys(weights[0][1])) {
  console.log(`${part.padEnd(12)} ${weights.map(([, parts]) => String(parts[part]).padStart(10)).join(' ')}`);
}
