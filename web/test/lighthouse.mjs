// Lighthouse (pinned in web/package.json) against the page as `make serve-web`
// serves it, on Debian's Chromium, with its standard mobile settings and
// simulated throttling. Three runs; prints the medians of performance and
// accessibility, and each accessibility audit the page fails, and keeps each
// report in --out. The figures are goals, not a budget: this never fails on them.
//
//   node web/test/lighthouse.mjs --site build/web --out build/web-test

import fs from 'node:fs';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { createSiteServer } from '../serve.mjs';

const options = { site: 'build/web', out: 'build/web-test', chromium: '/usr/bin/chromium', runs: '3' };
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
fs.mkdirSync(options.out, { recursive: true });

const server = createSiteServer(options.site);
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const runs = [];
try {
  for (let run = 1; run <= Number(options.runs); run += 1) {
    // A fresh browser each run: nothing cached, no service worker, as a first visit.
    const chrome = await chromeLauncher.launch({
      chromePath: options.chromium,
      chromeFlags: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
    try {
      const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility'] });
      const lhr = result.lhr;
      fs.writeFileSync(path.join(options.out, `lighthouse-${run}.json`), result.report);
      const audit = (id) => lhr.audits[id]?.numericValue ?? NaN;
      runs.push({
        performance: Math.round((lhr.categories.performance.score ?? 0) * 100),
        accessibility: Math.round((lhr.categories.accessibility.score ?? 0) * 100),
        // The accessibility audits that count and failed, by id.
        accessibilityFailures: lhr.categories.accessibility.auditRefs
          .filter((ref) => ref.weight > 0 && lhr.audits[ref.id]?.score === 0)
          .map((ref) => ref.id),
        totalBlockingTime: audit('total-blocking-time'),
        firstContentfulPaint: audit('first-contentful-paint'),
        speedIndex: audit('speed-index'),
        interactive: audit('interactive'),
        transferred: audit('total-byte-weight'),
        errors: lhr.runtimeError ? lhr.runtimeError.message : '',
      });
      console.log(`lighthouse run ${run}: ${JSON.stringify(runs[runs.length - 1])}`);
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.close();
}

const summary = {
  version: '12.2.3',
  runs: runs.length,
  performance: median(runs.map((r) => r.performance)),
  accessibility: median(runs.map((r) => r.accessibility)),
  // Every audit some run failed: the page is the same each run, so normally all agree.
  accessibilityFailures: [...new Set(runs.flatMap((r) => r.accessibilityFailures))].sort(),
  totalBlockingTimeMs: Math.round(median(runs.map((r) => r.totalBlockingTime))),
  firstContentfulPaintMs: Math.round(median(runs.map((r) => r.firstContentfulPaint))),
  speedIndexMs: Math.round(median(runs.map((r) => r.speedIndex))),
  interactiveMs: Math.round(median(runs.map((r) => r.interactive))),
  transferredBytes: Math.round(median(runs.map((r) => r.transferred))),
};
fs.writeFileSync(path.join(options.out, 'lighthouse-summary.json'), JSON.stringify(summary, null, 2) + '\n');
console.log(`measured: Lighthouse ${summary.version} mobile, medians of ${summary.runs}: performance ${summary.performance}, ` +
  `total blocking time ${summary.totalBlockingTimeMs} ms, first contentful paint ${summary.firstContentfulPaintMs} ms, ` +
  `speed index ${summary.speedIndexMs} ms, interactive ${summary.interactiveMs} ms, ${(summary.transferredBytes / 1e6).toFixed(2)} MB transferred ` +
  `(goals: performance >= 95, total blocking time <= 150 ms)`);
console.log(`measured: Lighthouse ${summary.version} accessibility ${summary.accessibility} (goal 100)` +
  (summary.accessibilityFailures.length ? `, failing: ${summary.accessibilityFailures.join(', ')}` : ', no audit failing'));
