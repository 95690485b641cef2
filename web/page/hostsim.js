// The host SDK in the page: answers the game's calls the way the desktop
// host simulator does, drawn in HTML over the canvas.
//   interstitial   shows; its close button appears after a moment; closing
//                  reports success. With no fill it reports failure at once.
//   rewarded video a countdown; running out earns the reward, closing early
//                  does not. With no fill it reports "no fill".
//   native ad      reports its laid-out size and shows a placeholder until
//                  hidden. The banner appears when the game is up.
//   splash ad      on an OPPO build (id ending "nearme.gamecenter"), at start.
//   toast, analytics (kept in gemgrid.analytics and logged), leaving the game
//   (asks first). A full-screen ad pauses the game, as on a phone.
// Answers go to OnMsgByNative, the entry of every host message, a moment
// after the call, as a real host's would.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var settings = {
    appId: query.get('app-id') || '',
    noFill: query.get('no-fill') === '1',
    splashSeconds: 3,
    interstitialCloseDelay: 1,
    rewardSeconds: Number(query.get('reward-seconds') || 5),
    toastSeconds: 2,
    longToastSeconds: 3.5,
  };
  var NATIVE_HEIGHT = 300;   // on a 720-wide screen
  var BANNER_HEIGHT = 112;
  var REFERENCE_WIDTH = 720;
  var PAGES = { email: 'the mail form', privacy: 'the privacy policy',
                term_of_service: 'the terms of service', more: 'the page of more games',
                cadpa: 'the CADPA notice' };

  var gemgrid = window.gemgrid = window.gemgrid || {};
  var screen = { width: 720, pixelsPerCss: 1 };
  var state = { modal: null, scene: '', countdown: 0, closable: false,
                banner: null, native: null };
  var timer = null;
  var toastTimer = null;
  gemgrid.analytics = [];
  gemgrid.hostCalls = [];

  function host() { return document.getElementById('host'); }
  function make(tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }
  function answer(message) {
    setTimeout(function () { window.OnMsgByNative(JSON.stringify(message)); }, 0);
  }
  function answerResult(method, scene, isOk) {
    answer({ Method: method, Scene: scene, IsOk: isOk });
  }
  function adBox(scene, referenceHeight) {
    return { scene: scene, width: screen.width,
             height: Math.round(referenceHeight * screen.width / REFERENCE_WIDTH) };
  }

  // ---- what the simulator shows -----------------------------------------
  function drawAd(kind, box, caption) {
    var old = host().querySelector('.' + kind);
    if (old) old.remove();
    if (!box) return;
    var node = make('div', 'ad ' + kind, caption);
    node.style.height = box.height / screen.pixelsPerCss + 'px';
    host().appendChild(node);
  }
  function drawAds() {
    drawAd('banner', state.banner, 'Banner ad (host simulator)');
    drawAd('native', state.native,
           state.native ? 'Native ad "' + state.native.scene + '" (host simulator)' : '');
  }

  function modalTitle() {
    switch (state.modal) {
      case 'splash': return 'Splash ad\n(host simulator)';
      case 'interstitial': return 'Interstitial ad\n"' + state.scene + '"';
      case 'rewarded': return 'Rewarded video\n"' + state.scene + '"';
      case 'exit': return 'Leave the game?';
    }
    return '';
  }
  function modalCountdown() {
    var seconds = Math.ceil(state.countdown) + ' s';
    switch (state.modal) {
      case 'splash': return 'Closes in ' + seconds;
      case 'interstitial': return state.closable ? '' : 'Close in ' + seconds;
      case 'rewarded': return 'Reward in ' + seconds + '\nclosing now earns nothing';
    }
    return '';
  }
  function drawModal() {
    var old = host().querySelector('.modal');
    if (old) old.remove();
    if (!state.modal) return;
    var modal = make('div', 'modal');
    modal.id = 'sim-modal';
    modal.appendChild(make('div', 'title', modalTitle()));
    var countdown = make('div', 'countdown', modalCountdown());
    countdown.id = 'sim-countdown';
    modal.appendChild(countdown);
    var buttons = make('div', 'buttons');
    if (state.modal === 'exit') {
      buttons.appendChild(button('sim-yes', 'Yes', function () { answerExit(true); }));
      buttons.appendChild(button('sim-no', 'No', function () { answerExit(false); }));
    } else if (state.closable) {
      buttons.appendChild(button('sim-close', 'Close', closeAd));
    }
    modal.appendChild(buttons);
    // A full-screen ad takes every touch, as a real one does.
    modal.addEventListener('pointerdown', function (e) { e.stopPropagation(); });
    host().appendChild(modal);
  }
  function button(id, text, onClick) {
    var node = make('button', '', text);
    node.id = id;
    node.addEventListener('click', onClick);
    return node;
  }

  function showToast(text, seconds) {
    var old = host().querySelector('.toast');
    if (old) old.remove();
    clearTimeout(toastTimer);
    var toast = make('div', 'toast', text);
    toast.id = 'sim-toast';
    host().appendChild(toast);
    toastTimer = setTimeout(function () { toast.remove(); }, seconds * 1000);
  }

  // ---- full-screen ads and the exit question ---------------------------
  function showModal(modal, scene, countdown, closable) {
    state.modal = modal;
    state.scene = scene;
    state.countdown = countdown > 0 ? countdown : 0;
    state.closable = closable;
    if (modal !== 'exit' && gemgrid.setCovered) gemgrid.setCovered(true);
    drawModal();
    clearInterval(timer);
    if (state.countdown > 0) timer = setInterval(tick, 100);
  }
  function tick() {
    state.countdown -= 0.1;
    if (state.countdown > 0.001) {
      var countdown = document.getElementById('sim-countdown');
      if (countdown) countdown.textContent = modalCountdown();
      return;
    }
    clearInterval(timer);
    state.countdown = 0;
    if (state.modal === 'interstitial') {
      state.closable = true;
      drawModal();
    } else {
      endModal(true);  // the splash ends by itself; a video watched to the end is earned
    }
  }
  function endModal(earned) {
    var ended = state.modal;
    var scene = state.scene;
    clearInterval(timer);
    state.modal = null;
    state.scene = '';
    state.countdown = 0;
    state.closable = false;
    drawModal();
    // The game comes back to the front first, then hears how the ad went.
    if (gemgrid.setCovered) gemgrid.setCovered(false);
    if (ended === 'splash') answer({ Method: 'CbAdSplashClose' });
    if (ended === 'interstitial') answerResult('CbAdInterstitialRst', scene, 1);
    if (ended === 'rewarded') answerResult('CbAdRewardRst', scene, earned ? 1 : 0);
  }
  function closeAd() {
    if (state.modal === 'splash') endModal(false);
    else if (state.modal === 'interstitial' && state.closable) endModal(true);
    else if (state.modal === 'rewarded') endModal(false);  // before the countdown ran out
  }
  function answerExit(leave) {
    if (state.modal !== 'exit') return;
    state.modal = null;
    drawModal();
    if (!leave) return;
    console.log('hostsim: the player leaves the game');
    // A page cannot close itself unless a script opened it: the game stops
    // and the page says so.
    if (gemgrid.leave) gemgrid.leave();
    var left = make('div', 'left', 'You left the game. Reload the page to play again.');
    left.id = 'sim-left';
    host().appendChild(left);
    try { window.close(); } catch (e) { /* not ours to close */ }
  }

  // ---- the calls ---------------------------------------------------------
  function arg(args, i) { return i < args.length && args[i] !== null ? String(args[i]) : ''; }
  var handlers = {
    AppLogo: function () {
      if (/nearme\.gamecenter$/.test(settings.appId))
        showModal('splash', 'Splash', settings.splashSeconds, true);
      if (settings.noFill) return;
      state.banner = adBox('Banner', BANNER_HEIGHT);
      drawAds();
      answer({ Method: 'CbAdBannerShow', Scene: 'Banner', Width: state.banner.width,
               Height: state.banner.height });
    },
    AppGameExit: function () {
      if (state.modal) {
        console.log('hostsim: leaving the game waits for the showing ad');
        return;
      }
      showModal('exit', '', 0, false);
    },
    AppToast: function (seq, args) {
      var long = parseInt(arg(args, 1), 10) > 0;
      showToast(arg(args, 0), long ? settings.longToastSeconds : settings.toastSeconds);
    },
    AppAnaly: function (seq, args) {
      var category = arg(args, 0);
      gemgrid.analytics.push({ seq: seq, category: category,
                               data: args.length > 1 ? args[1] : null });
      if (PAGES[category]) showToast('The host opens ' + PAGES[category], settings.toastSeconds);
    },
    AdInterstitialShow: function (seq, args) {
      var scene = arg(args, 0);
      if (state.modal || settings.noFill) {
        console.log('hostsim: no interstitial for "' + scene + '"');
        answerResult('CbAdInterstitialRst', scene, 0);
        return;
      }
      var delay = settings.interstitialCloseDelay;
      showModal('interstitial', scene, delay, delay <= 0);
    },
    AdRewardShow: function (seq, args) {
      var scene = arg(args, 0);
      if (settings.noFill) {
        answer({ Method: 'CbAdRewardNoFill', Scene: scene });
        return;
      }
      if (state.modal) {
        answerResult('CbAdRewardRst', scene, 0);
        return;
      }
      showModal('rewarded', scene, settings.rewardSeconds, true);
    },
    AdNativeShow: function (seq, args) {
      var scene = arg(args, 0);
      if (settings.noFill) {
        console.log('hostsim: no native ad for "' + scene + '"');
        return;
      }
      state.native = adBox(scene, NATIVE_HEIGHT);
      drawAds();
      answer({ Method: 'CbAdNativeShow', Scene: scene, Width: state.native.width,
               Height: state.native.height });
    },
    AdNativeHide: function (seq, args) {
      if (!state.native || state.native.scene !== arg(args, 0)) return;
      state.native = null;
      drawAds();
    },
  };

  // The game's calls, in the shape of the Android host class.
  window.OnMsgByGame = function (seq, method, args) {
    console.log('hostsim: #' + seq + ' ' + method + ' ' + JSON.stringify(args));
    gemgrid.hostCalls.push({ seq: seq, method: method, args: args });
    var handler = handlers[method];
    if (!handler) {
      console.warn('hostsim: #' + seq + ' ' + method + ' is no host method; ignored');
      return;
    }
    handler(seq, args || []);
  };

  gemgrid.hostsim = {
    state: function () { return JSON.parse(JSON.stringify(state)); },
    closeAd: closeAd,
    answerExit: answerExit,
    setNoFill: function (on) {
      settings.noFill = !!on;
      showToast('Host simulator: no fill ' + (on ? 'on' : 'off'), settings.toastSeconds);
    },
    homeResume: function () { answer({ Method: 'CbAppResumeByHome' }); },
    // Screen pixels per CSS pixel, and the screen's width in pixels.
    setScale: function (pixelsPerCss, width) {
      screen.pixelsPerCss = pixelsPerCss;
      screen.width = width;
      drawAds();
    },
  };
})();
