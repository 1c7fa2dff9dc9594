// Screenshots of every scene of the build order on a phone, a tablet and a laptop, each scene
// loaded in turn through the probe (its files fetched as the game asks), for a person to look at.
// usage: node tests/web/shots.js [SCENE,...]   (after ./sizzle web; into build-web/screenshots/scenes/)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { ROOT, serve, launch, openPage, probe, until } = require('./browser');
const { DEVICES } = require('./devices');

const SITE = process.env.SIZZLE_WEB_SITE || path.join(ROOT, 'build-web/site');
const OUT = path.join(ROOT, 'build-web/screenshots/scenes');
const SETTLE = 2;  // game seconds in a scene before its picture (its opening moves over)

(async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'res/files.json'), 'utf8'));
  const scenes = process.argv[2] ? process.argv[2].split(',') : Object.keys(manifest.scenes);
  fs.mkdirSync(OUT, { recursive: true });
  const server = await serve(SITE);
  const browser = await launch();
  try {
    for (const device of DEVICES) {
      const page = await openPage(browser, device);
      await page.goto(`${server.url}?prefs=fresh&dt=0.1`);
      await until(page, {}, (a) => a.scene === 'MainMenuScene', 6000, 'the menu');
      for (const scene of scenes) {
        await probe(page, { load: scene });
        const start = await until(page, {}, (a) => a.scene === scene, 6000, scene);
        await until(page, {}, (a) => a.time >= start.time + SETTLE, 6000, `${SETTLE} s into ${scene}`);
        const file = path.join(OUT, `${device.name}-${scene}.png`);
        await page.screenshot({ path: file });
        console.log(file);
      }
      for (const e of page.errors) console.log(`${device.name}: ${e}`);
      await page.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
})();
