// What assistive technology finds on the page, in Debian's headless Chromium:
// axe-core (pinned in web/package.json) reports no violation on the menu, and
// a new player's first merge, made by keys alone, is read out of the live
// region in the player's language (English and German); the window on top's
// buttons are real buttons on the page, and pressing one presses the game's.
//
//   node web/test/a11y.mjs --site build/web --out build/web-test

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { createSiteServer } from '../serve.mjs';
import { waitFor } from './wait.mjs';

const options = { site: 'build/web', out: 'build/web-test', chromium: '/usr/bin/chromium' };
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
fs.mkdirSync(options.out, { recursive: true });
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const watchdog = setTimeout(() => {
  console.log('FAIL  the accessibility run took more than 4 minutes');
  process.exit(1);
}, 240000);

let failures = 0;
function check(what, isGood, detail = '') {
  console.log(`${isGood ? 'ok   ' : 'FAIL '} ${what}${isGood || !detail ? '' : ': ' + detail}`);
  failures += isGood ? 0 : 1;
}

const server = createSiteServer(options.site);
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({
  executablePath: options.chromium,
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

// settings: the name of the menu's settings button, an icon alone, in the language.
const languages = [
  { locale: 'en-US', merge: 'Two 3s make a 4', settings: 'Settings' },
  { locale: 'de-DE', merge: 'Zwei 3er ergeben eine 4', settings: 'Einstellungen' },
];
try {
  for (const [index, language] of languages.entries()) {
    const context = await browser.newContext({ locale: language.locale, viewport: { width: 450, height: 800 } });
    const page = await context.newPage();
    let isMenuShown = false;
    page.on('console', (message) => {
      isMenuShown = isMenuShown || /First frame presented/.test(message.text());
    });
    await page.goto(url);
    await waitFor(() => isMenuShown, 90000, 'the first frame');

    // The menu's buttons on the page, named in the player's language, icons alone as well.
    const buttonNames = () => page.evaluate(() => Array.from(document.querySelectorAll('#window-buttons button'), (b) => b.textContent));
    const menu = await waitFor(async () => {
      const names = await buttonNames();
      return names.length > 0 ? names : null;
    }, 10000, "the menu's buttons").catch(() => []);
    check(`the menu's icon buttons are named in ${language.locale}`, menu.includes(language.settings), JSON.stringify(menu));

    if (index === 0) {
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(async () => {
        const found = await window.axe.run(document);
        return found.violations.map((violation) => `${violation.id} (${violation.nodes.length})`);
      });
      check('axe-core finds no violation on the page', result.length === 0, result.join(', '));

      // The settings button pressed on the page opens the game's settings, whose rows then stand
      // in the menu's place (in the player's language), and its close button shuts it.
      await page.evaluate(() => {
        const settings = Array.from(document.querySelectorAll('#window-buttons button')).find((b) => b.textContent === 'Settings');
        if (settings) {
          settings.click();
        }
      });
      const rows = await waitFor(async () => {
        const names = await buttonNames();
        return names.includes('Sound') ? names : null;
      }, 10000, 'the settings window').catch(async () => buttonNames());
      check("a page button presses the game's: the settings window's rows replace the menu's", rows.includes('Sound'), JSON.stringify(rows));
      await page.evaluate(() => {
        const close = Array.from(document.querySelectorAll('#window-buttons button')).find((b) => b.textContent === 'Close');
        if (close) {
          close.click();
        }
      });
      await waitFor(async () => (await buttonNames()).includes('Settings'), 10000, 'the menu again').catch(() => null);
    }

    // Keys only: the menu's main button, the tutorial's Next, then the guided merge of the 3 at
    // the bottom row's third cell onto its neighbour; the cursor starts on the bottom row's middle.
    const press = async (key, times = 1) => {
      for (let i = 0; i < times; i += 1) {
        await page.keyboard.press(key);
        await page.waitForTimeout(150);
      }
    };
    await page.focus('#canvas');
    await press('Enter');
    await page.waitForTimeout(1500);
    await press('Enter');
    await page.waitForTimeout(4000);
    await press('ArrowLeft', 2);
    await press('Space');
    await press('ArrowRight');
    const said = await waitFor(async () => {
      const lines = await page.evaluate(() => (window.tesseraA11y ? window.tesseraA11y.said() : []));
      return lines.length > 0 ? lines : null;
    }, 20000, 'an announcement').catch(() => []);
    await page.screenshot({ path: path.join(options.out, `a11y-${language.locale}.png`) });
    check(`the live region reads the merge in ${language.locale}`, said.includes(language.merge), JSON.stringify(said));
    const region = await page.evaluate(() => {
      const live = document.getElementById('announcer');
      return live ? `${live.getAttribute('role')}/${live.getAttribute('aria-live')}` : 'none';
    });
    check('the live region is a polite status', region === 'status/polite', region);
    await context.close();
  }
} catch (error) {
  check('the accessibility run', false, error.message);
} finally {
  await browser.close();
  server.close();
  clearTimeout(watchdog);
}
console.log(`${languages.length * 2 + 3 - failures} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
