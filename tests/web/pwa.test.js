// The browser build as an app, in Debian's headless chromium: installable, kept whole for play
// without a connection (and replaced whole by a new version), the turn picture of a phone held
// upright and the game's pause under it, the safe areas, no scroll or zoom, the screen kept awake,
// the browser's calm-motion preference, and the screenshots. Run by `./sizzle test`.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { ROOT, serve, launch, openPage, probe, until } = require('./browser');
const { nextFrame, playByTouch } = require('./touch-route');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const DESKTOP = process.env.SIZZLE_DESKTOP_BUILD || path.join(ROOT, 'build');
const DT = 0.1;  // game seconds a frame (?dt=)
const FRAMES = 1200;  // the longest wait for one step, in frames
const PHONE = { name: 'phone', width: 844, height: 390, ratio: 3 };
const UPRIGHT_PHONE = { name: 'phone-upright', width: 390, height: 844, ratio: 3 };
const TABLET = { name: 'tablet', width: 1024, height: 768, ratio: 2 };
const LAPTOP = { name: 'laptop', width: 1366, height: 768, ratio: 1 };
// Small screens at ratio 1 where the art set does not matter: software WebGL is slow at ratio 3.
const SMALL_PHONE = { width: 844, height: 390, ratio: 1 };
const NOTCH = { top: 0, left: 47, right: 47, bottom: 21 };  // a landscape phone's insets, CSS pixels

const demo = (name) => JSON.parse(fs.readFileSync(path.join(DESKTOP, 'resources/Demo', name + '.json'), 'utf8'));
const START = demo('Start');
const STEAK = demo('Steak');
// To the hammer's blows on the steak, a moment to let their sparkles fly, and out.
const TO_HAMMER = [...START, ...STEAK.slice(0, STEAK.findIndex((s) => s.drag === 'Hammer' && s.to === 'Steak') + 1), { wait: 1.5 }, 'quit'];

const filesOf = (dir) => JSON.parse(/const FILES = ([^;]*);/.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1]);
const precache = (dir) => execFileSync('python3', [path.join(ROOT, 'tools/web/precache.py'), dir, path.join(ROOT, 'web/sw.js')]);

// A site of its own for each test that changes or stops it: the build's files (links, so the
// build stays untouched) with the test's scripts, and its worker made over all of them.
function testSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sizzle-app-'));
  for (const f of fs.readdirSync(SITE)) if (f !== 'sw.js') fs.symlinkSync(path.join(SITE, f), path.join(dir, f));
  fs.mkdirSync(path.join(dir, 'scripts'));
  fs.writeFileSync(path.join(dir, 'scripts/steak.json'), JSON.stringify([...START, ...STEAK]));
  fs.writeFileSync(path.join(dir, 'scripts/hammer.json'), JSON.stringify(TO_HAMMER));
  precache(dir);
  return dir;
}

const BENIGN = [/GPU stall due to ReadPixels/, /ScriptProcessorNode is deprecated/];
const gameErrors = (page) => page.errors.filter((e) => !BENIGN.some((b) => b.test(e)));
const traceOf = (page) => page.lines.filter((l) => l.startsWith('sizzle-trace ')).map((l) => JSON.parse(l.slice(13)));
const appState = (page) => page.evaluate(() => ({ ...window.sizzleApp }));

// Waits frame by frame until `ok(state of the page)`, for page state the game's probe does not know.
async function untilPage(page, fn, ok, frames, what) {
  for (let i = 0; i < frames; i++) {
    const v = await page.evaluate(fn).catch(() => undefined);
    if (v !== undefined && ok(v)) return v;
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r()))).catch(() => {});
  }
  throw new Error(`gave up waiting for ${what}`);
}

const kept = (page) => untilPage(page, () => ({ ...window.sizzleApp, controlled: !!navigator.serviceWorker.controller }),
  (s) => s.controlled && s.offline === 'ready' && s.build, FRAMES * 4, 'the site kept for offline play');

// The site's caches by name, each with the paths it holds.
const caches = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await window.caches.keys()) {
    out[name] = (await (await window.caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
  }
  return out;
});

async function shoot(page, name) {
  const dir = path.join(ROOT, 'build-web/screenshots');
  fs.mkdirSync(dir, { recursive: true });
  const file = path.join(dir, `app-${name}.png`);
  await page.screenshot({ path: file });
  assert.ok(fs.statSync(file).size > 10000, `${file} shows something`);
}

let browser, site, server;
test.before(async () => {
  browser = await launch();
  site = testSite();
  server = await serve(site);
});
test.after(async () => {
  await browser?.close();
  server?.stop();
  if (site) fs.rmSync(site, { recursive: true, force: true });
});

// A fresh profile's worth of storage and workers, so each test starts as a first visit.
async function freshContext() {
  const context = await browser.createBrowserContext();
  context.open = (device) => openPage(context, device);
  return context;
}

test('installable: the manifest reads clean and the browser finds nothing missing', async () => {
  const page = await openPage(browser, SMALL_PHONE);  // the profile's own context: a private one never installs
  await page.goto(`${server.url}?prefs=fresh`);
  await kept(page);
  const manifest = await page.cdp.send('Page.getAppManifest');
  assert.deepStrictEqual(manifest.errors, []);
  const data = JSON.parse(manifest.data);
  assert.strictEqual(data.display, 'fullscreen');
  assert.strictEqual(data.orientation, 'landscape');
  const icons = data.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
  assert.deepStrictEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
  for (const icon of data.icons) {
    const size = await page.evaluate((src) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
      img.onerror = () => resolve('unreadable');
      img.src = src;
    }), icon.src);
    assert.strictEqual(size, icon.sizes, `${icon.src} is the size it says`);
  }
  const { installabilityErrors } = await page.cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, []);
  assert.deepStrictEqual(gameErrors(page), []);
  await page.close();
});

test('offline: after one visit, a reload with the server stopped plays the steak to the final table', async () => {
  const dir = testSite();
  const own = await serve(dir);
  const context = await freshContext();
  const page = await context.open(SMALL_PHONE);
  try {
    await page.goto(`${own.url}?prefs=fresh`);
    const state = await kept(page);
    const files = filesOf(dir);
    // A small phone shows the 1x art either way up: the common files only, in one cache named by the version.
    assert.deepStrictEqual(await caches(page), { [`sizzle-${state.build}-1x`]: Object.keys(files.common).sort() });
    own.stop();
    const fromNetwork = [];
    page.on('response', (r) => { if (!r.fromServiceWorker() && !r.url().startsWith('data:')) fromNetwork.push(r.url()); });
    await page.goto(`${own.url}?trace=console&dt=${DT}&script=scripts/steak.json`);
    await until(page, {}, (a) => a.scene === 'FinalScene', 8000, 'the final table, offline');
    const scenes = traceOf(page).filter((e) => e.ev === 'scene').map((e) => e.name);
    for (const s of ['MainMenuScene', 'HammerScene', 'SteakGrillScene', 'FinalScene']) assert.ok(scenes.includes(s), `${s} in ${scenes}`);
    assert.deepStrictEqual(fromNetwork, []);
    assert.deepStrictEqual(gameErrors(page), []);
  } finally {
    await context.close();
    own.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a screen that shows the high-density art, or would once turned, keeps it too', async () => {
  const files = filesOf(site);
  assert.ok(Object.keys(files['2x']).length > 0, 'the site has high-density art');
  const all = [...Object.keys(files.common), ...Object.keys(files['2x'])].sort();
  // The phone at ratio 2 starts on the 1x art (780 pixels high) but shows the 2x art upright (1688).
  for (const device of [TABLET, { width: 844, height: 390, ratio: 2 }]) {
    const context = await freshContext();
    const page = await context.open(device);
    await page.goto(`${server.url}?prefs=fresh`);
    const state = await kept(page);
    assert.deepStrictEqual(await caches(page), { [`sizzle-${state.build}-2x`]: all }, `${device.width}x${device.height} at ${device.ratio}`);
    await context.close();
  }
});

test('a new version waits while a game plays, then the next visit takes it whole', async () => {
  const dir = testSite();
  const own = await serve(dir);
  const context = await freshContext();
  try {
    const page = await context.open(SMALL_PHONE);
    await page.goto(`${own.url}?prefs=fresh`);
    const first = (await kept(page)).build;
    // The next version: a changed page, and its worker made again over the site.
    const index = path.join(dir, 'index.html');
    const html = fs.readFileSync(index, 'utf8').replace('</body>', '<!-- the next version -->\n</body>');
    fs.unlinkSync(index);
    fs.writeFileSync(index, html);
    precache(dir);
    const next = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      await reg.update();
      const worker = reg.installing || reg.waiting;
      while (worker && worker.state === 'installing') await new Promise((r) => worker.addEventListener('statechange', r, { once: true }));
      return { waiting: !!reg.waiting, state: worker && worker.state };
    });
    assert.deepStrictEqual(next, { waiting: true, state: 'installed' }, 'the next version is kept and waits');
    // Mid-play, the page is still served the version it started with.
    const served = await page.evaluate(() => fetch('index.html').then((r) => r.text()));
    assert.ok(!served.includes('the next version'), 'the running game is not handed the next version');
    assert.strictEqual(Object.keys(await caches(page)).length, 2, 'the next version fills a cache of its own beside');
    const before = (await probe(page)).frame;
    await until(page, {}, (a) => a.frame > before + 5, FRAMES, 'the game playing on');
    await page.close();

    const again = await context.open(SMALL_PHONE);
    await again.goto(`${own.url}`);
    const second = (await kept(again)).build;
    assert.notStrictEqual(second, first);
    assert.ok((await again.content()).includes('the next version'), 'the next visit has the next version');
    assert.deepStrictEqual(Object.keys(await caches(again)), [`sizzle-${second}-1x`], 'and only its cache');
    await until(again, {}, (a) => a.scene === 'SplashScene' || a.scene === 'MainMenuScene', FRAMES, 'the game');
    assert.deepStrictEqual(gameErrors(again), []);
  } finally {
    await context.close();
    own.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('storage full: nothing half kept, the game plays on online and says so once', async () => {
  const context = await freshContext();
  const page = await context.open(SMALL_PHONE);
  // A megabyte of storage for the whole site, as on a full phone.
  await page.cdp.send('Storage.overrideQuotaForOrigin', { origin: server.url.replace(/\/$/, ''), quotaSize: 1e6 });
  await page.goto(`${server.url}?prefs=fresh&dt=${DT}`);
  await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu, online');
  await untilPage(page, () => window.sizzleApp.offline, (s) => s === 'failed', FRAMES, 'the failed fill');
  const said = page.lines.filter((l) => /could not be kept for play without a connection/.test(l));
  assert.strictEqual(said.length, 1, page.lines.join('\n'));
  assert.deepStrictEqual(await caches(page), {}, 'nothing half kept');
  assert.strictEqual(await page.evaluate(() => !!navigator.serviceWorker.controller), false);
  assert.deepStrictEqual(gameErrors(page), []);
  await context.close();
});

// The game's clock (not the run's, which goes on) across `frames` frames of the page.
async function clockOver(page, frames) {
  const from = await probe(page);
  for (let i = 0; i < frames; i++) await nextFrame(page);
  const to = await probe(page);
  return { moved: to.gameTime - from.gameTime, frames: to.frame - from.frame };
}

const turnShown = (page) => page.$eval('#turn', (t) => getComputedStyle(t).display !== 'none');

test('a phone held upright shows the turn picture and the game waits until it is turned', async () => {
  const context = await freshContext();
  try {
    // Turned upright mid-play, then back.
    const page = await context.open(SMALL_PHONE);
    await page.goto(`${server.url}?trace=console&dt=${DT}`);
    await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu');
    assert.strictEqual(await turnShown(page), false, 'no picture when held sideways');
    assert.ok((await clockOver(page, 5)).moved > 0.3, 'the clock runs sideways');
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await untilPage(page, () => window.sizzleApp.upright, (u) => u, 60, 'the page seeing it upright');
    assert.strictEqual(await turnShown(page), true, 'the picture shows upright');
    const still = await clockOver(page, 10);
    assert.strictEqual(still.moved, 0, `the clock stands still upright (${JSON.stringify(still)})`);
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await untilPage(page, () => window.sizzleApp.upright, (u) => !u, 60, 'the page seeing it turned');
    assert.strictEqual(await turnShown(page), false);
    assert.ok((await clockOver(page, 5)).moved > 0.3, 'the clock runs again once turned');
    const apps = traceOf(page).filter((e) => e.ev === 'app').map((e) => e.op);
    assert.deepStrictEqual(apps, ['pause', 'resume']);
    assert.deepStrictEqual(gameErrors(page), []);
    await page.close();

    // Started upright: the game waits from its first frame.
    const upright = await context.open({ width: 390, height: 844, ratio: 1 });
    await upright.goto(`${server.url}?trace=console&dt=${DT}`);
    await untilPage(upright, () => window.sizzleApp.started, (s) => s, FRAMES, 'the game started');
    assert.strictEqual(await turnShown(upright), true);
    assert.strictEqual((await clockOver(upright, 10)).moved, 0, 'no game time passes before it is turned');
    await upright.setViewport({ width: 844, height: 390, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await until(upright, {}, (a) => a.scene === 'SplashScene' || a.scene === 'MainMenuScene', FRAMES, 'the game once turned');
    assert.ok((await clockOver(upright, 5)).moved > 0.3);
    await upright.close();
  } finally {
    await context.close();
  }
});

// Two fingers spreading and a finger held still, sent as the screen sends them.
async function pinchAndHold(page, at) {
  const send = (type, touchPoints) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  const finger = (id, x, y) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 });
  await send('touchStart', [finger(1, at.x - 20, at.y), finger(2, at.x + 20, at.y)]);
  for (let i = 1; i <= 10; i++) {
    await send('touchMove', [finger(1, at.x - 20 - 8 * i, at.y - 3 * i), finger(2, at.x + 20 + 8 * i, at.y + 3 * i)]);
    await nextFrame(page);
  }
  await send('touchEnd', []);
  await send('touchStart', [finger(1, at.x, at.y)]);
  for (let i = 0; i < 60; i++) await nextFrame(page);  // past the browser's long press
  await send('touchEnd', []);
  await nextFrame(page);
}

test('safe areas: the game sits inside the insets; a pinch or long press scrolls and zooms nothing', async () => {
  const context = await freshContext();
  const page = await context.open(SMALL_PHONE);
  await page.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCH });
  await page.goto(`${server.url}?dt=${DT}`);
  const menu = await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu');
  const box = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  assert.deepStrictEqual([box.left, box.top, box.width, box.height],
    [NOTCH.left, NOTCH.top, SMALL_PHONE.width - NOTCH.left - NOTCH.right, SMALL_PHONE.height - NOTCH.top - NOTCH.bottom]);
  const screen = await until(page, {}, (a) => a.width === box.width, FRAMES, 'the game at the canvas size');
  assert.strictEqual(screen.height, box.height);
  void menu;
  for (const [what, at] of [['the canvas', { x: 420, y: 200 }], ['the margin by the notch', { x: 20, y: 200 }]]) {
    await pinchAndHold(page, at);
    const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    assert.deepStrictEqual(view, { x: 0, y: 0, scale: 1 }, `after a pinch and a long press on ${what}`);
  }
  assert.deepStrictEqual(gameErrors(page), []);
  await context.close();
});

test('like an app: full screen on the first touch, the screen kept awake while shown, storage asked once', async () => {
  // Headless chromium grants the lock; a browser that refuses it (a low battery) is played too.
  for (const [browserSays, held] of [['grants', 'held'], ['refuses', 'refused']]) {
    const context = await freshContext();
    const page = await context.open(SMALL_PHONE);
    if (browserSays === 'refuses') {
      await page.evaluateOnNewDocument(() => {
        navigator.wakeLock.request = () => Promise.reject(new DOMException('low battery', 'NotAllowedError'));
      });
    }
    await page.goto(`${server.url}?dt=${DT}`);
    await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu');
    const shown = await untilPage(page, () => ({ ...window.sizzleApp }), (s) => s.wakeLock !== 'off', FRAMES, 'the wake lock asked');
    assert.strictEqual(shown.wakeLock, held, `the browser ${browserSays}`);
    assert.strictEqual(shown.fullscreen, 'off', 'no full screen before a touch');
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 420, y: 40, id: 1 }] });
    await page.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await untilPage(page, () => window.sizzleApp.fullscreen, (f) => f === 'on', 60, 'full screen on the first touch');
    assert.ok(await page.evaluate(() => !!document.fullscreenElement));

    // Hidden: let go; shown again: asked again.
    const other = await context.newPage();
    await other.bringToFront();
    await untilPage(page, () => document.visibilityState, (v) => v === 'hidden', 60, 'the tab hidden');
    for (let i = 0; i < 10; i++) await other.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    assert.strictEqual((await appState(page)).wakeLock, held === 'held' ? 'released' : 'refused', 'let go when hidden');
    await page.bringToFront();
    await other.close();
    const back = await untilPage(page, () => ({ ...window.sizzleApp }), (s) => s.wakeLockAsks === 2 && s.wakeLock !== 'released',
      FRAMES, 'the wake lock asked again');
    assert.strictEqual(back.wakeLock, held, 'taken again once shown');
    assert.strictEqual(back.persistAsks, 1, 'storage asked to be kept once');
    // A refusal is quiet: no error, no line.
    assert.deepStrictEqual(gameErrors(page), []);
    assert.deepStrictEqual(page.lines.filter((l) => /wake|fullscreen|persist|battery/i.test(l)), []);
    await context.close();
  }
});

test("the browser's calm-motion preference: no sparkles from the hammer, the turn picture still", async () => {
  const context = await freshContext();
  try {
    for (const [preference, sparkles, moving] of [['no-preference', true, true], ['reduce', false, false]]) {
      const page = await context.open(SMALL_PHONE);
      await page.cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-reduced-motion', value: preference }] });
      await page.goto(`${server.url}?prefs=fresh&trace=console&dt=${DT}&script=scripts/hammer.json`);
      for (let i = 0; i < 6000 && !page.lines.includes('sizzle-quit'); i++) await nextFrame(page).catch(() => {});
      assert.ok(page.lines.includes('sizzle-quit'), 'the hammer script ends');
      const trace = traceOf(page);
      assert.ok(trace.some((e) => e.ev === 'scene' && e.name === 'HammerScene'), 'the hammer was reached');
      assert.strictEqual(trace.some((e) => e.ev === 'particles'), sparkles, `sparkles under ${preference}`);
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
      await untilPage(page, () => window.sizzleApp.upright, (u) => u, 60, 'upright');
      const running = await page.evaluate(() => document.getElementById('turn').getAnimations({ subtree: true }).length);
      assert.strictEqual(running > 0, moving, `the turn picture's animations under ${preference}: ${running}`);
      assert.deepStrictEqual(gameErrors(page), []);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

test('screenshots: a phone sideways (with a notch) and upright, a tablet and a laptop', async () => {
  const context = await freshContext();
  try {
    for (const device of [PHONE, UPRIGHT_PHONE, TABLET, LAPTOP]) {
      const page = await context.open(device);
      if (device === PHONE) await page.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCH });
      await page.goto(`${server.url}?prefs=fresh`);
      await untilPage(page, () => window.sizzleApp.started, (s) => s, FRAMES, 'the game started');
      if (device.width > device.height) {
        await playByTouch(page, START.slice(0, 2), FRAMES * 4);  // to the menu, the privacy panel agreed
        const menu = await until(page, { active: 'AcceptButton' }, (a) => a.active === false, FRAMES, 'the panel gone');
        await until(page, {}, (a) => a.time >= menu.time + 1.5, FRAMES, 'the menu settled');
      } else {
        for (let i = 0; i < 90; i++) await nextFrame(page);  // the phone partway through its turn
      }
      await shoot(page, device.name);
      await page.close();
    }
  } finally {
    await context.close();
  }
});
