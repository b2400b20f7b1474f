// Drives the web build in Debian's headless Chromium, as a player would:
// the page loads without errors and draws the board; a mouse drag and, on a
// phone-sized touch screen, a finger drag each move a piece; leaving and
// opening the page again continues the same board; with the network off the
// page still starts. Prints what it measured (download size, time to the
// first frame, frame times) and leaves screenshots in --out.
//
//   node web/test/test-web.mjs --site build/web --out build/web-test

import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { createSiteServer } from '../serve.mjs';
import { waitFor } from './wait.mjs';
import { decodePng } from './png.mjs';
import { readBoard, sameBoard, describeBoard, findMove, showsMove, findSkipButton } from './board.mjs';
import { wasmSizes } from './wasm-sizes.mjs';
import { fontHasGlyph } from './cmap.mjs';

const options = { site: 'build/web', out: 'build/web-test', chromium: '/usr/bin/chromium', symbols: 'build/web-tree/tessera.js.symbols' };
for (let i = 2; i < process.argv.length; i += 2) {
  options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
}
const site = path.resolve(options.site);
const out = path.resolve(options.out);
fs.mkdirSync(out, { recursive: true });

let passed = 0;
let failed = 0;
function check(name, condition, detail = '') {
  if (condition) {
    passed += 1;
    console.log(`ok    ${name}${detail ? ': ' + detail : ''}`);
  } else {
    failed += 1;
    console.log(`FAIL  ${name}${detail ? ': ' + detail : ''}`);
  }
  return condition;
}

for (const file of ['index.html', 'tessera.js', 'tessera.wasm', 'tessera.data', 'sw.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png',
  'icon-512.png', 'tessera.wasm.br', 'tessera.wasm.gz']) {
  if (!fs.existsSync(path.join(site, file))) {
    console.log(`FAIL  ${file} is missing in ${site}: run make web`);
    console.log('0 passed, 1 failed');
    process.exit(1);
  }
}

// The page as `make serve-web` serves it (compressed, on the loopback address, where http is a
// secure context and the service worker registers). Every answer is counted for the size budget.
const sent = [];
const server = createSiteServer(site, (answer) => sent.push(answer));
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const launch = {
  executablePath: options.chromium,
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
const browser = await chromium.launch(launch);
// The desktop runs in a profile of its own, as a player's browser does: an incognito context
// cannot install the page.
const profile = fs.mkdtempSync(path.join(out, 'profile-'));

const watchdog = setTimeout(() => {
  console.log('FAIL  the run took more than 5 minutes');
  process.exit(1);
}, 300000);

// Everything a page said: console lines, uncaught errors, failed requests.
const watched = [];
function watch(page, name) {
  const seen = { errors: [], lines: [], types: [], firstFrameAt: null, navigatedAt: Date.now() };
  watched.push({ name, seen });
  page.on('console', (message) => {
    const text = message.text();
    seen.lines.push(text);
    seen.types.push(message.type());
    // The game's log lines carry their level; an error line is as bad as a script error.
    if (message.type() === 'error' || /\[(error|critical)\]/.test(text)) {
      seen.errors.push(`${name}: console: ${text}`);
    }
    if (seen.firstFrameAt === null && /First frame presented/.test(text)) {
      seen.firstFrameAt = Date.now();
      // What the server had sent by then: the first screen's downloads end here.
      seen.sentAtFirstFrame = sent.length;
    }
  });
  page.on('pageerror', (error) => seen.errors.push(`${name}: page error: ${error.message}`));
  page.on('requestfailed', (request) => seen.errors.push(`${name}: request failed: ${request.url()} ${request.failure()?.errorText}`));
  return seen;
}

async function shoot(page, name) {
  const png = await page.screenshot({ path: path.join(out, name + '.png') });
  const image = decodePng(png);
  image.scale = image.width / page.viewportSize().width;  // screenshot pixels a page point
  return image;
}

// The board once it has stopped moving: two screenshots in a row that read the same.
async function settledBoard(page, name) {
  let previous = null;
  return waitFor(async () => {
    const board = readBoard(await shoot(page, name));
    if (board && previous && sameBoard(board, previous)) {
      return board;
    }
    previous = board;
    return null;
  }, 20000, `a settled board in ${name}`);
}

async function openGame(page, seen, args) {
  seen.navigatedAt = Date.now();
  seen.firstFrameAt = null;
  await page.goto(`${origin}/index.html?args=${encodeURIComponent(args)}`);
  await waitFor(async () => seen.firstFrameAt !== null || seen.errors.length > 0, 60000, 'the first frame');
  return seen.firstFrameAt - seen.navigatedAt;
}

// Times of the game's own frame work (the main loop's callback), from now on.
async function startFrameTimes(page) {
  await page.evaluate(() => {
    window.tesseraFrames = [];
    let started = 0;
    Module.preMainLoop = () => { started = performance.now(); };
    Module.postMainLoop = () => { window.tesseraFrames.push(performance.now() - started); };
  });
}
async function takeFrameTimes(page) {
  return page.evaluate(() => window.tesseraFrames.splice(0));
}
function summary(times) {
  if (times.length === 0) {
    return 'no frames';
  }
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `${times.length} frames, median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, max ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

// A new player's first game is the tutorial: leave it as a player does, with "Skip all". True when
// there was one and it went.
async function skipTutorial(page, name, isTouch) {
  let isSkipped = false;
  for (let attempt = 0; attempt < 5; attempt += 1) {
    await page.waitForTimeout(500);
    const image = await shoot(page, name);
    const button = findSkipButton(image);
    if (!button) {
      return isSkipped;
    }
    const x = button.x / image.scale;
    const y = button.y / image.scale;
    if (isTouch) {
      await page.touchscreen.tap(x, y);
    } else {
      await page.mouse.click(x, y);
    }
    isSkipped = true;
  }
  return false;
}

function pointOf(board, cell) {  // screenshot pixels to page coordinates
  return { x: (board.left + (cell.x + 0.5) * board.cell) / board.scale, y: (board.top + (cell.y + 0.5) * board.cell) / board.scale };
}

// A friend's link (`#run=<code>`) in a browser that never saw the page: the run is played again before
// anything of it is shown, and said verified. The code is the fuzz corpus's seed of a corpus game.
async function checkSharedLink() {
  const code = fs.readFileSync(new URL('../../tests/fuzz/corpus/runcode/endless-continue.txt', import.meta.url), 'utf8').trim();
  const friend = await browser.newContext({ viewport: { width: 450, height: 800 }, deviceScaleFactor: 1 });
  try {
    const page = await friend.newPage();
    const seen = watch(page, 'shared link');
    await page.goto(`${origin}/index.html#run=${code}`);
    const verified = await waitFor(() => seen.lines.find((line) => /Run code verified/.test(line)) || null, 60000, 'the shared run verified')
      .catch(() => null);
    await page.waitForTimeout(1000);
    await shoot(page, 'shared-link');
    check('a shared link opens its run verified in a fresh browser', verified !== null, verified || seen.lines.filter((line) => /Run code/.test(line)).join(' | '));
    check('no console error, page error or failed request for the shared link', seen.errors.length === 0, seen.errors.join(' | '));
  } finally {
    await friend.close();
  }
}

// The Asian faces come only when their language is in effect: each of the four is fetched and, once
// it has arrived, every text shows without a glyph box (the game logs each character no font draws);
// then with the network off, from the service worker's cache. A profile of its own: a first visit.
async function checkAsianFonts() {
  const fontProfile = fs.mkdtempSync(path.join(out, 'profile-fonts-'));
  const context = await chromium.launchPersistentContext(fontProfile, { ...launch, viewport: { width: 450, height: 800 }, deviceScaleFactor: 1 });
  try {
    const page = context.pages()[0] || await context.newPage();
    const seen = watch(page, 'fonts');
    const languages = [['Japanese', 'JP'], ['Korean', 'KR'], ['ChineseSimplified', 'SC'], ['ChineseTraditional', 'TC']];
    const showIn = async (language, cut, where) => {
      const from = seen.lines.length;
      const sentFrom = sent.length;
      await openGame(page, seen, `--language ${language} --mode stage --new --seed 5 --ads none`);
      const arrived = new RegExp(`^tessera: fonts arrived: NotoSansCJK-${cut}-Regular.otf, NotoSansCJK-${cut}-Bold.otf`);
      const at = await waitFor(() => {
        const index = seen.lines.slice(from).findIndex((line) => arrived.test(line));
        return index >= 0 ? from + index + 1 : 0;
      }, 30000, `the ${cut} fonts ${where}`).catch(() => 0);
      // Frames enough for every shown text to be laid out again with the arrived faces.
      await page.waitForTimeout(1500);
      await shoot(page, `fonts-${cut}-${where}`);
      const boxes = at > 0 ? seen.lines.slice(at).filter((line) => /No font draws/.test(line)) : [];
      const fetched = sent.slice(sentFrom).filter((answer) => answer.path.startsWith('/fonts/')).map((answer) => answer.path.replace('/fonts/', ''));
      return { at, boxes, fetched };
    };
    // Before any language's own faces came: the first download's bold stand-ins (the language window's
    // captions are bold) spell each name, so the language window shows no box.
    await openGame(page, seen, '--ads none');
    const names = { JP: '日本語', KR: '한국어', SC: '简体中文', TC: '繁體中文' };
    for (const [cut, name] of Object.entries(names)) {
      const file = `/fonts/NotoSansCJK-${cut}-Bold.otf`;
      const bytes = Uint8Array.from(await page.evaluate((at) => Array.from(Module.FS.readFile(at)), file));
      const missing = [...name].filter((character) => !fontHasGlyph(bytes, character.codePointAt(0)));
      check(`the first download's ${cut} stand-in spells ${name} for the language window`, bytes.length > 0 && bytes.length < 64 * 1024 && missing.length === 0,
        `${(bytes.length / 1024).toFixed(0)} KiB, missing ${missing.join('') || 'nothing'}`);
    }
    for (const [language, cut] of languages) {
      const shown = await showIn(language, cut, 'online');
      check(`${language} fetches its own fonts and shows no glyph box`, shown.at > 0 && shown.boxes.length === 0 &&
        shown.fetched.includes(`NotoSansCJK-${cut}-Regular.otf`) && shown.fetched.every((file) => file.includes(`-${cut}-`)),
        `fetched ${shown.fetched.join(', ') || 'nothing'}; ${shown.boxes.join(' | ') || 'no box'}`);
    }
    await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 20000, 'the service worker');
    // The worker keeps the fonts fetched before it took over once the page has asked for them again.
    await waitFor(() => page.evaluate(async () => {
      const names = await caches.keys();
      const kept = (await Promise.all(names.map(async (name) => (await (await caches.open(name)).keys()).map((r) => r.url)))).flat();
      return ['JP', 'KR', 'SC', 'TC'].every((cut) => kept.some((url) => url.endsWith(`/fonts/NotoSansCJK-${cut}-Bold.otf`)));
    }), 20000, 'the fonts in the worker\'s cache').catch(() => {});
    await context.setOffline(true);
    for (const [language, cut] of languages) {
      const shown = await showIn(language, cut, 'offline');
      check(`${language} offline, once cached: its fonts and no glyph box`, shown.at > 0 && shown.boxes.length === 0 && shown.fetched.length === 0,
        `${shown.at > 0 ? 'arrived' : 'never arrived'}; ${shown.boxes.join(' | ') || 'no box'}`);
    }
    await context.setOffline(false);
    check('no console error, page error or failed request while the fonts come', seen.errors.length === 0, seen.errors.join(' | '));
  } finally {
    await context.close();
    fs.rmSync(fontProfile, { recursive: true, force: true });
  }
}

const report = [];
let firstScreen = [];
try {
  // ---- A desktop window and a mouse.
  const desktop = await chromium.launchPersistentContext(profile, { ...launch, viewport: { width: 450, height: 800 }, deviceScaleFactor: 1 });
  const page = desktop.pages()[0] || await desktop.newPage();
  const seen = watch(page, 'desktop');
  const firstFrame = await openGame(page, seen, '--mode stage --new --seed 7 --ads none');
  const gameCount = seen.lines.map((line) => /First frame presented (\d+) ms/.exec(line)).find(Boolean);
  report.push(`time to the first frame: ${firstFrame} ms from navigation (the game counts ${gameCount ? gameCount[1] : '?'} ms from its own start)`);
  // The log's levels reach the console's: an info line is no warning, so real warnings stand out.
  const infoTypes = seen.types.filter((type, i) => /^\[[^\]]*\] \[info\]/.test(seen.lines[i]));
  check('the game\'s info lines are console info, not warnings', infoTypes.length > 0 && infoTypes.every((type) => type === 'info'),
    `${infoTypes.length} info lines as ${[...new Set(infoTypes)].join(', ')}`);
  check('the page asks the browser to keep its saves', seen.lines.some((line) => /^tessera: the browser (keeps|may clear) the saves/.test(line)));
  check('a new player meets the tutorial and leaves it with Skip all', await skipTutorial(page, 'desktop-tutorial', false));
  // The profile now says the tutorial is done: a fresh game opens straight on a board, and only if
  // the profile outlived the page.
  await page.waitForTimeout(500);
  await openGame(page, seen, '--mode stage --new --seed 7 --ads none');
  check('opening the page again skips the finished tutorial', !(await skipTutorial(page, 'desktop-no-tutorial', false)));
  const board = await settledBoard(page, 'desktop-first-frame');
  check('the first frame shows the board in its colours', board.pieces >= 8 && board.empties >= 8, describeBoard(board));
  check('the page keeps its portrait aspect on a wide window', await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return Math.abs(r.width / r.height - 9 / 16) < 0.02 && r.height >= innerHeight - 1;
  }));

  await startFrameTimes(page);
  const move = findMove(board);
  check('the board has a piece beside an empty cell', move !== null);
  const from = pointOf(board, move.from);
  const to = pointOf(board, move.to);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let step = 1; step <= 10; step += 1) {
    await page.mouse.move(from.x + ((to.x - from.x) * step) / 10, from.y);
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(300);
  // Held: the line timer waits, so the board shows the move and nothing else.
  const held = readBoard(await shoot(page, 'desktop-mouse-drag'));
  await page.mouse.up();
  check('a mouse drag moves the piece', showsMove(board, held, move),
    `dragged ${JSON.stringify(move.from)} to ${JSON.stringify(move.to)}: before ${describeBoard(board)}, held ${describeBoard(held)}`);
  await page.waitForTimeout(1500);
  const dragFrames = await takeFrameTimes(page);
  report.push(`frame time while the drag and its falls and merges play: ${summary(dragFrames)}`);
  // A rising line pushes the whole board up with every piece animated: the heaviest frames in play.
  await page.waitForTimeout(9500);
  const spawnFrames = await takeFrameTimes(page);
  report.push(`frame time over 9.5 s that include a rising line and its cascade: ${summary(spawnFrames)}`);

  // ---- Leave the page and open it again: the same board, from IndexedDB.
  const saved = await settledBoard(page, 'desktop-before-reload');
  const savedAt = Date.now();
  await openGame(page, seen, '--mode stage --ads none');
  const continued = await settledBoard(page, 'desktop-after-reload');
  check('opening the page again continues the same board', sameBoard(saved, continued),
    `before ${describeBoard(saved)}, after ${describeBoard(continued)}, ${Date.now() - savedAt} ms apart`);

  // ---- Offline: the service worker serves the whole build.
  await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null), 20000, 'the service worker');
  const installErrors = await (await desktop.newCDPSession(page)).send('Page.getInstallabilityErrors');
  check('the page is installable', installErrors.installabilityErrors.length === 0,
    JSON.stringify(installErrors.installabilityErrors.map((e) => e.errorId)));
  await desktop.setOffline(true);
  const offlineFirst = await openGame(page, seen, '--mode stage --ads none');
  const offline = await settledBoard(page, 'desktop-offline');
  check('with the network off the page starts and shows the board', offline.pieces >= 8, `first frame after ${offlineFirst} ms`);
  await desktop.setOffline(false);
  check('no console error, page error or failed request on the desktop', seen.errors.length === 0, seen.errors.join(' | '));
  await desktop.close();

  // ---- A phone: 390 x 844 points, three pixels a point, touch only.
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const phonePage = await phone.newPage();
  const phoneSeen = watch(phonePage, 'phone');
  // A slow line (2 MB/s) for the first visit: the bar fills while the data arrives.
  const phoneCdp = await phone.newCDPSession(phonePage);
  await phoneCdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 2e6, uploadThroughput: 2e6 });
  const progress = [];
  const sampling = setInterval(() => {
    phonePage.evaluate(() => (document.getElementById('loading').classList.contains('done') ? 'done' : document.getElementById('fill').style.width))
      .then((width) => progress.push(width)).catch(() => {});
  }, 100);
  const firstVisitFrom = sent.length;
  await openGame(phonePage, phoneSeen, '--mode stage --new --seed 11 --ads none');
  firstScreen = sent.slice(firstVisitFrom, phoneSeen.sentAtFirstFrame);
  clearInterval(sampling);
  // The page uncovers the game with its first frame, which the sampling may have just missed.
  progress.push(await phonePage.evaluate(() => (document.getElementById('loading').classList.contains('done') ? 'done' : 'covered')));
  await phoneCdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const partial = progress.filter((width) => /%$/.test(width) && parseFloat(width) > 0 && parseFloat(width) < 100);
  check('a progress bar fills while the data loads', partial.length > 0 && progress.includes('done'), [...new Set(progress)].slice(0, 12).join(' '));
  check('on the phone too a tap on Skip all leaves the tutorial', await skipTutorial(phonePage, 'phone-tutorial', true));
  // Sound may start only after a gesture, and a phone may stop it again. Headless Chromium starts a
  // page's audio without one, so the browser's refusal is played here: the context is stopped after
  // the first taps, and the next tap (touch only) must start it again.
  const audioState = () => phonePage.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  await phonePage.evaluate(() => Module.SDL2.audioContext.suspend());
  const stateBefore = await audioState();
  await phonePage.touchscreen.tap(5, 5);
  let stateAfter = await audioState();
  for (let wait = 0; wait < 10 && stateAfter !== 'running'; wait += 1) {
    await phonePage.waitForTimeout(100);
    stateAfter = await audioState();
  }
  check('a tap on a touch-only phone starts the sound', stateBefore === 'suspended' && stateAfter === 'running',
    `before the tap ${stateBefore}, after it ${stateAfter}`);
  await phonePage.waitForTimeout(500);
  await openGame(phonePage, phoneSeen, '--mode stage --new --seed 11 --ads none');
  const phoneBoard = await settledBoard(phonePage, 'phone-first-frame');
  check('on the phone the canvas fills the screen at its full pixel density', await phonePage.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return r.width === innerWidth && r.height === innerHeight && c.width === Math.round(r.width * devicePixelRatio);
  }), await phonePage.evaluate(() => `${innerWidth}x${innerHeight}, canvas ${document.getElementById('canvas').width}x${document.getElementById('canvas').height}`));
  const touchMove = findMove(phoneBoard);
  check('the phone board has a piece beside an empty cell', touchMove !== null);
  const cdp = await phone.newCDPSession(phonePage);
  const start = pointOf(phoneBoard, touchMove.from);
  const end = pointOf(phoneBoard, touchMove.to);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', start.x, start.y);
  for (let step = 1; step <= 10; step += 1) {
    // A little downward as well: a page that scrolled or zoomed would show it.
    await touch('touchMove', start.x + ((end.x - start.x) * step) / 10, start.y + step);
    await phonePage.waitForTimeout(30);
  }
  await phonePage.waitForTimeout(300);
  const touchHeld = readBoard(await shoot(phonePage, 'phone-touch-drag'));
  await touch('touchEnd', end.x, end.y);
  check('a finger drag moves the piece', showsMove(phoneBoard, touchHeld, touchMove),
    `dragged ${JSON.stringify(touchMove.from)} to ${JSON.stringify(touchMove.to)}: before ${describeBoard(phoneBoard)}, held ${describeBoard(touchHeld)}`);
  check('the finger neither scrolled nor zoomed the page', await phonePage.evaluate(() =>
    scrollX === 0 && scrollY === 0 && visualViewport.scale === 1 && getComputedStyle(document.getElementById('canvas')).touchAction === 'none'));
  await phonePage.waitForTimeout(1000);
  await shoot(phonePage, 'phone-after-drop');
  check('no console error, page error or failed request on the phone', phoneSeen.errors.length === 0, phoneSeen.errors.join(' | '));
  // Options that only a process can honour: a page cannot quit, so they are refused with a line and
  // a message on the page instead of leaving it dead after some frames.
  for (const args of ['--frames 60', '--headless', '--frames 0']) {
    const refusedLines = phoneSeen.lines.length;
    await phonePage.goto(`${origin}/index.html?args=${encodeURIComponent(args)}`);
    const said = await waitFor(() => phonePage.evaluate(() =>
      !document.getElementById('loading').classList.contains('done') && /ended before it started/.test(document.getElementById('message').textContent) &&
      document.getElementById('message').textContent), 30000, `the page to say the game did not start with ${args}`).catch(() => null);
    const option = args.split(' ')[0];
    check(`${args} is refused with a line and a message on the page`,
      said !== null && phoneSeen.lines.slice(refusedLines).some((line) => line.includes(option)), said || 'no message');
  }
  await phone.close();
  await checkSharedLink();
  await checkAsianFonts();
} catch (error) {
  check('the run completes', false, error.stack || String(error));
} finally {
  clearTimeout(watchdog);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

// The icons an installer takes: PNGs of 192 and 512 pixels beside the SVG, one maskable.
const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
const pngIcons = manifest.icons.filter((icon) => icon.type === 'image/png').map((icon) => {
  const image = decodePng(fs.readFileSync(path.join(site, icon.src)));
  return { ...icon, drawn: `${image.width}x${image.height}` };
});
check('the manifest offers PNG icons of 192 and 512 pixels, one maskable',
  ['192x192', '512x512'].every((size) => pngIcons.some((icon) => icon.sizes === size && icon.drawn === size)) &&
  pngIcons.some((icon) => icon.purpose === 'maskable'), pngIcons.map((icon) => `${icon.src} ${icon.drawn} ${icon.purpose}`).join(', '));

// The first screen as served: everything the phone's first visit downloaded before the first frame.
const budget = 1.5e6;
const firstScreenBytes = firstScreen.reduce((sum, answer) => sum + answer.bytes, 0);
const wasmAnswer = firstScreen.find((answer) => answer.path === '/tessera.wasm');
check('the wasm is served brotli-compressed', wasmAnswer !== undefined && wasmAnswer.encoding === 'br', JSON.stringify(wasmAnswer));
check(`the first screen downloads at most ${(budget / 1e6).toFixed(1)} MB as served`, firstScreenBytes > 0 && firstScreenBytes <= budget,
  `${(firstScreenBytes / 1e6).toFixed(3)} MB: ` + firstScreen.map((answer) => `${answer.path} ${(answer.bytes / 1024).toFixed(0)} KiB ${answer.encoding || 'plain'}`).join(', '));

// Each file comes once before the first frame: the page is one file under two names ("/" and
// "/index.html", its options in the query), and the offline copy waits for the game to show.
const fetchedBefore = new Map();
for (const answer of firstScreen.filter((a) => a.bytes > 0)) {
  const file = answer.path === '/' ? '/index.html' : answer.path;
  fetchedBefore.set(file, (fetchedBefore.get(file) || 0) + 1);
}
const fetchedAgain = [...fetchedBefore].filter(([, count]) => count > 1);
check('the first screen downloads no file twice', fetchedBefore.size > 0 && fetchedAgain.length === 0,
  fetchedAgain.map(([file, count]) => `${file} ${count} times`).join(', ') || `${fetchedBefore.size} files once each`);

// What a server sends: each file compressed as a server would (gzip -9; brotli where it is offered).
let gzipTotal = 0;
let brotliTotal = 0;
const sizes = [];
for (const file of ['index.html', 'tessera.js', 'tessera.wasm', 'tessera.data']) {
  const bytes = fs.readFileSync(path.join(site, file));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  const brotli = zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  gzipTotal += gzip;
  brotliTotal += brotli;
  sizes.push(`${file} ${(bytes.length / 1024).toFixed(0)} KiB (gzip ${(gzip / 1024).toFixed(0)}, brotli ${(brotli / 1024).toFixed(0)})`);
}
report.unshift(`download: ${sizes.join(', ')}; in all gzip ${(gzipTotal / 1024).toFixed(0)} KiB, brotli ${(brotliTotal / 1024).toFixed(0)} KiB`);
const wasm = wasmSizes(site, path.resolve(options.symbols));
report.push(`tessera.wasm ${(wasm.total / 1024).toFixed(0)} KiB raw, of which code ${(wasm.sections.code / 1024).toFixed(0)} KiB, data ${(wasm.sections.data / 1024).toFixed(0)} KiB;` +
  ` code by library: ${wasm.byLibrary.map(([library, size]) => `${library} ${(size / 1024).toFixed(0)}`).join(', ')} KiB`);
for (const line of report) {
  console.log(`measured: ${line}`);
}
// Warnings do not fail the run, but whoever reads it should see them.
for (const { name, seen } of watched) {
  for (const line of new Set(seen.lines.filter((text) => /\[warning\]|^tessera: /.test(text)))) {
    console.log(`note: ${name}: ${line}`);
  }
}
console.log(`screenshots: ${out}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
