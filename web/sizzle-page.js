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
    // The scenes that come with no loading screen before them, fetched while the first ones play.
    for (const scene of known.soon) sceneFiles.request(scene);
    Module.callMain(args);
  }

  // The page's bar: bytes of the program and of the first scenes' files, as they arrive.
  const bar = { got: 0, total: 0 };
  function counted(n) {
    bar.got += n;
    if (bar.total > 0) fill.style.width = Math.min(100, Math.round((100 * bar.got) / bar.total)) + '%';
  }

  // The body of `url`, its bytes counted by `onBytes` as they arrive.
  async function fetchBytes(url, onBytes) {
    const answer = await fetch(url);
    if (!answer.ok) throw new Error('HTTP status ' + answer.status);
    const reader = answer.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      size += value.length;
      onBytes(value.length);
    }
    const all = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    return all;
  }

  // The same answer, its bytes counted as the compiler takes them (it compiles while they stream in).
  function countedWasm(answer) {
    const reader = answer.body.getReader();
    const stream = new ReadableStream({
      async pull(into) {
        const { done, value } = await reader.read();
        if (done) {
          into.close();
        } else {
          counted(value.length);
          into.enqueue(value);
        }
      },
    });
    return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
  }

  function cannotLoad(file, why) {
    console.error('sizzle: could not fetch ' + file + ' (' + why + ')');
    plainPage('Sizzle could not be loaded. Please check the connection and reload.');
  }

  // The art set as the game picks it (ArtDensity: 2x above 900 pixels of height), so only the set
  // this screen shows is fetched; the game is told the same.
  const density = Math.round(innerHeight * (window.devicePixelRatio || 1)) > 900 ? '2' : '1';
  args.push('--density', density);

  // The resources come in bundles (res/files.json says which each scene needs): the first scenes'
  // before the game starts, each further scene's when the game first asks (SceneFiles), written
  // into /res as they come. A bundle that cannot be fetched logs one line and counts as come: its
  // files stay missing, as on a desktop without them.
  let fsReady;
  const whenFS = new Promise((resolve) => { fsReady = resolve; });
  const manifest = fetch('res/files.json').then((answer) => {
    if (!answer.ok) throw new Error('HTTP status ' + answer.status);
    return answer.json();
  });
  const bundles = new Map();  // path -> { got, bytes, done, arrived }
  function fetchBundle(m, path, first) {
    let state = bundles.get(path);
    if (state) return state.arrived;
    state = { got: 0, bytes: m.bundles[path] ? m.bundles[path].bytes : 0, done: false };
    bundles.set(path, state);
    state.arrived = fetchBytes(path, (n) => {
      state.got += n;
      if (first) counted(n);
    }).then((body) => whenFS.then(() => {
      const FS = Module.FS;
      for (const [file, at, size] of m.bundles[path].files) {
        const slash = file.lastIndexOf('/');
        if (slash > 0) FS.createPath('/res', file.substring(0, slash), true, true);
        FS.writeFile('/res/' + file, body.subarray(at, at + size));
      }
    })).catch((e) => {
      console.error('sizzle: could not fetch ' + path + ' (' + e.message + '); the game goes on without its files');
    }).finally(() => { state.done = true; });
    return state.arrived;
  }
  let known = null;  // the manifest, once it has come
  const sceneBundles = (scene) => (known && known.scenes[scene] && known.scenes[scene][density]) || [];
  const sceneFiles = {
    request(scene) {
      for (const path of sceneBundles(scene)) fetchBundle(known, path, false);
    },
    progress(scene) {
      let got = 0, bytes = 0, done = true;
      for (const path of sceneBundles(scene)) {
        const state = bundles.get(path);
        if (!state || !state.done) done = false;
        got += state ? Math.min(state.got, state.bytes) : 0;
        bytes += known.bundles[path].bytes;
      }
      return done ? 1 : bytes > 0 ? Math.min(0.99, got / bytes) : 0;
    },
  };

  // The first scenes' bundles, fetched as soon as the manifest says which.
  const startFiles = manifest.then((m) => {
    known = m;
    bar.total = m.program['sizzle.wasm'] + m.program['sizzle.js'] +
      m.start[density].reduce((n, path) => n + m.bundles[path].bytes, 0);
    counted(0);
    return Promise.all(m.start[density].map((path) => fetchBundle(m, path, true)));
  });
  startFiles.catch((e) => cannotLoad('res/files.json', e.message));

  window.Module = {
    canvas,
    preRun: [prepare, () => {
      Module.FS.mkdir('/res');
      fsReady();
      Module.addRunDependency('sizzle-start');
      startFiles.then(() => Module.removeRunDependency('sizzle-start'), () => {});
    }],
    onRuntimeInitialized: start,
    print: (text) => console.log(text),
    // The game's log comes as "[level] text" on its error stream: each level to its console kind.
    printErr: (text) => {
      const level = /^\[(\w+)\]/.exec(text);
      const kind = !level ? 'error' : level[1] === 'warning' || level[1] === 'warn' ? 'warn' : level[1] === 'error' || level[1] === 'critical' ? 'error' : 'log';
      console[kind](text);
    },
    sizzleQuit: () => console.log('sizzle-quit'),
    sizzleFiles: sceneFiles,
    sizzleDensity: Number(density),  // for the service worker, which keeps that set for offline play
  };

  // The program, the manifest and the first files fetched side by side; the wasm compiles as it
  // streams in.
  const wasm = fetch('sizzle.wasm');
  Module.instantiateWasm = (imports, receive) => {
    wasm.then((answer) => {
      if (!answer.ok) throw new Error('HTTP status ' + answer.status);
      return WebAssembly.instantiateStreaming(countedWasm(answer), imports);
    }).then((made) => receive(made.instance, made.module), (e) => cannotLoad('sizzle.wasm', e.message));
    return {};
  };
  fetchBytes('sizzle.js', counted).then((program) => {
    const script = document.createElement('script');
    script.text = new TextDecoder().decode(program);
    document.body.appendChild(script);
  }).catch((e) => cannotLoad('sizzle.js', e.message));
})();
