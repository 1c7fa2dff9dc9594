// The browser build in Debian's headless chromium: the steak route by real touches, the same
// route's script against the desktop's trace, settings across a reload, a hidden tab, a throttled
// first visit, a missing file, and the three devices' screenshots. One browser for all; every
// page steps fixed game time. Run by `./sizzle test` after `./sizzle web`.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { ROOT, serve, launch, openPage, probe, until } = require('./browser');
const { playByTouch, nextFrame } = require('./touch-route');
const { PHONE, TABLET, LAPTOP, THREE_G } = require('./devices');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const DESKTOP = process.env.SIZZLE_DESKTOP_BUILD || path.join(ROOT, 'build');
const DT = 0.1;  // game seconds a frame, in the browser (?dt=) and on the desktop (--dt) alike
const FRAMES = 1200;  // the longest wait for one step, in frames
// The phone at ratio 1: software WebGL draws a ratio-3 canvas at a fifth of the speed.
const SMALL_PHONE = { ...PHONE, name: 'phone-1x', ratio: 1 };

const demo = (name) => JSON.parse(fs.readFileSync(path.join(DESKTOP, 'resources/Demo', name + '.json'), 'utf8'));
const ROUTE = [...demo('Start'), ...demo('Steak')];

const MANIFEST = JSON.parse(fs.readFileSync(path.join(SITE, 'res/files.json'), 'utf8'));
// The hammer station's own bundle for a low-density screen: what the missing-file site lacks.
const MISSING = MANIFEST.scenes.HammerScene['1'].find((b) => /HammerScene\.data$/.test(b));

// The site as served, with the test's scripts beside it (links, so the build stays untouched),
// less the file `without`.
function testSite(without) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'sizzle-site-'));
  const link = (from, to) => {
    for (const f of fs.readdirSync(from)) {
      const source = path.join(from, f), target = path.join(to, f);
      if (without && without.startsWith(path.relative(SITE, source)) && fs.statSync(source).isDirectory()) {
        fs.mkdirSync(target);
        link(source, target);
      } else if (path.relative(SITE, source) !== without) {
        fs.symlinkSync(source, target);
      }
    }
  };
  link(SITE, dir);
  fs.mkdirSync(path.join(dir, 'scripts'));
  fs.writeFileSync(path.join(dir, 'scripts/steak.json'), JSON.stringify([...ROUTE, 'quit']));
  fs.writeFileSync(path.join(dir, 'scripts/not-a-script.json'), '{"hello": "world"}');
  return dir;
}

// Console lines that are the browser's, not the game's, and no fault of the page.
const BENIGN = [/GPU stall due to ReadPixels/, /ScriptProcessorNode is deprecated/];
const gameErrors = (page) => page.errors.filter((e) => !BENIGN.some((b) => b.test(e)));

const traceOf = (page) => page.lines.filter((l) => l.startsWith('sizzle-trace ')).map((l) => JSON.parse(l.slice(13)));
const scenes = (trace) => trace.filter((e) => e.ev === 'scene').map((e) => ({ name: e.name, frame: e.frame }));

async function waitForLine(page, wanted, frames) {
  for (let i = 0; i < frames && !page.lines.some((l) => wanted.test(l)); i++) await nextFrame(page).catch(() => {});
  return page.lines.some((l) => wanted.test(l));
}

async function shoot(page, device, what) {
  const dir = path.join(ROOT, 'build-web/screenshots');
  fs.mkdirSync(dir, { recursive: true });
  const file = path.join(dir, `${device.name}-${what}.png`);
  await page.screenshot({ path: file });
  return file;
}

let server, browser, site;
test.before(async () => {
  site = testSite();
  server = await serve(site);
  browser = await launch();
});
test.after(async () => {
  await browser?.close();
  server?.stop();
  if (site) fs.rmSync(site, { recursive: true, force: true });
});

// Up to the dishes, then the steak: the loading screen before the hammer station.
const TO_THE_STEAK = [...demo('Start'), demo('Steak')[0], { wait_scene: 'LoadingScene', timeout: 3 }];

test('the steak route by touch on a phone, then a reload keeps the acceptance and the done badge', async () => {
  const page = await openPage(browser, SMALL_PHONE);
  await page.goto(`${server.url}?prefs=fresh&dt=${DT}`);
  await until(page, {}, (a) => a.scene === 'SplashScene' || a.scene === 'MainMenuScene', FRAMES, 'the splash');
  await playByTouch(page, ROUTE, FRAMES);
  const end = await probe(page, { active: 'Menu/Steak/Done' });
  assert.strictEqual(end.scene, 'SelectionScene');
  assert.ok(end.active, 'the steak is marked done after its route');
  assert.deepStrictEqual(gameErrors(page), []);

  await page.goto(`${server.url}?dt=${DT}`);  // a reload, without the fresh start
  await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu after the reload');
  for (let i = 0; i < 10; i++) await nextFrame(page);
  const menu = await probe(page, { active: 'AcceptButton' });
  assert.strictEqual(menu.active, false, 'the privacy panel stays accepted');
  await playByTouch(page, [{ after: 0.8, tap: 'PlayButton' }, { wait_scene: 'SelectionScene', timeout: 3 }], FRAMES);
  for (let i = 0; i < 10; i++) await nextFrame(page);
  assert.ok((await probe(page, { active: 'Menu/Steak/Done' })).active, 'the done badge survives the reload');
  assert.deepStrictEqual(gameErrors(page), []);
  await page.close();
});

test('the steak script in the browser keeps the desktop trace scene by scene', async () => {
  const page = await openPage(browser, LAPTOP);
  await page.goto(`${server.url}?prefs=fresh&trace=console&dt=${DT}&script=scripts/steak.json`);
  await screenshotsOnTheWay(page, LAPTOP);
  assert.ok(await waitForLine(page, /^sizzle-quit$/, 6000), 'the script ends with sizzle-quit');
  const browserTrace = traceOf(page);

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sizzle-desktop-'));
  try {
    const traceFile = path.join(work, 'trace.jsonl');
    execFileSync(path.join(DESKTOP, 'src/sizzle'), ['run', '--headless', '--dt', String(DT), '--script',
      path.join(site, 'scripts/steak.json'), '--trace', traceFile, '--prefs', path.join(work, 'prefs.json')],
    { stdio: 'ignore', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' } });
    const desktopTrace = fs.readFileSync(traceFile, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
    const ours = scenes(browserTrace), theirs = scenes(desktopTrace);
    assert.deepStrictEqual(ours.map((s) => s.name), theirs.map((s) => s.name), 'the same scenes in the same order');
    for (const [i, s] of ours.entries()) {
      assert.ok(Math.abs(s.frame - theirs[i].frame) <= 1, `${s.name} reached at frame ${s.frame}, desktop ${theirs[i].frame}`);
    }
    const steps = (t) => t.filter((e) => e.ev === 'step').map((e) => e.frame);
    const a = steps(browserTrace), b = steps(desktopTrace);
    assert.strictEqual(a.length, b.length, 'the same script steps');
    for (const [i, f] of a.entries()) assert.ok(Math.abs(f - b[i]) <= 1, `step ${i} at frame ${f}, desktop ${b[i]}`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  assert.deepStrictEqual(gameErrors(page), []);
  await page.close();
});

test('a hidden tab stops the game clock and a shown one goes on', async () => {
  const page = await openPage(browser, SMALL_PHONE);
  await page.goto(`${server.url}?trace=console&dt=${DT}`);
  await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu');
  const other = await browser.newPage();
  await other.bringToFront();
  await page.evaluate(() => document.visibilityState).then((v) => assert.strictEqual(v, 'hidden'));
  // The other tab's frames are the clock while this one is away.
  for (let i = 0; i < 90; i++) await other.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  const away = await probe(page);
  await page.bringToFront();
  await other.close();
  const back = await until(page, {}, (a) => a.frame > away.frame + 2, FRAMES, 'frames after coming back');
  const apps = traceOf(page).filter((e) => e.ev === 'app').map((e) => e.op);
  assert.deepStrictEqual(apps.slice(-2), ['pause', 'resume']);
  // Three frames of game time at most passed over the whole time away.
  assert.ok(back.time - away.time < 1, `the clock moved ${back.time - away.time} s across the hidden time`);
  await page.close();
});

test('bad input: a parameter that is no script is refused with one line', async () => {
  const page = await openPage(browser, LAPTOP);
  for (const wanted of ['scripts/not-a-script.json', 'https://example.invalid/x.json', '../secret']) {
    page.lines.length = 0;
    await page.goto(`${server.url}?script=${encodeURIComponent(wanted)}`);
    assert.ok(await waitForLine(page, /sizzle: .*script/, 600), `a refusal for ${wanted}`);
    assert.strictEqual(page.lines.filter((l) => /sizzle: .*script/.test(l)).length, 1, `one line for ${wanted}`);
  }
  await page.close();
});

// The menu, a station and the final table as the script reaches them; each shot must show art.
// The final table, which only the route reaches, is also shot at the phone's and the tablet's
// shapes (the canvas follows the window; the art stays this page's set).
async function screenshotsOnTheWay(page, device) {
  const shots = [];
  // The station after the route has shut its opening ad (3.5 s in), the others as they open.
  for (const [scene, what, settle] of [['MainMenuScene', 'menu', 1], ['HammerScene', 'station', 5], ['FinalScene', 'final-table', 0.5]]) {
    const start = await until(page, {}, (a) => a.scene === scene, 6000, scene);
    await until(page, {}, (a) => a.time >= start.time + settle, 6000, `${settle} s into ${scene}`);
    shots.push(await shoot(page, device, what));
    if (scene !== 'FinalScene') continue;
    // The other shapes straight after, before the table's rating dialog comes up; then back.
    const view = (shape) => page.setViewport({ width: shape.width, height: shape.height, deviceScaleFactor: shape.ratio, hasTouch: true, isMobile: true });
    for (const shape of [PHONE, TABLET]) {
      await view(shape);
      await until(page, {}, (a) => a.width === shape.width * shape.ratio, 60, `the canvas at the ${shape.name}'s size`);
      shots.push(await shoot(page, shape, what));
    }
    await view(device);
  }
  for (const f of shots) assert.ok(fs.statSync(f).size > 10000, `${f} shows something`);
}

test('bad input: refused storage plays on and says so once; no WebGL gets a plain page', async () => {
  const page = await openPage(browser, SMALL_PHONE);
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
  await page.goto(`${server.url}?dt=${DT}`);
  await playByTouch(page, [{ wait_scene: 'MainMenuScene', timeout: 6 }, { after: 0.8, tap: 'AcceptButton' },
    { after: 0.8, tap: 'PlayButton' }, { wait_scene: 'SelectionScene', timeout: 3 }], FRAMES);
  assert.strictEqual(page.lines.filter((l) => /does not keep settings/.test(l)).length, 1, page.lines.join('\n'));
  assert.deepStrictEqual(gameErrors(page), []);
  await page.close();

  const bare = await openPage(browser, SMALL_PHONE);
  await bare.evaluateOnNewDocument(() => { HTMLCanvasElement.prototype.getContext = () => null; });
  await bare.goto(server.url);
  const text = await bare.$eval('#message', (m) => (getComputedStyle(m).display === 'none' ? '' : m.textContent));
  assert.match(text, /needs a browser with WebAssembly and WebGL/);
  await bare.close();
});

// The menu as the game reaches it and a station loaded straight away (its files fetched as the game
// asks), with this screen's own art set: a ratio-3 canvas draws too slowly in software to play the
// route (its final table is shot at these shapes on the laptop's route).
for (const device of [PHONE, TABLET]) {
  test(`screenshots on a ${device.name} (${device.width}x${device.height} at ${device.ratio})`, async () => {
    const page = await openPage(browser, device);
    await page.goto(`${server.url}?prefs=fresh&dt=${DT}`);
    const shots = [];
    for (const [scene, what, settle] of [['MainMenuScene', 'menu', 1], ['HammerScene', 'station', 5]]) {
      if (scene !== 'MainMenuScene') await probe(page, { load: scene });
      const start = await until(page, {}, (a) => a.scene === scene, FRAMES, scene);
      await until(page, {}, (a) => a.time >= start.time + settle, FRAMES, `${settle} s into ${scene}`);
      shots.push(await shoot(page, device, what));
    }
    for (const f of shots) assert.ok(fs.statSync(f).size > 10000, `${f} shows something`);
    assert.deepStrictEqual(gameErrors(page), []);
    await page.close();
  });
}

// The page's bar, read each animation frame until it goes: the share of the bytes that have come.
function watchTheBar() {
  window.sizzleBar = [];
  const look = () => {
    const fill = document.getElementById('fill'), loading = document.getElementById('loading');
    if (fill) window.sizzleBar.push(parseFloat(fill.style.width) || 0);
    if (!loading || loading.style.display !== 'none') requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

test('a first visit over a slow line reaches the menu with the bar counting the bytes, and a station after its files', async () => {
  const page = await openPage(browser, SMALL_PHONE);
  await page.cdp.send('Network.enable');
  await page.cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  // A first visit: the offline copy an earlier test's visit left in the service worker stays out.
  await page.cdp.send('Network.setBypassServiceWorker', { bypass: true });
  await page.cdp.send('Network.emulateNetworkConditions', THREE_G);
  await page.evaluateOnNewDocument(watchTheBar);
  await page.goto(`${server.url}?prefs=fresh&dt=${DT}`);
  // A few megabytes at 200 kB/s: tens of seconds of frames.
  await until(page, {}, (a) => a.scene === 'MainMenuScene', 60 * FRAMES, 'the menu over the slow line');
  const bar = await page.evaluate(() => window.sizzleBar);
  assert.ok(bar.every((w, i) => i === 0 || w >= bar[i - 1]), `the bar never goes back: ${bar}`);
  assert.strictEqual(bar[bar.length - 1], 100, 'full as the game starts');
  assert.ok(new Set(bar.filter((w) => w > 0 && w < 100)).size >= 10, `steps on the way: ${[...new Set(bar)]}`);
  // A line slower still: the station's files take longer than the loading screen's 4 s, which
  // holds the station until they are here (none missing on arrival).
  await page.cdp.send('Network.emulateNetworkConditions', { ...THREE_G, downloadThroughput: 10e3 });
  await playByTouch(page, TO_THE_STEAK, 60 * FRAMES);
  // Each frame of the loading screen: the share of the station's bytes come as the game sees it
  // (its bar goes no further), beside where the bar's time rule alone would have it.
  const first = await probe(page);
  const seen = [];
  for (let a = first; a.scene === 'LoadingScene'; a = await nextFrame(page)) {
    seen.push({ come: a.preload, rule: Math.min(1, (a.time - first.time) / 4.05) });
    assert.ok(seen.length < 60 * FRAMES, 'the loading screen ends');
  }
  assert.ok(seen.every((f, i) => i === 0 || f.come >= seen[i - 1].come), 'the bytes only ever come');
  assert.ok(seen.some((f) => f.rule === 1 && f.come < 0.9), `the bytes held the screen: ${JSON.stringify(seen)}`);
  const station = await probe(page);
  assert.strictEqual(station.scene, 'HammerScene');
  assert.ok(station.time - first.time > 4.5, `the loading screen waited ${station.time - first.time} s for the files`);
  assert.strictEqual(await page.evaluate(() => Module.sizzleFiles.progress('HammerScene')), 1);
  assert.deepStrictEqual(gameErrors(page), []);
  await page.close();
});

test('a file the site lacks is named in one line and the game goes on as without it on the desktop', async () => {
  const lacking = testSite(MISSING);
  const other = await serve(lacking);
  try {
    const page = await openPage(browser, SMALL_PHONE);
    await page.goto(`${other.url}?prefs=fresh&dt=${DT}`);
    // The station cannot load without its art: after its loading screen, back to the dishes.
    await playByTouch(page, [...TO_THE_STEAK, { wait_scene: 'SelectionScene', timeout: 8 }], FRAMES);
    const named = page.lines.filter((l) => l.includes('could not fetch'));
    assert.strictEqual(named.length, 1, page.lines.join('\n'));
    assert.ok(named[0].includes(MISSING), named[0]);
    assert.ok(page.errors.some((e) => /HammerScene.*could not be loaded/.test(e)), 'the load says why, as on the desktop');
    // Besides: the browser's own line for the failed request and the missing pictures' lines.
    const others = gameErrors(page).filter((e) => !/could not|^\[error\] missing sprite|^Failed to load resource: .* 404/.test(e));
    assert.deepStrictEqual(others, []);
    await page.close();
  } finally {
    other.stop();
    fs.rmSync(lacking, { recursive: true, force: true });
  }
});
