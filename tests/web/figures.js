// The browser's figures, each beside its goal (not a test: nothing here passes or fails). Bytes
// are what the served site sends gzip-compressed; times are headless chromium's on this machine.
// usage: node tests/web/figures.js   (after ./sizzle web; ./sizzle bench runs it)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { ROOT, serve, launch, openPage, probe, until } = require('./browser');
const { TABLET, LAPTOP, THREE_G } = require('./devices');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const MANIFEST = JSON.parse(fs.readFileSync(path.join(SITE, 'res/files.json'), 'utf8'));
const MB = 1e6;
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), { level: 6 }).length;
const mb = (bytes) => `${(bytes / MB).toFixed(2)} MB`;
const SETTLE = 3;  // game seconds in each scene for its frame figure

// Each animation frame's main-thread time, taken before the game loads.
function timeTheFrames() {
  window.sizzleFrames = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const start = performance.now();
    cb(t);
    window.sizzleFrames.push(performance.now() - start);
  });
}

// The site's files a screen of this art set can ever fetch: the page, the program, the manifest
// and the bundles of both sets and of its own.
function wholeGame(density) {
  const other = density === '1' ? '/2x/' : '/1x/';
  const page = fs.readdirSync(SITE).filter((f) => fs.statSync(path.join(SITE, f)).isFile());
  const bundles = Object.keys(MANIFEST.bundles).filter((b) => !b.includes(other));
  return [...page, 'res/files.json', ...bundles].reduce((n, f) => n + gz(f), 0);
}

// A first visit with no cache: bytes of the requests made before the main menu shows, the times
// to the first frame and the menu, the splash's own time, the page's memory there.
async function firstVisit(browser, url, device, line) {
  const page = await openPage(browser, device);
  await page.evaluateOnNewDocument(timeTheFrames);
  const sent = new Map(), finished = new Set();
  let menuShown = Infinity, bytes = 0;
  page.cdp.on('Network.requestWillBeSent', (e) => sent.set(e.requestId, Date.now()));
  const done = (e) => {
    finished.add(e.requestId);
    if ((sent.get(e.requestId) || Infinity) < menuShown) bytes += e.encodedDataLength || 0;
  };
  page.cdp.on('Network.loadingFinished', done);
  page.cdp.on('Network.loadingFailed', done);
  await page.cdp.send('Network.enable');
  await page.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  // A first visit: nothing from the offline copy an earlier visit left in the service worker.
  await page.cdp.send('Network.setBypassServiceWorker', { bypass: true });
  if (line) await page.cdp.send('Network.emulateNetworkConditions', line);
  const started = Date.now();
  await page.goto(`${url}?prefs=fresh`);
  await until(page, {}, (a) => a.frame >= 1, 1e6, 'the first frame');
  const first = Date.now() - started;
  await until(page, {}, (a) => a.scene === 'MainMenuScene', 1e6, 'the menu');
  menuShown = Date.now();
  const menu = menuShown - started;
  const splash = (await probe(page)).time;
  // What was asked for before the menu and is still on its way counts when it comes.
  const waiting = () => [...sent].some(([id, t]) => t < menuShown && !finished.has(id));
  for (let i = 0; i < 600 && waiting(); i++) await new Promise((r) => setTimeout(r, 50));
  const memory = await page.evaluate(() => ({ js: performance.memory ? performance.memory.usedJSHeapSize : 0, wasm: Module.HEAPU8.length }));
  return { page, bytes, first, menu, splash, memory };
}

// Each scene of the build order loaded in turn: the 99th percentile and the worst of its frames'
// main-thread time, the load's own frame left out.
async function framesByScene(page) {
  const out = [];
  for (const scene of Object.keys(MANIFEST.scenes)) {
    await probe(page, { load: scene });
    const arrived = await until(page, {}, (a) => a.scene === scene, 1e5, scene);
    const from = await page.evaluate(() => window.sizzleFrames.length);
    await until(page, {}, (a) => a.time >= arrived.time + SETTLE, 1e5, `${SETTLE} s into ${scene}`);
    const frames = (await page.evaluate((n) => window.sizzleFrames.slice(n + 2), from)).sort((a, b) => a - b);
    if (frames.length) {
      out.push({ scene, p99: frames[Math.floor(frames.length * 0.99)], worst: frames[frames.length - 1],
        mean: frames.reduce((n, f) => n + f, 0) / frames.length, frames: frames.length });
    }
  }
  return out.sort((a, b) => b.p99 - a.p99);
}

(async () => {
  const server = await serve(SITE);
  const browser = await launch();
  const rows = [];
  try {
    const low = await firstVisit(browser, server.url, LAPTOP);
    const scenes = await framesByScene(low.page);
    await low.page.close();
    const high = await firstVisit(browser, server.url, TABLET);
    await high.page.close();
    const slow = await firstVisit(browser, server.url, LAPTOP, THREE_G);
    await slow.page.close();
    const heaviest = scenes[0];
    rows.push(['wasm, gzip (raw)', `${mb(gz('sizzle.wasm'))} (${mb(fs.statSync(path.join(SITE, 'sizzle.wasm')).size)})`, 'goal <= 1.5 MB compressed'],
      ['transferred to the main menu, gzip: 1x screen (laptop) / 2x screen (tablet)', `${mb(low.bytes)} / ${mb(high.bytes)}`, 'goal <= 5 MB'],
      ['the whole game a screen can fetch, gzip: 1x / 2x', `${mb(wholeGame('1'))} / ${mb(wholeGame('2'))}`, ''],
      ['navigation to the first drawn frame: laptop / tablet', `${low.first} ms / ${high.first} ms`, ''],
      ['navigation to the main menu: laptop / tablet', `${low.menu} ms / ${high.menu} ms, of which the splash's own ${low.splash.toFixed(1)} s`, 'goal <= 2 s'],
      ['navigation to the main menu over a 3G-like line (1.6 Mbit/s, 150 ms), laptop', `${(slow.menu / 1000).toFixed(1)} s (${mb(slow.bytes)})`, ''],
      [`main-thread time of a frame in the heaviest scene (${heaviest.scene}), 99th percentile (worst; mean), laptop`, `${heaviest.p99.toFixed(1)} ms (${heaviest.worst.toFixed(1)} ms; mean ${heaviest.mean.toFixed(1)} ms)`, 'goal <= 4 ms'],
      ['the same, the lightest scene', `${scenes[scenes.length - 1].p99.toFixed(1)} ms (${scenes[scenes.length - 1].scene})`, ''],
      ['page memory at the main menu: JS heap + wasm memory, laptop', `${mb(low.memory.js)} + ${mb(low.memory.wasm)}`, '']);
    if (process.env.SIZZLE_FIGURES_SCENES) for (const s of scenes) console.log(`${s.scene}: ${s.p99.toFixed(1)} ms (worst ${s.worst.toFixed(1)}, mean ${s.mean.toFixed(1)}, ${s.frames} frames)`);
  } finally {
    await browser.close();
    server.stop();
  }
  console.log('| figure | measured | goal or anchor |\n|---|---|---|');
  for (const r of rows) console.log(`| ${r.join(' | ')} |`);
})();
