// The page as an app on a phone or tablet: kept for play without a connection by the service worker,
// full screen on the first touch, the screen kept awake while the game shows, a picture asking to
// turn a phone held upright (the game waits meanwhile), and the browser asked to keep the storage.
// Its state is in window.sizzleApp, for the tests and for anyone looking in the console.
'use strict';
(function () {
  if (!window.Module) return;  // the plain page of a browser that cannot play: nothing to keep
  const app = window.sizzleApp = {
    started: false,
    offline: 'pending',   // pending, ready, failed or unsupported
    build: null,          // the version serving this page from the cache, once known
    upright: false,
    fullscreen: 'off',    // off, on, refused or unsupported
    wakeLock: 'off',      // off, held, released, refused or unsupported
    wakeLockAsks: 0,
    persist: 'unasked',   // unasked, kept, not kept or unsupported
    persistAsks: 0,
  };

  // One line in the console for each kind of trouble, however often it comes back.
  const said = new Set();
  function sayOnce(kind, text) {
    if (said.has(kind)) return;
    said.add(kind);
    console.warn(text);
  }

  // --- Play without a connection -----------------------------------------------------------------

  function offlineFailed(why) {
    app.offline = 'failed';
    sayOnce('offline', 'sizzle: the game could not be kept for play without a connection (' + why + '); playing on online');
  }

  // The art set the worker keeps, told in its name: the one the page chose, or 2x for a touch screen
  // that would show it once turned (the page chooses by the height it starts at) or that ever
  // showed it, so a start offline the other way round still finds its art.
  function artSet() {
    const turned = Math.round(Math.max(innerWidth, innerHeight) * (window.devicePixelRatio || 1)) > 900;
    let shown = null;
    try {
      shown = localStorage.getItem('sizzleArtSet');
    } catch (e) { /* no storage: decided afresh each start */ }
    const set = Module.sizzleDensity === 2 || shown === '2x' || (turned && matchMedia('(pointer: coarse)').matches) ? '2x' : '1x';
    try {
      localStorage.setItem('sizzleArtSet', set);
    } catch (e) { /* as above */ }
    return set;
  }

  function keepOffline() {
    const workers = navigator.serviceWorker;
    if (!workers) {
      app.offline = 'unsupported';
      return;
    }
    workers.addEventListener('message', (e) => {
      const m = e.data || {};
      if (m.sizzle === 'offline-failed') offlineFailed(m.why);
      else if (m.sizzle === 'offline-ready' && app.offline !== 'failed') app.offline = 'ready';
      else if (m.sizzle === 'version') {
        app.build = m.build;
        if (m.whole) app.offline = 'ready';
      }
    });
    const askVersion = () => workers.controller && workers.controller.postMessage({ sizzle: 'version?' });
    workers.addEventListener('controllerchange', askVersion);
    askVersion();
    workers.register('sw.js?class=' + artSet(), { scope: './' }).catch((e) => offlineFailed(String(e.message || e)));
  }

  // --- Full screen on the first touch -------------------------------------------------------------

  let enteredOnce = false;
  function fullscreenOnTouch() {
    if (enteredOnce || app.fullscreen === 'unsupported') return;
    const root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen) {
      app.fullscreen = 'unsupported';
      return;
    }
    if (document.fullscreenElement || matchMedia('(display-mode: fullscreen)').matches) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
      // Once only: a grown-up who leaves full screen is not sent back at the next touch.
      enteredOnce = true;
      app.fullscreen = 'on';
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    }, () => { app.fullscreen = 'refused'; });
  }
  document.addEventListener('touchend', fullscreenOnTouch, { capture: true, passive: true });
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && app.fullscreen === 'on') app.fullscreen = 'off';
  });

  // --- The screen kept awake while the game shows --------------------------------------------------

  let lock = null, asking = false;
  function holdScreen() {
    if (!app.started || lock || asking || document.visibilityState !== 'visible') return;
    if (!navigator.wakeLock) {
      app.wakeLock = 'unsupported';
      return;
    }
    asking = true;
    app.wakeLockAsks++;
    navigator.wakeLock.request('screen').then((sentinel) => {
      lock = sentinel;
      app.wakeLock = 'held';
      sentinel.addEventListener('release', () => {
        lock = null;
        app.wakeLock = 'released';
      });
      // Hidden while the browser was deciding: let go at once.
      if (document.visibilityState !== 'visible') sentinel.release();
    }, () => {
      // A low battery or a browser that will not: the screen sleeps as it always would.
      app.wakeLock = 'refused';
    }).finally(() => { asking = false; });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') holdScreen();
    else if (lock) lock.release();
  });

  // --- Storage kept, so the badges and settings are not swept away ---------------------------------

  function keepStorage() {
    if (app.persistAsks) return;
    if (!navigator.storage || !navigator.storage.persist) {
      app.persist = 'unsupported';
      return;
    }
    app.persistAsks++;
    navigator.storage.persisted().then((kept) => kept || navigator.storage.persist())
      .then((kept) => { app.persist = kept ? 'kept' : 'not kept'; }, () => { app.persist = 'not kept'; });
  }

  // --- A phone held upright: the turn picture, and the game waits ---------------------------------

  const turn = document.createElement('div');
  turn.id = 'turn';
  turn.setAttribute('role', 'img');
  turn.setAttribute('aria-label', 'Turn the screen sideways to play');
  turn.innerHTML = '<img class="mascot" src="turn-mascot.svg" alt="" draggable="false">' +
    '<svg class="turning" viewBox="-80 -80 160 160" aria-hidden="true">' +
    '<path class="arrow" d="M 52 -40 A 66 66 0 0 1 52 40" fill="none" stroke="#8a4a22" stroke-width="7" stroke-linecap="round"/>' +
    '<path class="arrow" d="M 40 36 L 52 42 L 58 29" fill="none" stroke="#8a4a22" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' +
    '<g class="phone"><rect x="-27" y="-48" width="54" height="96" rx="10" fill="#4a2c1a"/>' +
    '<rect x="-21" y="-38" width="42" height="72" rx="3" fill="#ffe9ad"/>' +
    '<circle cx="0" cy="41" r="3" fill="#ffe9ad"/>' +
    '<path d="M -12 8 L 12 8 M -9 16 L 9 16" stroke="#de3b2b" stroke-width="4" stroke-linecap="round"/>' +
    '<path d="M -4 0 Q -8 -8 -2 -14 Q 0 -8 4 -10 Q 8 -4 4 0 Z" fill="#ff9a3b"/></g>' +
    '</svg>';
  turn.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
  document.body.appendChild(turn);

  // The game is told each change; before it runs it answers 0 and is told again next frame.
  let told = null, retrying = false;
  function tellGame() {
    if (told === app.upright) return;
    const game = window.Module;
    if (game.sizzleRefused) return;  // the game will not start: the page says why
    if (game.calledRun && game._sizzle_page_upright && game._sizzle_page_upright(app.upright ? 1 : 0)) {
      told = app.upright;
      if (!app.started) gameStarted();
    } else if (!retrying) {
      retrying = true;
      requestAnimationFrame(() => {
        retrying = false;
        tellGame();
      });
    }
  }

  function checkUpright() {
    const upright = innerWidth < innerHeight;
    if (upright === app.upright && told !== null) return;
    app.upright = upright;
    document.documentElement.classList.toggle('upright', upright);
    tellGame();
  }
  for (const type of ['resize', 'orientationchange']) addEventListener(type, checkUpright);

  function gameStarted() {
    app.started = true;
    holdScreen();
    keepStorage();
    keepOffline();
  }

  checkUpright();
})();
