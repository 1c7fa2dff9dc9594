// The app's figures for a second visit, served from the service worker's cache (not a test:
// nothing here passes or fails). Times are headless chromium's on this machine.
// usage: node tests/web/app-figures.js   (after ./sizzle web; ./sizzle bench runs it)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { ROOT, serve, launch, openPage, until } = require('./browser');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const MB = 1e6;
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), { level: 6 }).length;

// Navigates to `url` and waits for the main menu; the milliseconds and the bytes from the network.
async function visit(page, url) {
  const fromWorker = new Set();
  let bytes = 0;
  const answered = (e) => { if (e.response.fromServiceWorker) fromWorker.add(e.requestId); };
  const finished = (e) => { if (!fromWorker.has(e.requestId)) bytes += e.encodedDataLength; };
  page.cdp.on('Network.responseReceived', answered);
  page.cdp.on('Network.loadingFinished', finished);
  const started = Date.now();
  await page.goto(url);
  await until(page, {}, (a) => a.scene === 'MainMenuScene', 100000, 'the menu');
  const ms = Date.now() - started;
  page.cdp.off('Network.responseReceived', answered);
  page.cdp.off('Network.loadingFinished', finished);
  return { ms, bytes };
}

(async () => {
  const server = await serve(SITE);
  const browser = await launch();
  const rows = [];
  try {
    const device = { width: 1366, height: 768, ratio: 1 };
    const first = await openPage(browser, device);
    await first.cdp.send('Network.enable');
    await first.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });  // the browser's own cache plays no part
    const one = await visit(first, `${server.url}?prefs=fresh`);
    await first.waitForFunction(() => window.sizzleApp && sizzleApp.offline === 'ready' && navigator.serviceWorker.controller,
      { polling: 'raf', timeout: 600000 });
    await first.close();
    const second = await openPage(browser, device);
    await second.cdp.send('Network.enable');
    await second.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    const two = await visit(second, server.url);
    await second.close();
    rows.push(['first visit: navigation to the main menu', `${one.ms} ms, ${(one.bytes / MB).toFixed(1)} MB from the network`, ''],
      ['second visit, from the cache: navigation to the main menu', `${two.ms} ms`, 'goal <= the first visit'],
      ['second visit, from the cache: bytes from the network', `${(two.bytes / 1000).toFixed(1)} kB`,
        `goal 0; besides, the browser's own check of the worker (sw.js, ${(gz('sw.js') / 1000).toFixed(1)} kB gzip)`]);
  } finally {
    await browser.close();
    server.stop();
  }
  console.log('| app figure | measured | goal |\n|---|---|---|');
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
})();
