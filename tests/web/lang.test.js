// The browser's preferred languages reach the game through SDL (navigator.languages): the grown-ups'
// texts take the first of them that the game carries, else English.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { ROOT, serve, launch, openPage, until } = require('./browser');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const LAPTOP = { name: 'laptop', width: 1280, height: 720, ratio: 1 };
const FRAMES = 1200;

let server, browser;
test.before(async () => {
  server = await serve(SITE);
  browser = await launch();
});
test.after(async () => {
  await browser?.close();
  server?.stop();
});

test('the page\'s preferred languages choose the grown-ups\' texts', async () => {
  const cases = [
    [['ja-JP', 'ru-RU', 'en-US'], 'ru'],
    [['pt-BR', 'pt'], 'pt_BR'],
    [['de-AT'], 'de'],
    [['ko-KR', 'ja'], 'en'],
  ];
  for (const [languages, code] of cases) {
    const page = await openPage(browser, LAPTOP);
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
    await page.goto(`${server.url}?prefs=fresh&dt=0.1&trace=console`);
    await until(page, {}, (a) => a.scene === 'MainMenuScene', FRAMES, 'the menu');
    const chosen = page.lines.filter((l) => l.startsWith('sizzle-trace '))
      .map((l) => JSON.parse(l.slice(13))).filter((e) => e.ev === 'language').map((e) => e.code);
    assert.deepStrictEqual(chosen, [code], `navigator.languages ${languages.join(', ')}`);
    await page.close();
  }
});
