// The browser's figures, each beside its goal (not a test: nothing here passes or fails). Bytes
// are what the served site sends gzip-compressed; times are headless chromium's on this machine.
// usage: node tests/web/figures.js   (after ./sizzle web; ./sizzle bench runs it)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { ROOT, serve, launch, openPage, probe, until } = require('./browser');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const MB = 1e6;
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), { level: 6 }).length;

(async () => {
  const server = await serve(SITE);
  const browser = await launch();
  const rows = [];
  try {
    const page = await openPage(browser, { width: 1366, height: 768, ratio: 1 });
    // Each animation frame's main-thread time, by the scene it drew; taken before the game loads.
    await page.evaluateOnNewDocument(() => {
      window.sizzleFrames = [];
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (cb) => raf((t) => {
        const start = performance.now();
        cb(t);
        window.sizzleFrames.push(performance.now() - start);
      });
    });
    let bytes = 0;
    page.cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await page.cdp.send('Network.enable');
    await page.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    const started = Date.now();
    await page.goto(`${server.url}?prefs=fresh`);
    const first = await until(page, {}, (a) => a.frame >= 1, 100000, 'the first frame');
    const firstMs = Date.now() - started;
    await until(page, {}, (a) => a.scene === 'MainMenuScene', 100000, 'the menu');
    const menuMs = Date.now() - started;
    const menuBytes = bytes;
    const splash = (await probe(page)).time;
    const memory = await page.evaluate(() => ({ js: performance.memory ? performance.memory.usedJSHeapSize : 0, wasm: Module.HEAPU8.length }));
    const frames = await page.evaluate(() => window.sizzleFrames.slice(30));
    frames.sort((a, b) => a - b);
    const heaviest = frames[Math.floor(frames.length * 0.99)] || 0;
    const whole = fs.readdirSync(SITE).reduce((n, f) => n + gz(f), 0);
    rows.push(['wasm, gzip (raw)', `${(gz('sizzle.wasm') / MB).toFixed(2)} MB (${(fs.statSync(path.join(SITE, 'sizzle.wasm')).size / MB).toFixed(2)} MB)`, 'goal <= 1.5 MB compressed; anchor: an empty web export of a general-purpose engine, 33 MB raw'],
      ['transferred to the main menu, gzip', `${(menuBytes / MB).toFixed(1)} MB`, 'goal <= 5 MB'],
      ['the whole site, gzip', `${(whole / MB).toFixed(1)} MB`, ''],
      ['navigation to the first drawn frame', `${firstMs} ms`, ''],
      ['navigation to the main menu', `${menuMs} ms (the splash itself lasts ${(splash).toFixed(1)} s of game time)`, 'goal <= 2 s'],
      ['main-thread time of a frame, 99th percentile to the menu', `${heaviest.toFixed(1)} ms`, 'goal <= 4 ms'],
      ['page memory: JS heap + wasm memory', `${(memory.js / MB).toFixed(1)} MB + ${(memory.wasm / MB).toFixed(1)} MB`, '']);
    void first;
    await page.close();
  } finally {
    await browser.close();
    server.stop();
  }
  console.log('| figure | measured | goal or anchor |\n|---|---|---|');
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
})();
