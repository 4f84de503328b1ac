// The browser test of the web build (scripts/test runs it after scripts/web --no-serve): headless
// Chromium at a phone's 844 x 390 CSS pixels and pixel ratio 3, and at 1280 x 720 and ratio 1, each with
// a fresh profile. It loads the page, checks that the menu's picture is lit and that it draws at most
// every second game frame, taps through to the game, draws the tutorial's V, M and W with touch events
// and checks that each shark loses its symbol, fires a bomb once the game runs, turns the device to
// portrait and back, pauses (the paused game draws nothing, and a whole redraw after a spell in the
// background or a turn of the device changes no pixel), goes home from the pause popup, then reloads (the
// phone also closes the tab and comes back offline) and checks that coins, bombs, best score and the
// tutorial flag survived. The phone then watches a game recorded by the native build through ?replay=
// (see replays.mjs) and the tablet watches its own last game from the records screen, then loses its
// WebGL context: the cover offers a fresh start, and the tap on it reloads the page with the data kept.
// Any console error fails it.
import { differingPixels, drawingOver, launchBrowser, litShare, openPage, serveSite, sleep, startGame, stroke, tap,
         toPage, waitForState } from "./browser.mjs";
import { leaveTheGame, recordNatively, removeNativeReplay, watchLastFromRecords, watchNativeReplay } from "./replays.mjs";

const ONLY = process.env.DEEPFIN_BROWSER_DEVICE;
const DEVICES = [
  { name: "phone 844x390 @3", width: 844, height: 390, ratio: 3, touch: true, offlineVisit: true,
    watchesNativeReplay: true },
  { name: "tablet 1280x720 @1", width: 1280, height: 720, ratio: 1, touch: true, offlineVisit: false,
    watchesFromRecords: true, losesGraphics: true },
];
// The native game the phone watches: seeded autoplay, recorded at the native default frame of 1136x640.
const NATIVE_GAME = { seed: 3, seconds: 30 };

// The tutorial's symbols as a player draws them (unit box, y up).
const SYMBOLS = {
  V: [[0, 1], [0.5, 0], [1, 1]],
  M: [[0, 0], [0.25, 1], [0.5, 0.25], [0.75, 1], [1, 0]],
  W: [[0, 1], [0.25, 0], [0.5, 0.75], [0.75, 0], [1, 1]],
};

// DEEPFIN_BROWSER_SHOTS=DIR keeps a screenshot of each stage, for looking at the page as a player would.
async function shoot(page, device, stage) {
  const dir = process.env.DEEPFIN_BROWSER_SHOTS;
  if (dir) await page.screenshot({ path: `${dir}/${device.name.split(" ")[0]}-${stage}.png` });
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

// The symbol's path, 220 design units wide, centred right of the diver, as page points every few units.
function symbolStroke(state, ratio, symbol) {
  const [cx, cy, size] = [760, 330, 220];
  const waypoints = SYMBOLS[symbol].map(([u, v]) => [cx + (u - 0.5) * size, cy + (v - 0.5) * size]);
  const points = [];
  for (let i = 0; i + 1 < waypoints.length; ++i) {
    const [a, b] = [waypoints[i], waypoints[i + 1]];
    for (let t = 0; t < 8; ++t) points.push([a[0] + (b[0] - a[0]) * t / 8, a[1] + (b[1] - a[1]) * t / 8]);
  }
  points.push(waypoints[waypoints.length - 1]);
  return points.map((point) => toPage(state, ratio, point));
}

async function playTutorial(page, device) {
  const menu = await waitForState(page, (s) => s.screen === "menu", "the menu");
  await shoot(page, device, "menu");
  await tap(page, toPage(menu, device.ratio, menu.play));
  await waitForState(page, (s) => s.screen === "game" && s.game.sharks.length === 3, "the tutorial's sharks");
  const order = ["V", "M", "W"];
  for (let step = 0; step < order.length; ++step) {
    const state = await waitForState(page, (s) => s.screen === "game" && s.game.tutorialStep === step,
                                     `tutorial step ${step}`);
    check(state.game.sharks[step].symbols.join() === order[step], `shark ${step} shows ${order[step]}`);
    await sleep(1100);  // the shark swims in for a second
    if (step === 0) await shoot(page, device, "tutorial");
    await stroke(page, symbolStroke(state, device.ratio, order[step]));
    await waitForState(page, (s) => s.game && s.game.sharks.length > step && s.game.sharks[step].symbols.length === 0,
                       `the ${order[step]} shark losing its symbol`, 5000);
  }
  await waitForState(page, (s) => s.game && s.game.tutorialDone && s.game.state === "running", "the game starting", 15000);
}

async function fireBomb(page, device) {
  const state = await waitForState(page, (s) => s.game && s.game.sharks.length > 0, "a shark to aim at", 15000);
  const before = state.player.bombs[0];
  await tap(page, toPage(state, device.ratio, state.game.bombButtons[0]));
  await waitForState(page, (s) => s.player.bombs[0] === before - 1, "the slow bomb's stock going down", 5000);
  await shoot(page, device, "game");
}

async function turnDevice(page, device) {
  const portrait = { width: device.height, height: device.width, deviceScaleFactor: device.ratio,
                     isMobile: device.touch, hasTouch: device.touch, isLandscape: false };
  await page.setViewport(portrait);
  await waitForState(page, (s) => s.frame[0] === device.height * device.ratio && s.frame[1] === device.width * device.ratio,
                     "the portrait frame", 5000);
  await sleep(500);
  await shoot(page, device, "portrait");
  await page.setViewport({ ...portrait, width: device.width, height: device.height, isLandscape: true });
  await waitForState(page, (s) => s.frame[0] === device.width * device.ratio && s.frame[1] === device.height * device.ratio,
                     "the landscape frame again", 5000);
}

function percent(share) {
  return `${(share * 100).toFixed(1)} %`;
}

// The menu shows its picture, and its ambience moves at every second game frame: the frames between look
// the same and are not drawn.
async function menuDrawsLittle(page, device) {
  await waitForState(page, (s) => s.screen === "menu", "the menu");
  await sleep(1500);
  const menu = await drawingOver(page, 2000);
  console.log(`browser test: ${device.name}: the menu drew ${menu.drawn} of ${menu.turns} animation frames ` +
              `(${menu.steps} game frames), ${percent(menu.share)} of the canvas per animation frame`);
  check(menu.steps > 10, `only ${menu.steps} game frames ran on the menu in 2 s`);
  check(menu.drawn <= menu.steps * 0.6 + 2, `the menu drew ${menu.drawn} frames in ${menu.steps} game frames`);
  const lit = litShare(await page.screenshot());
  check(lit > 0.95, `only ${percent(lit)} of the menu's pixels are lit`);
}

async function pageVisibility(page, state) {
  await page.waitForFunction((s) => document.visibilityState === s, { timeout: 10000 }, state);
}

// Another tab in front for a while, then this page again.
async function spellInTheBackground(page) {
  const other = await page.browser().newPage();
  await other.bringToFront();
  await pageVisibility(page, "hidden");
  await sleep(500);
  await page.bringToFront();
  await other.close();
  await pageVisibility(page, "visible");
  await sleep(1000);
}

// The pause popup holds the game still: no frame is drawn while it is open. Coming back from the
// background draws the canvas whole: it shows the pixels the frames drawn in parts left. Turning the
// device there and back lays the game out again (the diver's swing restarts) and leaves nothing that a
// whole redraw changes.
async function pausedGameIsStill(page, device) {
  await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.home, "the pause popup", 10000);
  await sleep(1500);  // the popup slides in
  const still = await drawingOver(page, 2000);
  check(still.turns > 10 && still.drawn === 0,
        `the paused game drew ${still.drawn} of ${still.turns} animation frames`);
  const shown = await page.screenshot();
  await shoot(page, device, "paused");
  check(litShare(shown) > 0.95, `only ${percent(litShare(shown))} of the paused game's pixels are lit`);
  await spellInTheBackground(page);
  const back = differingPixels(shown, await page.screenshot());
  check(back === 0, `${back} pixels of the paused game differ after a spell in the background`);

  const landscape = { width: device.width, height: device.height, deviceScaleFactor: device.ratio,
                      isMobile: device.touch, hasTouch: device.touch, isLandscape: true };
  await page.setViewport({ ...landscape, width: device.height, height: device.width, isLandscape: false });
  await waitForState(page, (s) => s.frame[0] === device.height * device.ratio, "the paused portrait frame", 5000);
  await sleep(500);
  await page.setViewport(landscape);
  await waitForState(page, (s) => s.frame[0] === device.width * device.ratio, "the paused landscape frame", 5000);
  await sleep(1000);
  const turned = await page.screenshot();
  await shoot(page, device, "paused-turned");
  const afterTurn = await drawingOver(page, 1000);
  check(afterTurn.drawn === 0, `the paused game drew ${afterTurn.drawn} frames after turning the device`);
  await spellInTheBackground(page);
  const redrawn = differingPixels(turned, await page.screenshot());
  check(redrawn === 0, `${redrawn} pixels of the turned paused game differ from a whole redraw`);
  console.log(`browser test: ${device.name}: the paused game drew nothing in ${still.turns} animation frames; ` +
              "a whole redraw after the background and after a turn of the device changed no pixel");
}

// The browser takes the WebGL context away: the game stops behind the cover, which reloads the page at
// a tap; the player's data is what it was.
async function lostGraphicsStartAgain(page, device, expected) {
  await page.evaluate(() => window.Module.ctx.getExtension("WEBGL_lose_context").loseContext());
  await page.waitForFunction(() => document.getElementById("cover").className === "lost", { timeout: 5000 });
  await shoot(page, device, "graphics-lost");
  const frames = (await waitForState(page, () => true, "the state")).frames;
  await sleep(500);
  const later = (await waitForState(page, () => true, "the state")).frames;
  check(later === frames, `the game stepped ${later - frames} frames behind the cover`);
  await Promise.all([page.waitForNavigation({ timeout: 30000 }), tap(page, { x: 20, y: 20 })]);
  await startGame(page);
  samePlayer(expected, await savedPlayer(page), "the graphics being reset");
}

async function savedPlayer(page) {
  const state = await waitForState(page, (s) => s.screen === "menu", "the menu after loading");
  return state.player;
}

function samePlayer(expected, found, when) {
  for (const key of ["coins", "best", "tutorialSeen"]) {
    check(found[key] === expected[key], `${key} after ${when}: ${found[key]}, expected ${expected[key]}`);
  }
  check(found.bombs.join() === expected.bombs.join(), `bombs after ${when}: ${found.bombs}, expected ${expected.bombs}`);
}

async function runDevice(browser, url, device, native) {
  const problems = [];
  let page = await openPage(browser, device, problems);
  await page.goto(url);
  await startGame(page);
  await menuDrawsLittle(page, device);
  await playTutorial(page, device);
  await fireBomb(page, device);
  await turnDevice(page, device);
  await pausedGameIsStill(page, device);
  await leaveTheGame(page, device);
  const expected = (await waitForState(page, () => true, "the state")).player;
  check(expected.tutorialSeen, "the tutorial flag is set once the tutorial ran");
  // Let the last save and the game's replay reach IndexedDB, as they do within a frame or two.
  await sleep(500);

  await page.reload();
  await startGame(page);
  samePlayer(expected, await savedPlayer(page), "a reload");
  if (device.watchesFromRecords) await watchLastFromRecords(page, device, samePlayer, expected);
  if (device.losesGraphics) await lostGraphicsStartAgain(page, device, expected);

  if (device.watchesNativeReplay) {
    await page.goto(`${url}?replay=${native.address}`);
    await startGame(page);
    await watchNativeReplay(page, device, native, samePlayer, expected);
    await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: device.ratio,
                             isMobile: device.touch, hasTouch: device.touch, isLandscape: true });
  }

  if (device.offlineVisit) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await page.close();
    page = await openPage(browser, device, problems);
    await page.setOfflineMode(true);
    await page.goto(url);
    await startGame(page);
    samePlayer(expected, await savedPlayer(page), "closing the tab and coming back offline");
  }
  await page.close();
  check(problems.length === 0, problems.join("\n"));
}

const native = recordNatively(NATIVE_GAME);
const site = await serveSite();
let failed = false;
try {
  for (const device of DEVICES.filter((d) => !ONLY || d.name.startsWith(ONLY))) {
    const browser = await launchBrowser();
    const started = Date.now();
    try {
      await runDevice(browser, site.url, device, native);
      console.log(`browser test: ${device.name}: passed (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed = true;
      console.error(`browser test: ${device.name}: FAILED: ${error.message}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  site.stop();
  removeNativeReplay();
}
process.exit(failed ? 1 : 0);
