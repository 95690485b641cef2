// The module's calls out to the page (linked with --js-library). The page's
// side of each lives in pre_gemgrid.js (the data folder) or in the page
// itself (the host, frame counts).
mergeInto(LibraryManager.library, {
  // One host call as the Android host class gets it: (sequence, method,
  // args), args an array of texts with null for an absent one.
  gemgrid_js_host_call: function (sequence, method, argsJson) {
    var name = UTF8ToString(method);
    var args = JSON.parse(UTF8ToString(argsJson));
    if (typeof window.OnMsgByGame !== 'function') {
      err('Host: the page has no OnMsgByGame; call #' + sequence + ' ' + name + ' dropped');
      return;
    }
    try {
      window.OnMsgByGame(sequence, name, args);
    } catch (e) {
      err('Host: OnMsgByGame failed on #' + sequence + ' ' + name + ': ' + e);
    }
  },

  gemgrid_js_storage_problem__deps: ['malloc'],
  gemgrid_js_storage_problem: function () {
    var problem = Module.gemgridStorage ? Module.gemgridStorage.problem : 'no data folder';
    if (!problem) return 0;
    var size = lengthBytesUTF8(problem) + 1;
    var text = _malloc(size);
    stringToUTF8(problem, text, size);
    return text;
  },

  gemgrid_js_storage_flush: function () {
    if (Module.gemgridStorage) Module.gemgridStorage.flush();
  },

  // SDL's audio and timers call these from emscripten's library, which
  // links only what something asks for (emscripten's own SDL port asks too).
  gemgrid_js_frame_drawn__deps: ['$autoResumeAudioContext', '$dynCall'],
  gemgrid_js_frame_drawn: function (count) {
    if (Module.onFrameDrawn) Module.onFrameDrawn(count);
  },
});
