// The page around the game: checks what the browser offers, loads the game with a progress bar, waits for
// the first tap (which unlocks audio, enters fullscreen and locks landscape where the browser allows),
// keeps the saved data in IndexedDB across visits and installs the service worker for offline play. The
// address's options (?seed=N, ?replay=FILE, ...) become the game's command line.
// window.deepfin offers test drivers what a player sees: state() (screen, sharks, coins, ...), drawing()
// (how many animation frames drew a picture) and the game's log lines.
(function () {
  "use strict";

  var cover = document.getElementById("cover");
  var bar = document.getElementById("bar");
  var message = document.getElementById("message");
  var canvas = document.getElementById("canvas");

  var page = (window.deepfin = { ready: false, started: false, lost: false, log: [], state: null });

  function fail(text) {
    cover.className = "failed";
    message.textContent = text;
  }

  function hasWebGL() {
    try {
      var probe = document.createElement("canvas");
      return !!(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
    } catch (error) {
      return false;
    }
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("Deep Fin needs WebAssembly, which this browser does not offer. Please open it in a current browser.");
    return;
  }
  if (!hasWebGL()) {
    fail("Deep Fin needs WebGL, which this browser has turned off or does not offer. Please turn on " +
         "hardware acceleration or open it in another browser.");
    return;
  }

  var query = new URLSearchParams(window.location.search);
  // Where a replay named by ?replay= is put for the game to read.
  var REPLAY_FILE = "/watch/given.dfreplay";

  // The address's options become the game's command line: ?autoplay, ?autoplay-tour, ?seed=N,
  // ?replay=FILE (a replay of this site, watched at once).
  function argumentsFromAddress() {
    var args = [];
    if (query.has("autoplay")) args.push("--autoplay");
    if (query.has("autoplay-tour")) args.push("--autoplay-tour");
    if (query.has("seed")) args.push("--seed", query.get("seed"));
    if (query.has("replay")) args.push("--replay", REPLAY_FILE);
    return args;
  }

  // The replay of ?replay=FILE, an address of this site only (one elsewhere is not followed); the game
  // fetches it before it starts (src/startup/web/replay-fetch.js).
  function replayToFetch() {
    if (!query.has("replay")) return null;
    var address = null;
    try {
      address = new URL(query.get("replay"), window.location.href);
    } catch (error) {
      address = null;
    }
    if (!address || address.origin !== window.location.origin) {
      console.warn("deepfin: the replay address is not one of this site: " + query.get("replay"));
      return null;
    }
    return { address: address.href, file: REPLAY_FILE };
  }

  // The game's log lines ("[deepfin] ERROR ...") keep their level in the console.
  function printLine(text) {
    page.log.push(text);
    if (/^\[deepfin\] ERROR /.test(text)) console.error(text);
    else if (/^\[deepfin\] WARNING /.test(text)) console.warn(text);
    else console.log(text);
  }

  function showProgress(fraction) {
    bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
  }

  // The data file's download reports "Downloading data... (loaded/total)"; the bar follows it.
  function setStatus(text) {
    var counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (counts && Number(counts[2]) > 0) {
      showProgress(0.05 + 0.9 * Number(counts[1]) / Number(counts[2]));
      message.textContent = "Loading… " + Math.round(Number(counts[2]) / 1e6) + " MB";
    }
  }

  function audioContext() {
    return window.Module && Module.SDL2 && Module.SDL2.audioContext;
  }

  // Browsers start audio only inside a gesture; touchend and pointerup count as one, touchstart does not.
  function unlockAudio() {
    var context = audioContext();
    if (context && context.state === "suspended") context.resume().catch(function () {});
  }

  function enterFullscreen() {
    var root = document.documentElement;
    var standalone = window.matchMedia && window.matchMedia("(display-mode: fullscreen)").matches;
    if (standalone || !root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: "hide" })
      .then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
      })
      .catch(function () {});
  }

  function start(event) {
    event.preventDefault();
    if (!page.ready || page.started) return;
    page.started = true;
    unlockAudio();
    enterFullscreen();
    cover.className = "hidden";
    canvas.focus();
  }

  function waitForTap() {
    page.ready = true;
    showProgress(1);
    cover.className = "waiting";
    message.textContent = "Tap to play";
    cover.addEventListener("touchend", start);
    cover.addEventListener("click", start);
  }

  ["touchend", "pointerup", "keydown"].forEach(function (type) {
    document.addEventListener(type, unlockAudio, true);
  });
  canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });
  // SDL cancels every touchstart so that the page never scrolls. A touchstart the browser has already
  // made uncancelable cannot scroll this page (touch-action: none) and cancelling it only logs an error,
  // so that one call is skipped.
  canvas.addEventListener("touchstart", function (event) {
    if (!event.cancelable) event.preventDefault = function () {};
  }, { capture: true, passive: true });

  // The browser may take the WebGL context away (a GPU reset, too many pages using WebGL) and the game
  // cannot build its renderer again: the game stops, its data is written to IndexedDB at once, and the
  // cover offers a fresh start. Without this the canvas stays blank while the game plays on unseen.
  canvas.addEventListener("webglcontextlost", function () {
    if (!page.started || page.lost) return;
    page.lost = true;
    if (Module._deepfin_page_hidden) Module._deepfin_page_hidden();
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    var context = audioContext();
    if (context) context.suspend().catch(function () {});
    cover.className = "lost";
    message.textContent = "The browser reset Deep Fin's graphics. Tap to start again; your progress is saved.";
  });
  function restartAfterLoss(event) {
    if (!page.lost) return;
    event.preventDefault();
    window.location.reload();
  }
  cover.addEventListener("touchend", restartAfterLoss);
  cover.addEventListener("click", restartAfterLoss);

  // Saves reach IndexedDB after every write; leaving the page writes once more.
  window.addEventListener("pagehide", function () {
    if (page.ready && Module._deepfin_page_hidden) Module._deepfin_page_hidden();
  });
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  window.Module = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    deepfinReplay: replayToFetch(),
    print: printLine,
    printErr: printLine,
    setStatus: setStatus,
    onRuntimeInitialized: waitForTap,
    onAbort: function (what) {
      fail("Deep Fin stopped: " + what + ". Reloading the page starts it again.");
    },
    // main returns 0 once the game runs in the page's frame loop; anything else is a failed start.
    onExit: function (status) {
      if (status !== 0) fail("Deep Fin could not start (status " + status + "). Reloading the page tries again.");
    },
  };
  page.state = function () {
    return JSON.parse(Module.UTF8ToString(Module._deepfin_probe()));
  };
  // The game's frame loop since the start: {turns, drawn, pixels}, animation frames run, frames drawn and
  // the canvas pixels those drew again.
  page.drawing = function () {
    return JSON.parse(Module.UTF8ToString(Module._deepfin_drawing()));
  };

  window.addEventListener("error", function (event) {
    if (!page.ready) fail("Deep Fin could not start: " + event.message);
  });

  showProgress(0.02);
  var script = document.createElement("script");
  script.src = "deepfin.js";
  script.onerror = function () { fail("Deep Fin could not be downloaded. Check the connection and reload."); };
  document.body.appendChild(script);

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("deepfin: offline play is not available: " + error);
    });
  }
})();
