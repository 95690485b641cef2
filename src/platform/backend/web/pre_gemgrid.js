// Runs inside the module before main(): the data folder /data, kept by the
// browser in IndexedDB (IDBFS). Its stored copy is read in before the game
// starts; Module.gemgridStorage.flush() writes the folder back, one copy at a
// time (a flush asked for during one follows it). When the browser keeps no
// data for the page (no IndexedDB, refused as in private mode, full), the
// folder lives in memory: `problem` says why, and the store logs it once.
Module.gemgridStorage = {
  problem: null,
  busy: false,
  again: false,
  waiters: [],
  flush: function () {
    var storage = Module.gemgridStorage;
    if (storage.problem) return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) {
        storage.problem = 'IndexedDB refused the data: ' + (error.message || error.name || error);
        err('Store: ' + storage.problem + '; progress from now on lives in memory only');
      } else if (storage.again) {
        storage.again = false;
        storage.flush();
        return;
      }
      var waiters = storage.waiters;
      storage.waiters = [];
      waiters.forEach(function (resolve) { resolve(); });
    });
  },
  // Resolves once no copy to IndexedDB is running or due.
  settled: function () {
    var storage = Module.gemgridStorage;
    if (!storage.busy) return Promise.resolve();
    return new Promise(function (resolve) { storage.waiters.push(resolve); });
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storage = Module.gemgridStorage;
  FS.mkdir('/data');
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    storage.problem = 'this browser has no IndexedDB';
    return;
  }
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    storage.problem = 'IndexedDB cannot be used: ' + e;
    return;
  }
  addRunDependency('gemgrid-data');
  FS.syncfs(true, function (error) {
    if (error) storage.problem = 'IndexedDB refused the page: ' + (error.message || error.name || error);
    removeRunDependency('gemgrid-data');
  });
});
