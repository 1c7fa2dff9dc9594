// The three screens the browser build is looked at on, in CSS pixels and device pixel ratio.
'use strict';
const PHONE = { name: 'phone', width: 844, height: 390, ratio: 3 };
const TABLET = { name: 'tablet', width: 1024, height: 768, ratio: 2 };
const LAPTOP = { name: 'laptop', width: 1366, height: 768, ratio: 1 };
// A 3G-like line for DevTools' throttling: 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency (bytes a second).
const THREE_G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
module.exports = { PHONE, TABLET, LAPTOP, DEVICES: [PHONE, TABLET, LAPTOP], THREE_G };
