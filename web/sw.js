// Sizzle's service worker: keeps one version of the site whole, so the game plays without a
// connection. Above this line the build puts BUILD (the version) and FILES (each file's digest, by
// screen class: common to all, and the high-density screens' art). The page registers it as
// sw.js?class=1x or 2x, the art it shows.
const CLASS = new URL(self.location.href).searchParams.get('class') === '2x' ? '2x' : '1x';
const CACHE = `sizzle-${BUILD}-${CLASS}`;
const SCOPE = self.registration.scope;
const PAGE = new URL('index.html', SCOPE).href;
const WANTED = { ...FILES.common, ...(CLASS === '2x' ? FILES['2x'] : {}) };
const AT_ONCE = 4;  // files fetched side by side while filling

async function tell(message) {
  for (const client of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' })) client.postMessage(message);
}

const hex = (bytes) => Array.from(new Uint8Array(bytes), (b) => b.toString(16).padStart(2, '0')).join('');

// One file into the cache, only as this version has it: a file the server has already replaced by
// the next version's fails the whole fill rather than mix two versions.
async function keep(cache, path) {
  const answer = await fetch(new Request(new URL(path, SCOPE), { cache: 'no-cache' }));
  if (!answer.ok) throw new Error(`${path}: HTTP status ${answer.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await answer.clone().arrayBuffer())).slice(0, 16);
  if (digest !== WANTED[path]) throw new Error(`${path} is of another version`);
  await cache.put(new URL(path, SCOPE).href, answer);
}

// Fills the cache with every wanted file not yet in it, one fill at a time; on any failure (storage full, a file gone
// or changed) nothing of it is kept and the page hears why, so it plays on from the network.
let filling = null;
function fill() {
  filling = filling || fillOnce().finally(() => { filling = null; });
  return filling;
}

async function fillOnce() {
  try {
    const cache = await caches.open(CACHE);
    const have = new Set((await cache.keys()).map((r) => r.url));
    const missing = Object.keys(WANTED).filter((p) => !have.has(new URL(p, SCOPE).href));
    const work = missing.slice();
    await Promise.all(Array.from({ length: AT_ONCE }, async () => {
      while (work.length) await keep(cache, work.shift());
    }));
    await tell({ sizzle: 'offline-ready', build: BUILD });
  } catch (e) {
    await caches.delete(CACHE);
    await tell({ sizzle: 'offline-failed', build: BUILD, why: String((e && (e.message || e.name)) || e) });
    throw e;
  }
}

self.addEventListener('install', (event) => event.waitUntil(fill()));

// The new version takes over only once no page of the old one is open (the browser's own waiting),
// then drops every other version's cache.
self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) if (name.startsWith('sizzle-') && name !== CACHE) await caches.delete(name);
  await self.clients.claim();
})()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page whatever its parameters (?dt=, ?script=) is the one kept page.
  const bare = url.origin + url.pathname;
  const page = request.mode === 'navigate' && (bare === SCOPE || bare === PAGE);
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(page ? PAGE : request)).then((kept) => kept || fetch(request)));
});

// The page asks which version serves it; a cache the browser swept meanwhile is filled again.
self.addEventListener('message', (event) => {
  if (!event.data || event.data.sizzle !== 'version?') return;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const whole = (await cache.keys()).length >= Object.keys(WANTED).length;
    event.source.postMessage({ sizzle: 'version', build: BUILD, class: CLASS, whole });
    if (!whole) await fill().catch(() => {});
  })());
});
