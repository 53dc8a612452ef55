// Whether the first question keeps the answer a player gives at the earliest
// moment, under a slow connection: in each try a fresh browser loads the page
// over a throttled network, and as soon as the question shows, Tab and Enter
// answer "No". The help then shows in English when the answer held; in Chinese,
// or not at all (the question still asked), when it did not.
//
//   node web/bench/early-answer.mjs [tries, default 20]
import { launchBrowser, serveSite } from '../test/browser.mjs';

const tries = Number(process.argv[2] ?? 20);
// A slow mobile connection, as Chromium's own "Slow 4G" preset.
const kSlow = { offline: false, latency: 562.5, downloadThroughput: (1.4 * 1024 * 1024) / 8 * 0.9, uploadThroughput: (675 * 1024) / 8 * 0.9 };
const kQuestion = 'Language [語言]';

async function oneTry(url) {
  const device = await launchBrowser({ serviceWorkers: 'block' });
  try {
    const page = await device.context.newPage();
    const session = await page.context().newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', kSlow);
    await page.goto(url, { waitUntil: 'commit' });
    await page.locator('dialog.box[open]').waitFor();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    const shown = page.locator('dialog.box[open] h2');
    // The help follows a kept answer; a lost one leaves the question asked.
    await page.waitForFunction((question) => {
      const caption = document.querySelector('dialog.box[open] h2');
      return caption !== null && caption.textContent !== question;
    }, kQuestion, { timeout: 30_000 }).catch(() => {});
    const caption = await shown.first().textContent().catch(() => '');
    if (caption === kQuestion) return 'lost';
    const message = await page.locator('dialog.box[open] .message').first().textContent().catch(() => '');
    if (/^This is a good way/.test(message)) return 'English';
    if (message !== '') return 'Chinese';
    return 'lost';
  } finally {
    await device.close();
  }
}

const site = await serveSite();
const outcomes = { English: 0, Chinese: 0, lost: 0 };
try {
  for (let attempt = 0; attempt < tries; ++attempt) {
    const outcome = await oneTry(site.url);
    ++outcomes[outcome];
    console.log(`try ${attempt + 1}: ${outcome}`);
  }
} finally {
  await site.close();
}
console.log(`${tries} tries, "No" by Tab and Enter at once under a slow connection: held ${outcomes.English}, turned into Chinese ${outcomes.Chinese}, lost ${outcomes.lost}`);
