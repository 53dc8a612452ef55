// Makes the folder to put on a web server from the parts of one build:
//   node pack-site.mjs PARTS SITE PAGE-DATA
// PAGE-DATA is the build's valdrim-page-data, run under Node.js: its layout
// table and first question go into index.html, the question also as a message
// box made from the page's own template, so that it is painted at once; its
// title goes into index.html and the web app manifest.
// index.html also gets a modulepreload for each module page.js imports, and
// for each module those import, so that none waits for its importer to load,
// and the style sheet and script its first paint needs written into it
// (marked data-inline), so that its first paint waits for no other file; a
// content security policy in it allows that one script by its hash.
// index.html, the web app manifest and the service worker keep their names;
// every other file goes into a folder named after the build's content, so a
// browser can never pair a file of one build with a file of another. The
// service worker caches exactly this build's files. Files that compress get a
// .gz copy beside them for servers that serve those. The page's own scripts
// lose their whole-line comments on the way: written for the reader of the
// sources, they are most of what a browser would download of them.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { scalePng } from './scale-png.mjs';

// The icons of the manifest, each a whole-number scale of the icon art.
const kIcons = [
  { name: 'icon-192.png', factor: 6 },
  { name: 'icon-512.png', factor: 16 },
];
const kIconArt = 'Icon32.png';
const kRootFiles = ['index.html', 'manifest.webmanifest', 'sw.js.in'];
const kUncompressed = new Set(['.png']);

// A script without the lines that hold nothing but a comment.
function withoutCommentLines(script) {
  return Buffer.from(String(script).replace(/^[ \t]*\/\/.*\n/gm, ''));
}

function buildName(parts) {
  const hash = createHash('sha256');
  for (const [name, content] of [...parts].sort(([a], [b]) => (a < b ? -1 : 1))) {
    hash.update(`${name}\0${content.length}\0`);
    hash.update(content);
  }
  return hash.digest('hex').slice(0, 12);
}

// Points every src, href and style sheet url() of the page that names a file of
// the build into the build's folder.
function intoBuildFolder(text, folder, built) {
  return text
    .replace(/\b(src|href)="([^"/:]+)"/g, (whole, attribute, name) => (built.has(name) ? `${attribute}="${folder}/${name}"` : whole))
    .replace(/url\(([^)"'/:]+)\)/g, (whole, name) => (built.has(name) ? `url(${folder}/${name})` : whole));
}

// What the page shows before its engine has loaded, as the engine's tables say.
function pageData(program) {
  const json = execFileSync(process.execPath, [program], { encoding: 'utf8' }).trim();
  const data = JSON.parse(json);
  if (typeof data.title !== 'string' || !Array.isArray(data.places) || typeof data.speed?.start !== 'number' || typeof data.firstQuestion?.text !== 'string') {
    throw new Error(`${program}: no page data`);
  }
  return { json, data };
}

function escapeHtml(text) {
  return text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
}

// Replaces what must be there exactly once.
function replaceOnce(text, what, by, where) {
  const at = text.indexOf(what);
  if (at < 0 || text.indexOf(what, at + what.length) >= 0) throw new Error(`${where}: not one ${what}`);
  return text.slice(0, at) + by + text.slice(at + what.length);
}

// The first question as the page's message box template makes it, open: its
// texts filled in, Yes and No its buttons.
function firstQuestionBox(html, { text, caption }) {
  const template = /<template id="message-box">([\s\S]*?)<\/template>/.exec(html);
  if (!template) throw new Error('index.html: no message box template');
  let box = replaceOnce(template[1], '<dialog class="box"', '<dialog class="box" id="first-question" open', 'message box');
  box = replaceOnce(box, '<h2 class="titlebar"></h2>', `<h2 class="titlebar">${escapeHtml(caption)}</h2>`, 'message box');
  box = replaceOnce(box, '<p class="message"></p>', `<p class="message">${escapeHtml(text.replaceAll('\r\n', '\n'))}</p>`, 'message box');
  return replaceOnce(box, '<button type="button" value="ok">OK</button>', '', 'message box');
}

// The files index.html marks to be written into it: style sheets and classic scripts.
const kInlined = /<link rel="stylesheet" href="([\w.-]+)" data-inline>|<script src="([\w.-]+)" data-inline><\/script>/g;

function inlinedFiles(html) {
  return [...html.matchAll(kInlined)].map((match) => match[1] ?? match[2]);
}

// Writes the marked files into the page, a style sheet's pictures named in the
// build's folder, and allows the scripts by their hashes and WebAssembly.
function inlineFiles(html, parts, folder, built) {
  const hashes = [];
  const filled = html.replace(kInlined, (whole, sheet, script) => {
    const name = sheet ?? script;
    const text = String(parts.get(name));
    if (/<\/(style|script)/i.test(text)) throw new Error(`${name}: cannot be written into index.html`);
    if (sheet) return `<style>\n${intoBuildFolder(text, folder, built)}</style>`;
    const body = `\n${text}`;
    hashes.push(`'sha256-${createHash('sha256').update(body).digest('base64')}'`);
    return `<script>${body}</script>`;
  });
  return replaceOnce(filled, '@SCRIPT_POLICY@', ["script-src 'self' 'wasm-unsafe-eval'", ...hashes].join(' '), 'index.html');
}

// The modules page.js imports by name, and the modules those import.
function importedModules(parts, from = 'page.js', found = new Set()) {
  for (const [, name] of String(parts.get(from)).matchAll(/^import .* from '\.\/([\w-]+\.js)';$/gm)) {
    if (!found.has(name)) importedModules(parts, name, found.add(name));
  }
  return [...found];
}

function fillPage(html, { json, data }, modules) {
  const filled = html
    .replaceAll('@TITLE@', () => escapeHtml(data.title))
    .replace('@PAGE_DATA@', () => json)
    .replace('<!-- @FIRST_QUESTION@ -->', () => firstQuestionBox(html, data.firstQuestion))
    .replace('<!-- @MODULE_PRELOADS@ -->', () => modules.filter((name) => !html.includes(`src="${name}"`))
      .map((name) => `<link rel="modulepreload" href="${name}">`).join('\n'));
  if (/@(TITLE|PAGE_DATA|FIRST_QUESTION|MODULE_PRELOADS)@/.test(filled)) throw new Error('index.html: a mark is left');
  return filled;
}

export function packSite(partsDir, siteDir, pageDataProgram) {
  const parts = new Map(readdirSync(partsDir, { withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => [entry.name, readFileSync(join(partsDir, entry.name))])
    .map(([name, content]) => [name, extname(name) === '.js' ? withoutCommentLines(content) : content]));
  const page = String(parts.get('index.html'));
  const inlined = inlinedFiles(page);
  for (const name of [...kRootFiles, kIconArt, ...inlined]) {
    if (!parts.has(name)) throw new Error(`${partsDir}: ${name} is missing`);
  }
  const folder = buildName(parts);
  const fromEngine = pageData(pageDataProgram);

  const built = new Map([...parts].filter(([name]) => !kRootFiles.includes(name) && !inlined.includes(name)));
  for (const { name, factor } of kIcons) built.set(name, scalePng(parts.get(kIconArt), factor));

  const manifest = JSON.parse(parts.get('manifest.webmanifest'));
  manifest.name = replaceOnce(manifest.name, '@TITLE@', fromEngine.data.title, 'manifest.webmanifest');
  for (const icon of manifest.icons) {
    if (!built.has(icon.src)) throw new Error(`manifest.webmanifest: no icon ${icon.src}`);
    icon.src = `${folder}/${icon.src}`;
  }
  const root = new Map([
    ['index.html', Buffer.from(inlineFiles(intoBuildFolder(fillPage(page, fromEngine,
      importedModules(parts)), folder, built), parts, folder, built))],
    ['manifest.webmanifest', Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`)],
  ]);
  const cached = ['index.html', 'manifest.webmanifest', ...[...built.keys()].map((name) => `${folder}/${name}`)];
  root.set('sw.js', Buffer.from(String(parts.get('sw.js.in'))
    .replace('@BUILD@', folder)
    .replace('@FILES@', JSON.stringify(cached))));

  rmSync(siteDir, { recursive: true, force: true });
  mkdirSync(join(siteDir, folder), { recursive: true });
  const written = [...root.entries(), ...[...built.entries()].map(([name, content]) => [`${folder}/${name}`, content])];
  let bytes = 0;
  let gzipBytes = 0;
  for (const [path, content] of written) {
    writeFileSync(join(siteDir, path), content);
    const compressed = gzipSync(content, { level: 9 });
    bytes += content.length;
    gzipBytes += Math.min(content.length, compressed.length);
    if (!kUncompressed.has(extname(path)) && compressed.length < content.length) writeFileSync(join(siteDir, `${path}.gz`), compressed);
  }
  return { folder, files: written.length, bytes, gzipBytes };
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [partsDir, siteDir, pageDataProgram] = process.argv.slice(2);
  if (!partsDir || !siteDir || !pageDataProgram) {
    console.error('usage: node pack-site.mjs PARTS SITE PAGE-DATA');
    process.exit(2);
  }
  const { folder, files, bytes, gzipBytes } = packSite(partsDir, siteDir, pageDataProgram);
  console.log(`site ${siteDir}: build ${folder}, ${files} files, ${bytes} bytes, ${gzipBytes} with gzip`);
}
