// A small driver of our own over puppeteer-core: Debian's chromium headless (software WebGL), the
// built site on a local static server, the page's console, and the game's probe.
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '../..');

function findChromium() {
  if (process.env.SIZZLE_CHROMIUM) return process.env.SIZZLE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set SIZZLE_CHROMIUM)');
}

// Serves `folder` on 127.0.0.1 through tools/web/serve.py; resolves to { url, stop }.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(ROOT, 'tools/web/serve.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(chunk.toString());
      if (m) resolve({ url: m[1], stop: () => server.kill() });
    });
  });
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sizzle-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to start as root inside its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, ignoreDefaultArgs: ['--user-data-dir'] });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page at a device's size with touch, its console gathered in `lines` and errors in `errors`.
async function openPage(browser, device) {
  const page = await browser.newPage();
  await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: device.ratio, hasTouch: true, isMobile: true });
  page.lines = [];
  page.errors = [];
  page.on('console', (msg) => {
    page.lines.push(msg.text());
    if (msg.type() === 'error') page.errors.push(msg.text());
  });
  page.on('pageerror', (e) => page.errors.push(String(e.stack || e)));
  page.cdp = await page.createCDPSession();
  return page;
}

// The game's answer to one probe question (see PageProbeBrowser.cpp), or null before it runs.
function probe(page, question = {}) {
  return page.evaluate((q) => {
    if (!window.Module || !Module.calledRun || !Module._sizzle_probe) return null;
    try {
      return JSON.parse(Module.ccall('sizzle_probe', 'string', ['string'], [JSON.stringify(q)]));
    } catch (e) {
      return null;
    }
  }, question);
}

// Waits, frame by frame, until the probe's answer satisfies `ok`; fails after `frames` frames.
async function until(page, question, ok, frames, what) {
  for (let i = 0; i < frames; i++) {
    const a = await probe(page, question);
    if (a && ok(a)) return a;
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
  throw new Error(`gave up waiting for ${what} after ${frames} frames (scene ${(await probe(page))?.scene})`);
}

module.exports = { ROOT, serve, launch, openPage, probe, until };
