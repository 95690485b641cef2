// What the browser tests share: a static server for build/web on 127.0.0.1,
// Debian's headless Chromium through puppeteer-core, the page's driver, and
// touches through the Chrome DevTools touch input (as a finger's).
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const WEB_DIR = path.resolve(__dirname, '../../build/web');
const CHROMIUM = process.env.GEMGRID_CHROMIUM || '/usr/bin/chromium';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
// A phone in portrait.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function serve(dir = WEB_DIR) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done)),
    }));
  });
}

function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Root in CI has no sandbox; WebGL runs on the CPU without a GPU.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

class GamePage {
  constructor(page) {
    this.page = page;
    this.log = [];
    page.on('console', (m) => this.log.push(m.text()));
    page.on('pageerror', (e) => this.log.push('pageerror: ' + e.message));
  }

  static async open(context, url) {
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const game = new GamePage(page);
    await game.goto(url);
    return game;
  }

  async goto(url) {
    await this.page.goto(url);
    await this.ready();
  }

  async reload() {
    await this.page.reload();
    await this.ready();
  }

  async ready() {
    await this.page.waitForFunction(() => window.gemgrid && window.gemgrid.ready() &&
                                          window.gemgrid.frames > 0, { timeout: 60000 });
    this.cdp = await this.page.createCDPSession();
    this.canvas = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
  }

  async driver(command) {
    const answer = await this.page.evaluate((line) => window.gemgrid.driver(line),
                                            JSON.stringify(command));
    return JSON.parse(answer);
  }

  async step(seconds) { return this.driver({ op: 'step', seconds }); }
  async state() { return this.driver({ op: 'state' }); }

  // A driver point (720 x 1280 window pixels) as a point on the page.
  toPage([x, y]) {
    return { x: this.canvas.x + x * this.canvas.width / 720,
             y: this.canvas.y + y * this.canvas.height / 1280 };
  }

  async touch(type, point) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 0 }],
    });
  }

  // The page's pixels as the browser composited them: how many distinct
  // colours (4 bits a channel) the canvas's area shows.
  async distinctColours() {
    const png = await this.page.screenshot({ encoding: 'base64' });
    const box = this.canvas;
    return this.page.evaluate(async (data, box, ratio) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const pixels = g.getImageData(Math.round(box.x * ratio), Math.round(box.y * ratio),
                                    Math.round(box.width * ratio), Math.round(box.height * ratio)).data;
      const seen = new Set();
      for (let i = 0; i < pixels.length; i += 4)
        seen.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
      return seen.size;
    }, png, box, PHONE.deviceScaleFactor);
  }
}

module.exports = { serve, launch, GamePage, PHONE, WEB_DIR };
