// Plays a runner script's steps with real touch events sent through the DevTools protocol, at the
// places the game says its objects stand, timed by the game's own clock.
'use strict';
const { probe, until } = require('./browser');

const RUB_STROKES = 2, RUB_REACH = 0.4;  // as the runner rubs: strokes a second, share of the width

// Screen pixels (y up) to the page's CSS pixels.
async function toPage(page, answer, point) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = box.width / answer.width;  // CSS pixels per screen pixel
  return { x: box.left + point[0] * scale, y: box.top + (answer.height - point[1]) * scale, scale };
}

async function where(page, target) {
  const a = await probe(page, { where: target });
  if (!a || !a.point) return { answer: a, error: (a && a.error) || 'no answer' };
  const at = await toPage(page, a, a.point);
  return { answer: a, at, width: a.objectWidth * at.scale };
}

function touch(page, type, at) {
  const touchPoints = type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  return page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
}

async function nextFrame(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  return probe(page);
}

// Until the game's clock reaches `t`.
async function clockAt(page, t) {
  let a = await probe(page);
  while (a.time < t) a = await nextFrame(page);
  return a;
}

// Moves the finger each frame for `seconds` of game time to where `at(t, elapsed)` says, t from 0 to 1.
async function glide(page, at, seconds) {
  const start = (await probe(page)).time;
  for (;;) {
    const a = await nextFrame(page);
    const elapsed = a.time - start;
    const t = Math.min(1, seconds > 0 ? elapsed / seconds : 1);
    const to = await at(t, elapsed);
    await touch(page, 'touchMove', to);
    if (t >= 1) return to;
  }
}

// From `from` toward the point `dest()` gives (it may move, as a target does), over `seconds`.
function line(page, from, dest, seconds) {
  return glide(page, async (t) => {
    const to = await dest();
    return { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t };
  }, seconds);
}

// Plays `steps`; `frames` bounds every wait so a stuck game fails instead of hanging.
async function playByTouch(page, steps, frames = 3000) {
  let last = (await until(page, {}, () => true, frames, 'the game to start')).time;
  let finger = null;
  const strokes = [];  // the last two moves of a pressed finger
  for (const [i, s] of steps.entries()) {
    const name = JSON.stringify(s);
    if (s.wait_scene) {
      await until(page, {}, (a) => a.scene === s.wait_scene, frames, name);
      last = (await probe(page)).time;
      continue;
    }
    if (s.wait_active) {
      await until(page, { active: s.wait_active }, (a) => a.active, frames, name);
      last = (await probe(page)).time;
      continue;
    }
    await clockAt(page, s.at !== undefined ? s.at : last + (s.after || 0));
    if (s.tap !== undefined) {
      const w = await where(page, s.tap);
      if (!w.at) {
        if (s.optional) continue;
        throw new Error(`step ${i} ${name}: ${w.error}`);
      }
      await touch(page, 'touchStart', w.at);
      await nextFrame(page);
      await touch(page, 'touchEnd');
    } else if (s.drag !== undefined) {
      const from = await where(page, s.drag);
      if (!from.at) throw new Error(`step ${i} ${name}: ${from.error}`);
      await touch(page, 'touchStart', from.at);
      const dest = async () => {
        const w = await where(page, s.to);
        if (!w.at) throw new Error(`step ${i} ${name}: ${w.error}`);
        return w.at;
      };
      const to = await line(page, from.at, dest, s.duration ?? 0.5);
      await touch(page, 'touchMove', to);
      await nextFrame(page);
      await touch(page, 'touchEnd');
    } else if (s.rub !== undefined) {
      const w = await where(page, s.rub);
      if (!w.at) throw new Error(`step ${i} ${name}: ${w.error}`);
      const reach = RUB_REACH * w.width;
      await touch(page, 'touchStart', w.at);
      const swing = async (t, elapsed) => ({ x: w.at.x + reach * Math.sin(2 * Math.PI * RUB_STROKES * elapsed), y: w.at.y });
      await glide(page, swing, s.seconds ?? 1);
      // The driver's round trips let some frames pass without a move, which a rub counts by; so,
      // as a child would, it rubs on until what the next step waits for is shown.
      const waitFor = steps[i + 1] && steps[i + 1].wait_active;
      for (let n = 0; waitFor && n < 30 && !(await probe(page, { active: waitFor })).active; n++) {
        await glide(page, swing, 1);
      }
      await touch(page, 'touchEnd');
    } else if (s.press !== undefined) {
      const w = await where(page, s.press);
      if (!w.at) throw new Error(`step ${i} ${name}: ${w.error}`);
      finger = w.at;
      await touch(page, 'touchStart', finger);
    } else if (s.move !== undefined) {
      const w = await where(page, s.move);
      if (!w.at) throw new Error(`step ${i} ${name}: ${w.error}`);
      finger = await line(page, finger, async () => w.at, s.duration ?? 0.5);
      strokes.push({ to: s.move, duration: s.duration ?? 0.5 });
      if (strokes.length > 2) strokes.shift();
    } else if (s.release !== undefined) {
      // A stir, like a rub, counts the frames it moves in: the finger goes on along its last two
      // strokes until what the next step waits for is shown.
      const waitFor = steps[i + 1] && steps[i + 1].wait_active;
      for (let n = 0; waitFor && strokes.length === 2 && n < 30 && !(await probe(page, { active: waitFor })).active; n++) {
        for (const stroke of strokes) {
          const w = await where(page, stroke.to);
          if (w.at) finger = await line(page, finger, async () => w.at, stroke.duration);
        }
      }
      await touch(page, 'touchEnd');
      finger = null;
      strokes.length = 0;
    }
    await nextFrame(page);
    last = (await probe(page)).time;
  }
}

module.exports = { playByTouch, nextFrame, touch, where };
