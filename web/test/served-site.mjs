// The built site, served for one test file's tests: started before the first,
// closed after the last, with the screenshots' folder made. Its url is there
// once the tests run.
import { mkdirSync } from 'node:fs';
import { after, before } from 'node:test';

import { screenshotDir, serveSite } from './browser.mjs';

export function servedSite() {
  const site = { url: null };
  let served = null;
  before(async () => {
    served = await serveSite();
    site.url = served.url;
    mkdirSync(screenshotDir, { recursive: true });
  });
  after(async () => {
    await served?.close();
  });
  return site;
}
