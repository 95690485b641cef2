// The page around the game module: its options from the address, the canvas
// laid out at the game's aspect and sharp at the device pixel ratio, the
// pointer (the first finger only), the back key (Escape and the browser's
// back), the page hidden or covered by a full-screen ad as the game pausing,
// and, with ?driver=1, window.gemgrid.driver(line).
(function () {
  'use strict';
  var DESIGN_WIDTH = 720;
  var DESIGN_HEIGHT = 1280;
  var query = new URLSearchParams(location.search);
  var driven = query.get('driver') === '1';
  var stage = document.getElementById('stage');
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  var ready = false;
  var buffer = { width: DESIGN_WIDTH, height: DESIGN_HEIGHT };

  var gemgrid = window.gemgrid = window.gemgrid || {};
  gemgrid.driven = driven;
  gemgrid.frames = 0;
  gemgrid.firstFrameMs = null;

  // The largest 9:16 box in the viewport, centred; the drawing buffer is that
  // box in device pixels (the driver's screen keeps its fixed size).
  function layout() {
    var vw = window.innerWidth;
    var vh = window.innerHeight;
    var width = Math.min(vw, vh * DESIGN_WIDTH / DESIGN_HEIGHT);
    var height = width * DESIGN_HEIGHT / DESIGN_WIDTH;
    stage.style.width = width + 'px';
    stage.style.height = height + 'px';
    stage.style.left = (vw - width) / 2 + 'px';
    stage.style.top = (vh - height) / 2 + 'px';
    stage.style.setProperty('--u', (width / DESIGN_WIDTH) + 'px');
    if (!driven) {
      var ratio = window.devicePixelRatio || 1;
      buffer = { width: Math.max(1, Math.round(width * ratio)),
                 height: Math.max(1, Math.round(height * ratio)) };
    }
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    if (ready && !driven) Module._gemgrid_resize(buffer.width, buffer.height);
    if (gemgrid.hostsim) gemgrid.hostsim.setScale(buffer.width / width, buffer.width);
  }

  function args() {
    var list = ['--window', buffer.width + 'x' + buffer.height];
    if (driven) list.push('--driver');
    if (query.get('seed') !== null) list.push('--seed', query.get('seed'));
    if (query.get('app-id') !== null) list.push('--app-id', query.get('app-id'));
    return list;
  }

  // ---- pointer: the first finger (or the mouse) is the pointer ----------
  var active = null;  // pointerId of the pointer the game follows

  function canvasPoint(e) {
    var rect = canvas.getBoundingClientRect();
    return {
      inside: e.clientX >= rect.left && e.clientX < rect.right &&
              e.clientY >= rect.top && e.clientY < rect.bottom,
      x: (e.clientX - rect.left) * buffer.width / rect.width,
      y: (e.clientY - rect.top) * buffer.height / rect.height,
    };
  }

  function send(kind, point) {
    if (ready) Module._gemgrid_pointer(kind, point.x, point.y);
  }

  canvas.addEventListener('pointerdown', function (e) {
    e.preventDefault();
    if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    active = e.pointerId;
    send(0, canvasPoint(e));
  });
  window.addEventListener('pointermove', function (e) {
    if (e.pointerId !== active) return;
    e.preventDefault();
    var point = canvasPoint(e);
    if (!point.inside) {  // off the canvas: the drag is over, as if cancelled
      active = null;
      send(3, point);
      return;
    }
    send(1, point);
  }, { passive: false });
  window.addEventListener('pointerup', function (e) {
    if (e.pointerId !== active) return;
    active = null;
    send(2, canvasPoint(e));
  });
  window.addEventListener('pointercancel', function (e) {
    if (e.pointerId !== active) return;
    active = null;
    send(3, canvasPoint(e));
  });
  // Browsers that scroll or zoom despite touch-action, and Safari's pinch.
  ['touchstart', 'touchmove', 'gesturestart', 'dblclick'].forEach(function (type) {
    stage.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  // ---- the back key: Escape, and the browser's back ---------------------
  function back() { if (ready) Module._gemgrid_back(); }
  window.addEventListener('keydown', function (e) {
    if (e.key === 'Escape' && !e.repeat) {
      e.preventDefault();
      back();
    }
  });
  window.addEventListener('popstate', function () {
    history.pushState({ gemgrid: true }, '');  // stay on the page; the game decides
    back();
  });

  // ---- the page hidden or covered: the game loses focus and pauses ------
  var covered = false;
  var gone = false;
  var shown = true;
  function syncShown() {
    var now = !document.hidden && !covered && !gone && !gemgrid.left;
    if (now === shown) return;
    shown = now;
    if (ready) Module._gemgrid_shown(now ? 1 : 0);
  }
  document.addEventListener('visibilitychange', syncShown);
  window.addEventListener('pagehide', function () { gone = true; syncShown(); });
  window.addEventListener('pageshow', function () { gone = false; syncShown(); });
  gemgrid.setCovered = function (on) { covered = on; syncShown(); };
  gemgrid.leave = function () {
    gemgrid.left = true;
    syncShown();
  };

  // ---- the module ------------------------------------------------------
  layout();
  window.addEventListener('resize', layout);

  window.Module = {
    canvas: canvas,
    arguments: args(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { status.textContent = text ? 'Loading…' : ''; },
    onFrameDrawn: function (count) {
      gemgrid.frames = count;
      if (gemgrid.firstFrameMs === null) {
        gemgrid.firstFrameMs = performance.now();
        status.textContent = '';
      }
    },
    onRuntimeInitialized: function () {
      ready = true;
      history.pushState({ gemgrid: true }, '');
      if (!shown) Module._gemgrid_shown(0);
    },
    onAbort: function (what) { status.textContent = 'The game stopped: ' + what; },
  };

  gemgrid.driver = function (line) {
    if (!ready) return JSON.stringify({ ok: false, error: 'the game is not up yet' });
    return Module.ccall('gemgrid_driver', 'string', ['string'], [String(line)]);
  };
  gemgrid.ready = function () { return ready; };
  // Resolves when the store's last change is in IndexedDB.
  gemgrid.storeSettled = function () {
    return Module.gemgridStorage ? Module.gemgridStorage.settled() : Promise.resolve();
  };
  // The host's answers come in where a native host's messages do.
  window.OnMsgByNative = gemgrid.hostMessage = function (json) {
    if (!ready) {
      console.warn('Host: a message before the game was up was dropped: ' + json);
      return;
    }
    Module.ccall('gemgrid_host_message', null, ['string'], [String(json)]);
  };
})();
