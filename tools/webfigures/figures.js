// The browser build's figures, measured in one run on this machine:
//   download   the page's files gzipped (goal: at most 8 MB)
//   first frame  time from navigation to the first drawn frame in headless
//              Chromium, the game against an empty SDL2 page built the same
//              way (goal: at most 2x), median of a few loads
//   idle CPU   the browser's CPU (all its processes) over a while with the
//              board idle, against the empty page's (goal: close to it)
//   drag fps   frames drawn per second while a finger drags a piece
// Usage: node figures.js GAME_DIR EMPTY_DIR   (scripts/web-figures runs it)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, GamePage, PHONE } = require('../../tests/web/harness');

const LOADS = 5;
const IDLE_SECONDS = 10;
const DRAG_SECONDS = 4;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

function gzippedSize(dir) {
  let total = 0;
  for (const name of fs.readdirSync(dir)) {
    const data = fs.readFileSync(path.join(dir, name));
    total += zlib.gzipSync(data, { level: 9 }).length;
  }
  return total;
}

// CPU seconds used so far by the browser and every process under it.
function browserCpuSeconds(rootPid) {
  const parents = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch (e) { /* the process ended meanwhile */ }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p) || 0) {
      if (p === rootPid) {
        total += t;
        break;
      }
    }
  }
  return total / 100;  // USER_HZ
}

async function firstFrameMs(browser, url) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    await page.goto(url);
    await page.waitForFunction(() => window.gemgrid && window.gemgrid.firstFrameMs !== null,
                               { timeout: 60000 });
    times.push(await page.evaluate(() => window.gemgrid.firstFrameMs));
    await context.close();
  }
  return median(times);
}

// The board idle: the tutorial done (through the driver page of the same
// site, whose store the playing page then reads), nothing moving.
async function finishTutorial(context, url) {
  const game = await GamePage.open(context, url + (url.includes('?') ? '&' : '?') + 'driver=1');
  for (const to of [[2, 3], [2, 4], [4, 4]]) {
    await game.driver({ op: 'dragPiece', slot: 1, to });
    await game.step(3);
  }
  await game.page.evaluate(() => window.gemgrid.storeSettled());
  await game.page.close();
}

async function idleCpu(browser, url, game) {
  const context = await browser.createBrowserContext();
  if (game) await finishTutorial(context, url);
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.goto(url);
  await page.waitForFunction(() => window.gemgrid && window.gemgrid.frames > 0, { timeout: 60000 });
  await sleep(3000);  // the start's animations settle
  const pid = browser.process().pid;
  const before = browserCpuSeconds(pid);
  const framesBefore = await page.evaluate(() => window.gemgrid.frames);
  await sleep(IDLE_SECONDS * 1000);
  const used = browserCpuSeconds(pid) - before;
  const frames = (await page.evaluate(() => window.gemgrid.frames)) - framesBefore;
  await context.close();
  return { percent: 100 * used / IDLE_SECONDS, frames };
}

// The finger takes the tutorial's piece and circles with it over the board.
async function dragFps(browser, url) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url);
  await sleep(1500);
  const start = game.toPage([360, 940]);
  await game.touch('touchStart', start);
  const framesBefore = await game.page.evaluate(() => window.gemgrid.frames);
  const began = Date.now();
  let moves = 0;
  while (Date.now() - began < DRAG_SECONDS * 1000) {
    const a = moves * 0.05;
    await game.touch('touchMove', game.toPage([360 + 200 * Math.cos(a), 700 + 200 * Math.sin(a)]));
    moves++;
    await sleep(8);
  }
  const seconds = (Date.now() - began) / 1000;
  const frames = (await game.page.evaluate(() => window.gemgrid.frames)) - framesBefore;
  await game.touch('touchEnd');
  await context.close();
  return { fps: frames / seconds, movesPerSecond: moves / seconds };
}

async function main() {
  const [gameDir, emptyDir] = process.argv.slice(2).map((d) => path.resolve(d));
  const gameServer = await serve(gameDir);
  const emptyServer = await serve(emptyDir);
  const browser = await launch();
  try {
    const download = gzippedSize(gameDir);
    const emptyDownload = gzippedSize(emptyDir);
    const gameFirst = await firstFrameMs(browser, gameServer.url + '?seed=1');
    const emptyFirst = await firstFrameMs(browser, emptyServer.url + 'empty.html');
    const gameIdle = await idleCpu(browser, gameServer.url + '?seed=1', true);
    const emptyIdle = await idleCpu(browser, emptyServer.url + 'empty.html', false);
    const drag = await dragFps(browser, gameServer.url + '?seed=1');
    const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
    console.log(`download (gzipped): ${mb(download)} (goal <= 8 MB); empty page ${mb(emptyDownload)}`);
    console.log(`first drawn frame: ${gameFirst.toFixed(0)} ms, empty page ${emptyFirst.toFixed(0)} ms ` +
                `(${(gameFirst / emptyFirst).toFixed(2)}x, goal <= 2x; median of ${LOADS})`);
    console.log(`idle CPU of the browser over ${IDLE_SECONDS} s: ${gameIdle.percent.toFixed(1)} % ` +
                `(${gameIdle.frames} frames drawn), empty page ${emptyIdle.percent.toFixed(1)} %`);
    console.log(`drag: ${drag.fps.toFixed(1)} frames per second ` +
                `(${drag.movesPerSecond.toFixed(0)} touch moves per second)`);
  } finally {
    await browser.close();
    await gameServer.close();
    await emptyServer.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
