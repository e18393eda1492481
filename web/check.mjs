// Checks the built page in headless Chromium against the native program:
//   1. the title renders, in a desktop-sized and a phone-sized window (not a blank picture);
//   2. a scripted headless run in the page reports the native run's analytics and trace,
//      line for line;
//   3. its save survives a reload, as the native save does between two runs;
//   4. a phone's browser gets the phone's game, and level 1 is won there from the title by
//      touch events in real time, with the native run's analytics and trace, line for line;
//   5. a hidden tab opens the pause menu of a level;
//   6. a save the browser's storage refuses is told to the player.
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
function firstDifference(a, b, names = ['native', 'page']) {
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (a[i] !== b[i]) return `line ${i + 1}: ${names[0]} ${JSON.stringify(a[i])}, ${names[1]} ${JSON.stringify(b[i])}`;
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
    const kind = await page.eval('Module.pobbinDevice.kind');
    check(kind === (mobile ? 'phone' : 'desktop'), `the ${name}'s browser is taken for a ${name}`, kind);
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

  // 4. A phone's browser (a phone-sized touch window with a phone's user agent): the game is
  //    told it is a phone, and is played from the title to a won level by touch events, in
  //    real time. The window is on the frame clock, so its game decides as a headless one
  //    does; the touches are the ones the game's own player made natively on the same phone,
  //    each sent when the game reaches its frame (the page holds that frame until it is in).
  //    One device pixel per CSS pixel: the page's window is then the native run's.
  await page.close();
  const phone = await chrome.newPage();
  await phone.start();
  await phone.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await phone.viewport(390, 844, 1, true);
  await phone.send('Emulation.setUserAgentOverride', {
    userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
    userAgentMetadata: { platform: 'Android', platformVersion: '13', architecture: '', model: 'Pixel 7', mobile: true },
  });
  await phone.goto(`${base}?seed=1`);
  const device = await phone.waitFor('window.Module && Module.pobbinRunning && Module.pobbinDevice', 60000, 'the phone page');
  check(device.kind === 'phone' && device.os === 'android' && device.display_w === 390 && device.display_h === 844,
        'a phone\'s browser gets the phone\'s game', JSON.stringify(device));
  const facts = ['--device', device.kind, '--os', device.os, '--display', `${device.display_w}x${device.display_h}`,
                 '--dpi', String(device.dpi), '--locale', `${device.language}_${device.region}`];
  const touchFrames = 1300;  // the splash, the title, level 1's tutorial, level 1 won
  const touchScript = join(temp, 'touch.txt');
  runNative(['--seed', '1', '--now', now, '--frames', String(touchFrames), '--autoplay', ...facts,
             '--data-dir', join(temp, 'touch-record'), '--record', touchScript]);
  runNative(['--seed', '1', '--now', now, '--frames', String(touchFrames), '--input', touchScript, ...facts,
             '--data-dir', join(temp, 'touch-native'), '--analytics', join(temp, 'ta.jsonl'),
             '--trace', join(temp, 'tt.jsonl')]);
  const nativeTouchAnalytics = lines(readFileSync(join(temp, 'ta.jsonl'), 'utf8'));
  const nativeTouchTrace = lines(readFileSync(join(temp, 'tt.jsonl'), 'utf8'));
  // The same touches replayed headless in the page: what the window's game must decide too.
  const touchText = readFileSync(touchScript, 'utf8');
  const replay = new URLSearchParams({ seed: '1', now, frames: String(touchFrames), script: touchText,
                                       device: device.kind, os: device.os, display: `${device.display_w}x${device.display_h}`,
                                       dpi: String(device.dpi), locale: `${device.language}_${device.region}` });
  await phone.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await phone.goto(`${base}?headless&trace&analytics&${replay}`);
  await phone.waitFor('window.Module && Module.pobbinExit !== undefined', 120000, 'the headless replay of the touches');
  const ofPhone = (type) => phone.console.filter((c) => c.type === type).map((c) => c.text);
  const touchAnalytics = ofPhone('info'), touchTrace = ofPhone('debug');
  const touches = touchText.split('\n').map((l) => l.split(' '))
    .filter((p) => ['down', 'move', 'up'].includes(p[1]))
    .map(([f, type, x, y]) => ({ frame: Number(f), type, x: Number(x), y: Number(y) }));
  await phone.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await phone.goto(`${base}?seed=1&now=${now}&frames=${touchFrames}&frame-clock&analytics&trace&record&hold=${touches[0].frame}`);
  await phone.waitFor('window.Module && Module.pobbinRunning', 60000, 'the touch run to start');
  const touch = (type, points) => phone.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const started = Date.now();
  let shotTaken = false, stray = null;
  for (let i = 0; i < touches.length;) {
    const frame = touches[i].frame;
    await phone.eval(`new Promise((done) => { const held = () => (Module.pobbinFramesRun || 0) >= ${frame} ? done(true) : setTimeout(held, 2); held(); })`);
    for (; i < touches.length && touches[i].frame === frame; ++i) {
      const { type, x, y } = touches[i];
      const at = [{ x, y, id: 1 }, ...(stray ? [stray] : [])];
      if (type === 'down') await touch('touchStart', at);
      else if (type === 'move') await touch('touchMove', at);
      else {
        await touch('touchMove', at);  // a lift has no place of its own: the finger moves there first
        await touch('touchEnd', []);
        stray = null;
      }
      // A second finger, down while the first taps START, never plays.
      if (i === 0) {
        stray = { x: 40, y: 800, id: 2 };
        await touch('touchStart', [...at, stray]);
      }
    }
    await phone.eval(i < touches.length ? `Module.pobbinHoldAt = ${touches[i].frame}` : 'delete Module.pobbinHoldAt');
    if (shotsDir && !shotTaken && frame > 300) {
      shotTaken = true;
      writeFileSync(join(shotsDir, 'level-by-touch-phone.png'), await phone.screenshot());
    }
  }
  await phone.waitFor('Module.pobbinExit !== undefined', 60000, 'the touch run to end');
  const seconds = (Date.now() - started) / 1000;
  const dTouch = firstDifference(touchAnalytics, ofPhone('info'), ['headless', 'by touch']);
  check(!dTouch && touchAnalytics.some((l) => l.includes('level_completed')),
        'level 1 is won by touch on the phone, as the headless replay, line for line',
        dTouch || `${touchAnalytics.length} lines, ${touches.length} touch events, ${touchFrames} frames in ${seconds.toFixed(1)} s`);
  const dTouchTrace = firstDifference(touchTrace, ofPhone('debug'), ['headless', 'by touch']);
  check(!dTouchTrace, 'the touch run\'s trace is the headless replay\'s, line for line', dTouchTrace || `${touchTrace.length} lines`);
  const dNativeTouch = firstDifference(nativeTouchAnalytics, ofPhone('info'), ['native', 'by touch']) ||
                       firstDifference(nativeTouchTrace, ofPhone('debug'), ['native', 'by touch']);
  check(!dNativeTouch, 'the touch run\'s analytics and trace are the native run\'s, line for line',
        dNativeTouch || `${nativeTouchAnalytics.length} and ${nativeTouchTrace.length} lines`);
  if ((dTouch || dTouchTrace) && shotsDir) {  // what the window's game was given, to compare
    const recorded = await phone.eval(`FS.readFile('/run/recorded.txt', { encoding: 'utf8' })`).catch(() => '');
    writeFileSync(join(shotsDir, 'touch-run-input.txt'), recorded);
    writeFileSync(join(shotsDir, 'touch-run-script.txt'), touchText);
  }
  await phone.close();

  // 5. A desktop window: a hidden tab pauses a level and the pause menu is open when it comes
  //    back.
  const desk = await chrome.newPage();
  await desk.start();
  await desk.viewport(1136, 640, 1, false);
  await desk.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await desk.goto(`${base}?seed=1&analytics&level=1`);
  await desk.waitFor('window.Module && Module.pobbinRunning', 60000, 'the desktop page to start');
  const waitAnalytics = async (p, name, ms) => {
    const end = Date.now() + ms;
    for (;;) {
      const line = p.console.find((c) => c.type === 'info' && c.text.includes(`"name": "${name}"`));
      if (line || Date.now() > end) return line;
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  const levelOn = await waitAnalytics(desk, 'level_start', 20000);
  await new Promise((r) => setTimeout(r, 6000));  // the level's opening, in which no pause menu opens
  if (shotsDir) writeFileSync(join(shotsDir, 'level-desktop.png'), await desk.screenshot());
  await desk.windowState('minimized');
  const hidden = await desk.eval('document.visibilityState');
  await new Promise((r) => setTimeout(r, 500));
  await desk.windowState('normal');  // the menu opened while hidden shows from the next frame
  const paused = await waitAnalytics(desk, 'pausemenu enter', 5000);
  await new Promise((r) => setTimeout(r, 1000));
  check(!!levelOn && hidden === 'hidden' && !!paused, 'a hidden tab opens the pause menu',
        paused ? paused.text : `level ${!!levelOn}, tab ${hidden}, no pausemenu enter`);
  if (shotsDir) writeFileSync(join(shotsDir, 'pause-desktop.png'), await desk.screenshot());

  // 6. Browser storage that refuses the save: the player is told, and it is not counted as
  //    stored.
  await desk.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
  await desk.send('Storage.overrideQuotaForOrigin', { origin: base.slice(0, -1), quotaSize: 1 });
  await desk.goto(`${base}?seed=1&now=${now}&analytics&trace`);
  await desk.waitFor('window.Module && Module.pobbinRunning', 60000, 'the page without storage to start');
  const told = await desk.waitFor(`(Module.pobbinSaveFailures > 0) && Module.pobbinSaveFailures`, 10000,
                                  'the save to be refused').catch(() => 0);
  const notice = await (async () => {
    const end = Date.now() + 5000;
    for (;;) {
      const line = desk.console.find((c) => c.type === 'debug' && c.text.includes('could not be saved in the browser'));
      if (line || Date.now() > end) return line;
      await new Promise((r) => setTimeout(r, 100));
    }
  })();
  check(told > 0 && !!notice && !(await desk.eval('Module.pobbinSaveSyncs || 0')),
        'a save the browser refuses is told to the player', notice ? notice.text : `failures ${told}, no notice`);
  if (shotsDir) writeFileSync(join(shotsDir, 'save-refused-desktop.png'), await desk.screenshot());
  await desk.send('Storage.overrideQuotaForOrigin', { origin: base.slice(0, -1) });
} catch (e) {
  check(false, 'the checks ran', e.stack || String(e));
} finally {
  await chrome.close();
  server.close();
  rmSync(temp, { recursive: true, force: true });
}
console.log(failures ? `${failures} web check(s) failed` : 'all web checks passed');
process.exit(failures ? 1 : 0);
