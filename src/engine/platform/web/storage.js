// Linked as a pre-js: the player's data directory (/data) lives in IndexedDB. Before main runs it is
// mounted and filled from the database; Module.deepfinSyncStorage() writes it back, one transfer at a
// time (a request made during one runs again when it ends, so the last save is never skipped).
(function () {
  var DATA_DIRECTORY = "/data";
  var syncing = false;
  var again = false;

  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("deepfin: saving to IndexedDB failed: " + error);
      if (again) {
        again = false;
        sync();
      }
    });
  }
  Module["deepfinSyncStorage"] = sync;

  var preRun = Module["preRun"] || [];
  Module["preRun"] = typeof preRun === "function" ? [preRun] : preRun;
  Module["preRun"].push(function () {
    FS.mkdir(DATA_DIRECTORY);
    FS.mount(IDBFS, {}, DATA_DIRECTORY);
    addRunDependency("deepfin-storage");
    FS.syncfs(true, function (error) {
      // Without IndexedDB (private mode, storage refused) the game runs on with an empty directory.
      if (error) console.warn("deepfin: the saved data cannot be read from IndexedDB: " + error);
      removeRunDependency("deepfin-storage");
    });
  });
})();
