// The page's figures in headless Chromium: the first frame after load, and a level's frame
// time (the game's work per frame, and the frames per second the page reaches).
//   node --experimental-websocket web/bench.mjs PAGE_DIR [SECONDS]      (bench/web.sh)
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { launchChromium } from './cdp.mjs';

const [pageDir, secondsArg] = process.argv.slice(2);
const seconds = Number(secondsArg || 10);
const port = Number(process.env.POBBIN_WEB_PORT || 8766);
const base = `http://127.0.0.1:${port}/`;
const temp = mkdtempSync(join(tmpdir(), 'pobbin-web-bench-'));
const server = await serve(pageDir, port);
const chrome = await launchChromium({ userDataDir: join(temp, 'profile') });
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
try {
  const page = await chrome.newPage();
  await page.start();
  await page.viewport(1136, 640, 1, false);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    Object.defineProperty(window, 'Module', { configurable: true, set(m) {
      window.__frames = [];
      m.pobbinFrameDone = (frame, ms) => {
        if (frame === 0) window.__firstFrameMs = performance.now();
        window.__frames.push([performance.now(), ms]);
      };
      Object.defineProperty(window, 'Module', { value: m, writable: true, configurable: true });
    } });` });

  // From navigation to the end of the first frame; the download is from this machine.
  const firsts = [];
  for (let i = 0; i < 3; ++i) {
    await page.send('Storage.clearDataForOrigin', { origin: base.slice(0, -1), storageTypes: 'all' });
    await page.goto(`${base}?seed=1`);
    firsts.push(await page.waitFor('window.__firstFrameMs', 60000, 'the first frame'));
  }
  console.log(`first frame after load: ${median(firsts).toFixed(0)} ms (median of ${firsts.length})`);

  // Level 1 in play.
  await page.goto(`${base}?seed=1&level=1&analytics`);
  await page.waitFor('window.__frames && window.__frames.length > 90', 60000, 'the level to run');
  if (!page.console.some((c) => c.type === 'info' && c.text.includes('"level_start"')))
    throw new Error('level 1 did not start');
  await page.eval('window.__frames = []');
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const frames = await page.eval('window.__frames');
  const work = frames.map((f) => f[1]);
  const span = (frames.at(-1)[0] - frames[0][0]) / 1000;
  const sorted = [...work].sort((a, b) => a - b);
  console.log(`level frame work: median ${median(work).toFixed(2)} ms, 95th ${sorted[Math.floor(sorted.length * 0.95)].toFixed(2)} ms; ` +
              `${((frames.length - 1) / span).toFixed(1)} frames a second (the game runs 30)`);
} finally {
  await chrome.close();
  server.close();
  rmSync(temp, { recursive: true, force: true });
}
