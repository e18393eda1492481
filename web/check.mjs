// Checks the built page in headless Chromium against the native program:
//   1. the title renders, in a desktop-sized and a phone-sized window (not a blank picture);
//   2. a scripted headless run in the page reports the native run's analytics and trace,
//      line for line;
//   3. its save survives a reload, as the native save does between two runs;
//   4. in a real window, a finger on START starts level 1 (the browser's touch events, SDL's
//      finger path and the game's pointer), and the game's own player wins it there.
// Run as (./build.sh web-check does):
//   node --experimental-websocket web/check.mjs NATIVE_PROGRAM ASSET_DIR PAGE_DIR [SHOTS_DIR]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { launchChromium, decodePng, distinctColours } from './cdp.mjs';

const [native, assets, pageDir, shotsDir] = process.argv.slice(2);
if (!native || !assets || !pageDir) {
  console.error('usage: check.mjs NATIVE_PROGRAM ASSET_DIR PAGE_DIR [SHOTS_DIR]');
  process.exit(2);
}
// Storage belongs to the origin, port included: a fixed port finds the save again.
const port = Number(process.env.POBBIN_WEB_PORT || 8765);
const base = `http://127.0.0.1:${port}/`;
const now = '2026-12-23T10:00:00';
const frames = 1050;  // the splash, the title, level 1's tutorial, level 1 won and its stars

const temp = mkdtempSync(join(tmpdir(), 'pobbin-web-'));
let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
  return ok;
}
function runNative(args, draw = false) {
  execFileSync(native, ['--headless', ...(draw ? [] : ['--no-draw']), '--assets', assets, ...args],
               { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, stdio: ['ignore', 'pipe', 'pipe'] });
}
function lines(text) {
  return text.split('\n').filter((l) => l.length > 0);
}
// The first line where two reports differ, or null.
function firstDifference(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (a[i] !== b[i]) return `line ${i + 1}: native ${JSON.stringify(a[i])}, page ${JSON.stringify(b[i])}`;
  return null;
}

const server = await serve(pageDir, port);
const chrome = await launchChromium({ userDataDir: join(temp, 'profile') });
try {
  const page = await chrome.newPage();
  await page.start();

  // The game's own player wins level 1; its recording is the script both runs replay.
  const script = join(temp, 'play.txt');
  runNative(['--seed', '1', '--now', now, '--frames', String(frames), '--autoplay',
             '--data-dir', join(temp, 'record'), '--record', script]);
  const scriptText = readFileSync(script, 'utf8');

  // 1. The title in two window sizes.
  for (const [name, w, h, scale, mobile] of [['desktop', 1136, 640, 1, false], ['phone', 390, 844, 3, true]]) {
    await page.viewport(w, h, scale, mobile);
    await page.goto(`${base}?seed=1`);
    await page.waitFor('window.Module && Module.pobbinRunning', 60000, 'the game to start');
    await new Promise((r) => setTimeout(r, 2500));  // the title's opening
    const shot = await page.screenshot();
    if (shotsDir) {
      mkdirSync(shotsDir, { recursive: true });
      writeFileSync(join(shotsDir, `title-${name}.png`), shot);
    }
    const png = decodePng(shot);
    const colours = distinctColours(png);
    check(colours >= 16 && png.width === w * scale, `the title renders in a ${name}-sized window`,
          `${png.width}x${png.height}, ${colours} colours`);
    const size = await page.eval('[Module.canvas.width, Module.canvas.height]');
    check(size[0] === w * scale && size[1] === h * scale, `the canvas is drawn at the ${name}'s pixel density`,
          `${size[0]}x${size[1]}`);
  }
  // Turned on its side, the phone's page follows without a reload.
  await page.viewport(844, 390, 3, true);
  const turned = await page.waitFor(
    'Module.canvas.width === 2532 && Module.canvas.height === 1170 && [Module.canvas.width, Module.canvas.height]',
    5000, 'the canvas to follow the rotation').catch(() => null);
  check(!!turned, 'the canvas follows a rotation', turned ? turned.join('x') : 'it kept its size');
  await page.viewport(1136, 640, 1, false);

  // 2. The same script in the page, headless and drawn, against the native run; both from no
  //    save.
  await page.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  const nativeDir = join(temp, 'native');
  runNative(['--seed', '1', '--now', now, '--frames', String(frames), '--input', script,
             '--data-dir', nativeDir, '--analytics', join(temp, 'a.jsonl'), '--trace', join(temp, 't.jsonl')], true);
  const query = new URLSearchParams({ seed: '1', now, frames: String(frames), script: scriptText });
  await page.goto(`${base}?headless&trace&analytics&${query}`);
  await page.waitFor('window.Module && Module.pobbinExit !== undefined', 120000, 'the scripted run to end');
  await page.waitFor('!Module.pobbinSaveSyncing', 10000, 'the save to reach the browser storage');
  const exit = await page.eval('Module.pobbinExit');
  check(exit === 0, 'the scripted run in the page ends well', `exit ${exit}`);
  const of = (type) => page.console.filter((c) => c.type === type).map((c) => c.text);
  const nativeAnalytics = lines(readFileSync(join(temp, 'a.jsonl'), 'utf8'));
  const nativeTrace = lines(readFileSync(join(temp, 't.jsonl'), 'utf8'));
  const dA = firstDifference(nativeAnalytics, of('info'));
  const dT = firstDifference(nativeTrace, of('debug'));
  check(!dA && nativeAnalytics.some((l) => l.includes('level_completed')),
        'the page\'s analytics are the native run\'s, line for line', dA || `${nativeAnalytics.length} lines`);
  check(!dT, 'the page\'s trace is the native run\'s, line for line', dT || `${nativeTrace.length} lines`);

  // 3. The save after a reload: the page's next start sees what the native one does.
  runNative(['--seed', '2', '--now', now, '--frames', '0', '--data-dir', nativeDir]);
  const nativeSave = readFileSync(join(nativeDir, 'data.ini'), 'utf8');
  await page.goto(`${base}?headless&no-draw&seed=2&now=${now}&frames=0`);
  await page.waitFor('window.Module && Module.pobbinExit !== undefined', 60000, 'the second run to end');
  const pageSave = await page.eval(`(() => { try { return FS.readFile('/save/data.ini', { encoding: 'utf8' }); } catch (e) { return ''; } })()`);
  const leftovers = await page.eval(`FS.readdir('/save').filter((n) => n.includes('.tmp.'))`);
  check(pageSave.length > 0 && pageSave === nativeSave, 'the save survives a reload',
        pageSave === nativeSave ? `${pageSave.length} bytes` : firstDifference(lines(nativeSave), lines(pageSave)) || 'differs');
  check(leftovers.length === 0, 'no temporary file is left in the browser storage', leftovers.join(' '));

  // 4. A real window: a finger on START, a second one ignored, then the game's player.
  await page.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.goto(`${base}?seed=1&analytics`);
  await page.waitFor('window.Module && Module.pobbinRunning', 60000, 'the windowed game to start');
  await new Promise((r) => setTimeout(r, 6500));  // the splash (about 5 s) and the title's opening
  const start = { x: 568, y: 488, id: 1 }, stray = { x: 60, y: 600, id: 2 };
  const touch = (type, touchPoints) => page.send('Input.dispatchTouchEvent', { type, touchPoints });
  await touch('touchStart', [start]);
  await touch('touchStart', [start, stray]);
  await new Promise((r) => setTimeout(r, 100));
  await touch('touchEnd', [start]);
  await new Promise((r) => setTimeout(r, 100));
  await touch('touchEnd', []);
  const waitAnalytics = async (name, ms) => {
    const end = Date.now() + ms;
    for (;;) {
      const line = page.console.find((c) => c.type === 'info' && c.text.includes(`"name": "${name}"`));
      if (line || Date.now() > end) return line;
      await new Promise((r) => setTimeout(r, 200));
    }
  };
  const level = await waitAnalytics('level_start', 10000);
  check(!!level && !!(await waitAnalytics('start button', 0)), 'a finger on START starts level 1 in a window',
        level ? level.text : 'no level_start');
  await page.goto(`${base}?seed=1&analytics&autoplay`);
  const won = await waitAnalytics('level_completed', 90000);
  check(!!won, 'the game\'s player wins level 1 in a window', won ? won.text : 'no level_completed');
  if (shotsDir) writeFileSync(join(shotsDir, 'won-desktop.png'), await page.screenshot());
} catch (e) {
  check(false, 'the checks ran', e.stack || String(e));
} finally {
  await chrome.close();
  server.close();
  rmSync(temp, { recursive: true, force: true });
}
console.log(failures ? `${failures} web check(s) failed` : 'all web checks passed');
process.exit(failures ? 1 : 0);
