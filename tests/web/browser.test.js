// The web build in Debian's headless Chromium: the page draws the board, the
// tutorial plays with real touches and scores as on the desktop, progress
// outlives a reload, and a rewarded video in the page's host simulator pays.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { serve, launch, GamePage } = require('./harness');

// The board cells under a dragged piece's preview, as [x, y].
function previewCells(state) {
  const cells = [];
  state.board.forEach((row, y) => [...row].forEach((c, x) => { if (c === 'p') cells.push([x, y]); }));
  return cells;
}

// Drags the tray piece in `slot` with one finger until its preview's top-left
// cell is `target`, then lifts the finger (unless `hold`; the finger's window
// point is returned). The dragged piece floats above
// the finger, so the finger is steered by what the game shows: first the
// piece towards the cell, then the preview onto it.
async function dragPieceByTouch(game, slot, target, hold = false) {
  const pieceAt = (state) => state.tray.find((p) => p.slot === slot).screen;
  const centre = async (x, y) => (await game.driver({ op: 'cell', x, y })).screen;
  const [cx, cy] = await centre(target[0], target[1]);
  const [nx, ny] = await centre(target[0] + 1, target[1] + 1);
  const cell = [nx - cx, ny - cy];
  let finger = [...pieceAt(await game.state())];
  await game.touch('touchStart', game.toPage(finger));
  const move = async (to) => {
    const from = finger;
    for (let i = 1; i <= 4; i++) {
      finger = [from[0] + (to[0] - from[0]) * i / 4, from[1] + (to[1] - from[1]) * i / 4];
      await game.touch('touchMove', game.toPage(finger));
    }
  };
  for (let i = 0; i < 6; i++) {
    const piece = pieceAt(await game.state());
    const error = [cx - piece[0], cy - piece[1]];
    if (Math.abs(error[0]) < cell[0] / 3 && Math.abs(error[1]) < cell[1] / 3) break;
    await move([finger[0] + error[0], finger[1] + error[1]]);
  }
  // Where the piece's cells do not all fit yet there is no preview: a few
  // nudges around the spot find one.
  const base = finger;
  const nudges = [[0.5, 0.5], [-0.5, -0.5], [0.5, -0.5], [-0.5, 0.5], [0, 1], [1, 0], [0, -1], [-1, 0]];
  for (const [dx, dy] of nudges) {
    if (previewCells(await game.state()).length > 0) break;
    await move([base[0] + dx * cell[0], base[1] + dy * cell[1]]);
  }
  for (let i = 0; i < 6; i++) {
    const cells = previewCells(await game.state());
    if (cells.length === 0) break;
    const left = Math.min(...cells.map((c) => c[0]));
    const top = Math.min(...cells.map((c) => c[1]));
    if (left === target[0] && top === target[1]) break;
    await move([finger[0] + (target[0] - left) * cell[0], finger[1] + (target[1] - top) * cell[1]]);
  }
  if (!hold) await game.touch('touchEnd');
  return finger;
}

test('the web build in a phone-sized headless Chromium', async (t) => {
  const server = await serve();
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
  });

  await t.test('the page draws the board', async () => {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, server.url + '?seed=5');
    // A black or blank canvas has a handful of colours; the board has hundreds.
    const colours = await game.distinctColours();
    assert.ok(colours > 200, `only ${colours} colours on the canvas`);
    assert.deepEqual(game.log.filter((l) => /pageerror|\[E\]/.test(l)), []);
    await context.close();
  });

  await t.test('without IndexedDB the game logs it and tells the player once, and plays from memory', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    await page.setViewport({ width: 390, height: 844 });
    const game = new GamePage(page);
    await game.goto(server.url + '?driver=1&seed=5');
    await game.driver({ op: 'dragPiece', slot: 1, to: [2, 3] });
    await game.step(3);
    assert.equal((await game.state()).score, 33);
    const storeLines = game.log.filter((l) => /Store:/.test(l));
    assert.equal(storeLines.length, 1, storeLines.join('\n'));
    assert.match(storeLines[0], /no IndexedDB.*memory only/);
    const toasts = (await game.driver({ op: 'calls' })).calls.filter((c) => c.method === 'AppToast');
    assert.equal(toasts.length, 1, JSON.stringify(toasts));
    assert.match(JSON.stringify(toasts[0].args), /cannot be saved/);
    await context.close();
  });

  await t.test('an OPPO build shows the splash ad, the game paused under it', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844 });
    const game = new GamePage(page);
    await page.goto(server.url + '?app-id=com.example.nearme.gamecenter');
    await page.waitForSelector('#sim-modal', { timeout: 30000 });
    assert.match(await page.$eval('#sim-modal .title', (e) => e.textContent), /Splash ad/);
    await page.waitForSelector('#sim-modal', { hidden: true, timeout: 10000 });
    await page.waitForFunction(() => window.gemgrid.frames > 0, { timeout: 10000 });
    assert.ok(game.log.some((l) => /OnApplicationFocus: False/.test(l)), game.log.join('\n'));
    await context.close();
  });

  await t.test('a finger sliding off the canvas cancels the drag; other fingers are ignored',
               async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    // Wider than 9:16: black bars left and right of the canvas.
    await page.setViewport({ width: 800, height: 844, hasTouch: true });
    const game = new GamePage(page);
    await game.goto(server.url + '?driver=1&seed=5');
    await game.step(1);
    const before = await game.state();
    const pause = game.toPage((await game.driver({ op: 'find', name: 'OnBtnPause' })).screen);
    // Over the tutorial's own spot, where lifting the finger would place it.
    const finger = game.toPage(await dragPieceByTouch(game, 1, [2, 3], true));
    assert.ok(before.board.join('') !== (await game.state()).board.join(''), 'no preview');
    // A second finger taps the pause button meanwhile (the touch points
    // listed are the fingers down).
    const fingers = (type, points) =>
      game.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await fingers('touchStart', [{ ...finger, id: 0 }, { ...pause, id: 1 }]);
    await fingers('touchMove', [{ ...finger, id: 0 }]);
    // Off the left edge into the bar, back over the spot, and up.
    await game.touch('touchMove', { x: game.canvas.x - 30, y: finger.y });
    await game.touch('touchMove', finger);
    await game.touch('touchEnd');
    await game.step(2);
    const after = await game.state();
    assert.deepEqual(after.dialogs, [], 'the second finger pressed a button');
    assert.deepEqual(after.board, before.board, 'the piece was placed after the finger left');
    assert.equal(after.score, 0);
    await context.close();
  });

  await t.test('the tutorial with real touches, kept across a reload, then a rewarded video',
               async () => {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, server.url + '?driver=1&seed=5&reward-seconds=1');
    await game.step(1);
    let state = await game.state();
    assert.equal(state.tutorial, true);
    const steps = [[[2, 3], 33], [[2, 4], 66], [[4, 4], 130]];
    for (const [target, score] of steps) {
      await dragPieceByTouch(game, 1, target);
      await game.step(3);
      state = await game.state();
      assert.equal(state.score, score, `after the drop at ${target}: ${JSON.stringify(state.board)}`);
    }
    assert.equal(state.tutorial, false);
    assert.equal(state.best, 130);

    await game.page.evaluate(() => window.gemgrid.storeSettled());
    await game.reload();
    await game.step(1);
    state = await game.state();
    assert.equal(state.tutorial, false, 'the tutorial came back after a reload');
    assert.equal(state.best, 130, 'the best score was lost in a reload');

    // No refresh left: the market offers one for a video, which the page's
    // simulator plays to the end.
    for (let i = 0; i < state.refresh; i++) {
      await game.driver({ op: 'tap', name: 'btnRefresh' });
      await game.step(1);
    }
    await game.driver({ op: 'tap', name: 'btnRefresh' });
    await game.step(1);
    assert.ok((await game.driver({ op: 'tap', name: 'OnBtnVideo' })).ok);
    await game.page.waitForSelector('#sim-modal', { timeout: 5000 });
    await game.page.waitForSelector('#sim-modal', { hidden: true, timeout: 10000 });
    // The page posts the video's result in a task of its own after the modal goes, so
    // the game may hear it a moment after the modal is hidden.
    for (let tries = 0; tries < 20; tries++) {
      await game.step(0.5);
      state = await game.state();
      if (state.refresh > 0) break;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await game.step(3);  // the refresh flies to its button, then counts
    state = await game.state();
    assert.equal(state.refresh, 1, 'the watched video paid no refresh');
    await context.close();
  });
});
