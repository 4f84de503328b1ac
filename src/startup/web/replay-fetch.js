// Linked as a pre-js: the replay the page's ?replay= names (Module.deepfinReplay = {address, file}, an
// address of the page's own site) is fetched and written to `file` before main runs. A replay that
// cannot be fetched leaves the file missing; the game then says so in one line and starts as usual.
(function () {
  var replay = Module["deepfinReplay"];
  if (!replay) return;
  var preRun = Module["preRun"] || [];
  Module["preRun"] = typeof preRun === "function" ? [preRun] : preRun;
  Module["preRun"].push(function () {
    addRunDependency("deepfin-replay");
    fetch(replay.address)
      .then(function (response) {
        if (!response.ok) throw new Error("status " + response.status);
        return response.arrayBuffer();
      })
      .then(function (bytes) {
        FS.mkdirTree(replay.file.substring(0, replay.file.lastIndexOf("/")));
        FS.writeFile(replay.file, new Uint8Array(bytes));
      })
      .catch(function (error) {
        console.warn("deepfin: the replay " + replay.address + " cannot be fetched: " + error.message);
      })
      .then(function () {
        removeRunDependency("deepfin-replay");
      });
  });
})();
