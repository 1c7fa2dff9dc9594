// Sizzle's page: checks the browser, shows the loading bar, keeps the browser's own gestures off
// the canvas, wires settings, snapshots, sound and the test parameters, then starts the game.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const PREFS = '/prefs', SNAPSHOTS = '/snapshots', SCRIPTS = '/scripts';

  function plainPage(text) {
    const message = document.getElementById('message');
    message.textContent = text;
    message.style.display = 'flex';
    loading.style.display = 'none';
    canvas.style.display = 'none';
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || !hasWebGL()) {
    plainPage('Sizzle needs a browser with WebAssembly and WebGL turned on. Please open it in an up-to-date browser.');
    return;
  }

  // Scrolling, pinch zoom, pull to refresh, the long-press menu and text selection stay off the
  // game; SDL hears the same events through its own listeners.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }
  for (const type of ['contextmenu', 'selectstart', 'gesturestart', 'gesturechange', 'dblclick']) {
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
  }

  // Browsers start sound only after a touch: the first one resumes the context the mixer opened,
  // and the mixer has consumed nothing while it was held, so music that should play starts now.
  function startSound() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const type of ['touchstart', 'touchend', 'mousedown', 'pointerup', 'keydown']) {
    document.addEventListener(type, startSound, { capture: true });
  }

  // A ?script= names a file of this site, nothing else: no address, no absolute path, no "..".
  function scriptPath(value) {
    if (!value || /^[a-z][a-z0-9+.-]*:/i.test(value) || value.startsWith('/') || value.includes('..') ||
        value.includes('\\')) return null;
    return value;
  }

  // Settings: written through to the browser's storage after every save, one sync at a time.
  let storageRefused = false, syncing = false, syncAgain = false;
  function refuseStorage(why) {
    if (storageRefused) return;
    storageRefused = true;
    console.warn('sizzle: this browser does not keep settings (' + why + '); playing on without saving');
  }
  function storeSettings() {
    if (storageRefused) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) refuseStorage(String(err.message || err));
      if (syncAgain) {
        syncAgain = false;
        storeSettings();
      }
    });
  }

  function offerDownload(path) {
    const name = path.substring(path.lastIndexOf('/') + 1);
    const bytes = Module.FS.readFile(path);
    const type = name.endsWith('.png') ? 'image/png' : 'image/jpeg';
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function hookFiles(FS) {
    // The settings file lands by a rename over the old one: whole or not at all, then stored.
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (String(to).startsWith(PREFS + '/')) storeSettings();
      return result;
    };
    // A snapshot written whole is handed to the player as a download of that file.
    const close = FS.close;
    FS.close = function (stream) {
      const written = stream && (stream.flags & 3) !== 0 && String(stream.path).startsWith(SNAPSHOTS + '/');
      const result = close.apply(this, arguments);
      if (written) {
        try {
          offerDownload(stream.path);
        } catch (e) {
          console.warn('sizzle: could not hand over the snapshot ' + stream.path);
        }
      }
      return result;
    };
  }

  // ?trace=console: each trace line goes to the console as "sizzle-trace <json>".
  function traceDevice(FS) {
    let bytes = [];
    const decoder = new TextDecoder();
    FS.createDevice('/dev', 'trace', null, (code) => {
      if (code === 10) {
        console.log('sizzle-trace ' + decoder.decode(new Uint8Array(bytes)));
        bytes = [];
      } else if (code !== null && code !== undefined) {
        bytes.push(code);
      }
    });
  }

  const args = ['run', '--resources', '/res', '--prefs', PREFS + '/settings.json', '--snapshots', SNAPSHOTS];
  const dt = params.get('dt');
  if (dt !== null) args.push('--dt', dt);
  if (params.get('trace') === 'console') args.push('--trace', '/dev/trace');

  function prepare() {
    const FS = Module.FS;
    FS.mkdir(SNAPSHOTS);
    FS.mkdir(SCRIPTS);
    FS.mkdir(PREFS);
    hookFiles(FS);
    if (params.get('trace') === 'console') traceDevice(FS);
    // Without IndexedDB at all, mounting would abort the program: settings then stay in memory.
    let storage = typeof indexedDB !== 'undefined' && indexedDB !== null;
    if (!storage) refuseStorage('no IndexedDB');
    try {
      if (storage) FS.mount(FS.filesystems.IDBFS, {}, PREFS);
    } catch (e) {
      storage = false;
      refuseStorage(String(e.message || e));
    }
    Module.addRunDependency('sizzle-prefs');
    const loaded = (err) => {
      if (err) refuseStorage(String(err.message || err));
      if (params.get('prefs') === 'fresh') {
        try {
          FS.unlink(PREFS + '/settings.json');
        } catch (e) { /* no settings yet */ }
        storeSettings();
      }
      Module.removeRunDependency('sizzle-prefs');
    };
    try {
      if (storage) FS.syncfs(true, loaded);
      else loaded(null);
    } catch (e) {
      loaded(e);
    }

    const wanted = params.get('script');
    if (wanted === null) return;
    const path = scriptPath(wanted);
    if (!path) {
      console.error('sizzle: the script parameter ' + JSON.stringify(wanted) + ' is not a file of this site');
      Module.sizzleRefused = true;
      return;
    }
    Module.addRunDependency('sizzle-script');
    fetch(path).then((answer) => {
      if (!answer.ok) throw new Error('HTTP status ' + answer.status);
      return answer.arrayBuffer();
    }).then((body) => {
      const file = SCRIPTS + '/' + path.replace(/\//g, '_');
      FS.writeFile(file, new Uint8Array(body));
      args.push('--script', file);
    }).catch((e) => {
      console.error('sizzle: cannot fetch the script ' + path + ': ' + e.message);
      Module.sizzleRefused = true;
    }).finally(() => Module.removeRunDependency('sizzle-script'));
  }

  function start() {
    if (Module.sizzleRefused) {
      plainPage('This script cannot be played.');
      return;
    }
    // The window starts at the page's size; SDL follows the canvas's CSS size from then on.
    args.push('--size', Math.max(1, innerWidth) + 'x' + Math.max(1, innerHeight));
    loading.style.display = 'none';
    canvas.focus();
    Module.callMain(args);
  }

  window.Module = {
    canvas,
    preRun: [prepare],
    onRuntimeInitialized: start,
    print: (text) => console.log(text),
    // The game's log comes as "[level] text" on its error stream: each level to its console kind.
    printErr: (text) => {
      const level = /^\[(\w+)\]/.exec(text);
      const kind = !level ? 'error' : level[1] === 'warning' || level[1] === 'warn' ? 'warn' : level[1] === 'error' || level[1] === 'critical' ? 'error' : 'log';
      console[kind](text);
    },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) fill.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
    },
    sizzleQuit: () => console.log('sizzle-quit'),
  };
  // The art set as the game picks it (ArtDensity: 2x above 900 pixels of height), so only the set
  // this screen shows is fetched; the game is told the same.
  const density = Math.round(innerHeight * (window.devicePixelRatio || 1)) > 900 ? 2 : 1;
  args.push('--density', String(density));
  Module.sizzleDensity = density;  // and the service worker, which keeps that set for offline play
  const files = ['sizzle-base.js', ...(density === 2 ? ['sizzle-2x.js'] : []), 'sizzle.js'];
  (function next() {
    const file = files.shift();
    if (!file) return;
    const script = document.createElement('script');
    script.src = file;
    script.onload = next;
    script.onerror = () => {
      console.error('sizzle: could not fetch ' + file);
      plainPage('Sizzle could not be loaded. Please check the connection and reload.');
    };
    document.body.appendChild(script);
  })();
})();
