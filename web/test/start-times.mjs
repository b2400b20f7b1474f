// How long a player waits for the menu on a phone: the first visit on a slow mobile network (every
// byte paced at 1.6 Mbit/s down with 150 ms of latency, Lighthouse's slow 4G, and the processor
// slowed four times) and the repeat visit with the network off, from the service worker's cache on
// the same slowed processor. Each is timed from the navigation to the game's first frame, three
// times in a fresh browser profile; prints the medians and keeps every run in --out. The goals
// (5 s and 500 ms) are reported, not enforced: the size budget in test-web.mjs is the check.
//
//   node web/test/start-times.mjs --site build/web --out build/web-test

import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';

import { createSiteServer } from '../serve.mjs';
import { waitFor } from './wait.mjs';

const options = { site: 'build/web', out: 'build/web-test', chromium: '/usr/bin/chromium', runs: '3' };
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
fs.mkdirSync(options.out, { recursive: true });

const slowNetwork = { offline: false, latency: 150, downloadThroughput: (1638.4 * 1024) / 8, uploadThroughput: (750 * 1024) / 8 };
const openNetwork = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
const cpuSlowdown = 4;
const goals = { firstVisitMs: 5000, repeatVisitMs: 500 };

const server = createSiteServer(options.site);
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({
  executablePath: options.chromium,
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

// Milliseconds from the navigation to the line the game logs with its first frame, as the page's
// own clock tells them (the navigation's start is the page's time origin).
async function timeToMenu(page, errors) {
  let shownAt = null;
  const listen = (message) => {
    if (shownAt === null && /First frame presented/.test(message.text())) {
      shownAt = page.evaluate(() => performance.now()).catch(() => null);
    }
  };
  page.on('console', listen);
  try {
    await page.goto(url);
    await waitFor(() => shownAt !== null || errors.length > 0, 120000, 'the first frame');
    if (errors.length > 0) {
      throw new Error(errors.join(' | '));
    }
    return Math.round(await shownAt);
  } finally {
    page.off('console', listen);
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const runs = [];
try {
  for (let run = 1; run <= Number(options.runs); run += 1) {
    // A phone's screen (Lighthouse's), touch only; a fresh context: nothing cached, no worker.
    const context = await browser.newContext({ viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true });
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
      await cdp.send('Network.emulateNetworkConditions', slowNetwork);
      const firstVisitMs = await timeToMenu(page, errors);
      // The worker fetches the whole build for the offline copy; that is not the player's wait.
      await cdp.send('Network.emulateNetworkConditions', openNetwork);
      await waitFor(() => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration?.active?.state === 'activated';
      }), 60000, 'the service worker');
      await context.setOffline(true);
      await cdp.send('Network.emulateNetworkConditions', { ...slowNetwork, offline: true });
      const repeatVisitMs = await timeToMenu(page, errors);
      runs.push({ firstVisitMs, repeatVisitMs });
      console.log(`start-up run ${run}: first visit ${firstVisitMs} ms, repeat visit offline ${repeatVisitMs} ms`);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}

const summary = {
  network: { latencyMs: slowNetwork.latency, downloadKbps: 1638.4, uploadKbps: 750 },
  cpuSlowdown,
  runs,
  firstVisitMs: median(runs.map((r) => r.firstVisitMs)),
  repeatVisitMs: median(runs.map((r) => r.repeatVisitMs)),
  goals,
};
fs.writeFileSync(path.join(options.out, 'start-times.json'), JSON.stringify(summary, null, 2) + '\n');
const met = (value, goal) => (value <= goal ? 'met' : 'not met');
console.log(`measured: to the menu on a slow phone, medians of ${runs.length}: first visit on slow 4G ${summary.firstVisitMs} ms ` +
  `(goal ${goals.firstVisitMs} ms, ${met(summary.firstVisitMs, goals.firstVisitMs)}), repeat visit offline ${summary.repeatVisitMs} ms ` +
  `(goal ${goals.repeatVisitMs} ms, ${met(summary.repeatVisitMs, goals.repeatVisitMs)}); CPU ${cpuSlowdown}x slower`);
