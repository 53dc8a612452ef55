// How soon the page shows its first question, and how much it sends: the time
// from navigation to the language prompt's first paint (median of cold loads,
// each in a fresh profile) and the site's size, plain and compressed with gzip,
// for the built site and, when VALDRIM_BASELINE_SITE names another built site,
// that one too, side by side.
//
//   node web/bench/start-time.mjs [loads, default 5] [phone]
//
// With "phone", each load goes through a phone's slow connection as DevTools
// emulates one (150 ms round trip, 1.6 Mbit/s down), where what a page waits
// for before its first question weighs most.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, serveSite, siteDir } from '../test/browser.mjs';

const loads = Number(process.argv[2] ?? 5);
const kPhoneNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const network = process.argv[3] === 'phone' ? kPhoneNetwork : null;

// Marks the end of the frame that first shows the prompt: a task queued from
// that frame's animation callbacks runs once it has been painted.
const markPromptPainted = () => {
  const painted = new Promise((resolve) => {
    const look = () => {
      if (document.querySelector('dialog.box[open]')) {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(null);
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  });
  Object.defineProperty(window, 'promptPainted', { value: painted });
};

// Every file a browser may fetch, in the folders too; the ready-made .gz copies
// are the same files again and do not count.
function siteSize(directory) {
  let plain = 0;
  let gzip = 0;
  for (const entry of readdirSync(directory, { withFileTypes: true })) {
    const path = join(directory, entry.name);
    if (entry.isDirectory()) {
      const inside = siteSize(path);
      plain += inside.plain;
      gzip += inside.gzip;
    } else if (!entry.name.endsWith('.gz')) {
      const bytes = readFileSync(path);
      plain += bytes.length;
      gzip += gzipSync(bytes, { level: 9 }).length;
    }
  }
  return { plain, gzip };
}

async function promptTime(url) {
  const browser = await launchBrowser({ ownBrowser: true });
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    await page.addInitScript(markPromptPainted);
    if (network) {
      const session = await browser.context.newCDPSession(page);
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', network);
    }
    await page.goto(url);
    return await page.evaluate(() => window.promptPainted);
  } finally {
    await browser.close();
  }
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const sites = [{ name: 'page', dir: siteDir }];
if (process.env.VALDRIM_BASELINE_SITE) sites.push({ name: 'baseline', dir: process.env.VALDRIM_BASELINE_SITE });
for (const site of sites) {
  site.server = await serveSite({ dir: site.dir });
  site.times = [];
}
try {
  // Alternating, so that both meet the machine in the same state.
  for (let load = 0; load < loads; ++load) {
    for (const site of sites) site.times.push(await promptTime(site.server.url));
  }
} finally {
  for (const site of sites) site.server.close();
}
console.log(`prompt painted, median of ${loads} cold loads${network ? ' over a phone connection' : ''}; site size in KB (1000 bytes)`);
console.log('name       prompt ms   of first   plain KB    gzip KB');
const first = median(sites[0].times);
for (const site of sites) {
  const { plain, gzip } = siteSize(site.dir);
  const time = median(site.times);
  console.log(`${site.name.padEnd(10)} ${time.toFixed(0).padStart(9)} ${(time / first).toFixed(2).padStart(10)}` +
    ` ${(plain / 1000).toFixed(1).padStart(10)} ${(gzip / 1000).toFixed(1).padStart(10)}`);
}
