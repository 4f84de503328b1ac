// The browser test's replay checks. A game recorded by the native build (a seeded autoplay game) is
// watched in the page through ?replay= at 4x, at another page size and through a resize, and must give
// the summary native `deepfin --replay` prints; the bars beside the held frame are black. A game played
// in the page is watched from the records screen after a reload: paused no frame steps, then at 4x to
// its end, back on the records screen with the player's data unchanged.
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { decodePng, root, siteDirectory, sleep, tap, toPage, waitForState } from "./browser.mjs";

const SITE_REPLAY = "native-test.dfreplay";

function check(condition, what) {
  if (!condition) throw new Error(what);
}

function nativeExecutable() {
  return join(process.env.DEEPFIN_BUILD_DIR || join(root, "build"), "deepfin");
}

// Records a seeded autoplay game natively and plays it back natively; resolves to the replay's place in
// the site (served as SITE_REPLAY) and the summary native --replay printed.
export function recordNatively({ seed, seconds }) {
  const work = mkdtempSync(join(tmpdir(), "deepfin-native-replay-"));
  try {
    const deepfin = nativeExecutable();
    const data = join(work, "data");
    const quiet = { stdio: ["ignore", "ignore", "ignore"] };
    execFileSync(deepfin, ["--headless", "--autoplay", "--seed", String(seed), "--seconds", String(seconds),
                           "--data-dir", data], quiet);
    const file = join(data, "replays", "game-1.dfreplay");
    const printed = execFileSync(deepfin, ["--headless", "--replay", file],
                                 { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    copyFileSync(file, join(siteDirectory(), SITE_REPLAY));
    return { address: SITE_REPLAY, summary: JSON.parse(printed.trim().split("\n").pop()) };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

export function removeNativeReplay() {
  rmSync(join(siteDirectory(), SITE_REPLAY), { force: true });
}

// The bars left and right of the held frame (CSS pixels, a few pixels in from the picture's edge) hold
// nothing but black.
async function expectBlackBars(page, state, ratio) {
  const [x, , w] = state.picture;
  const height = state.frame[1] / ratio;
  const bars = [
    { x: 0, y: 0, width: Math.floor(x / ratio) - 2, height },
    { x: Math.ceil((x + w) / ratio) + 2, y: 0, width: Math.floor((state.frame[0] - x - w) / ratio) - 2, height },
  ];
  for (const clip of bars) {
    check(clip.width > 4, `a bar beside the held frame (${JSON.stringify(clip)})`);
    const shot = decodePng(await page.screenshot({ clip, type: "png" }));
    let lit = 0;
    for (let i = 0; i < shot.pixels.length; i += shot.channels)
      if (shot.pixels[i] > 8 || shot.pixels[i + 1] > 8 || shot.pixels[i + 2] > 8) ++lit;
    check(lit === 0, `${lit} pixels not black in the bar at x ${clip.x}`);
  }
}

function sameSummary(found, expected, what) {
  check(JSON.stringify(found) === JSON.stringify(expected),
        `${what}: ${JSON.stringify(found)}, native --replay printed ${JSON.stringify(expected)}`);
}

// The native replay watched through ?replay= at 4x; a resize mid-watch letterboxes it anew and cannot
// change the game; the menu follows with the player's own data as it was (`expected`).
export async function watchNativeReplay(page, device, native, samePlayer, expected) {
  let state = await waitForState(page, (s) => s.watch && s.watch.controls && s.watch.controls["4x"],
                                 "the watch of the native replay and its controls");
  check(state.heldFrame.join() === "1136,640", `the recorded frame held: ${state.heldFrame}`);
  await tap(page, toPage(state, device.ratio, state.watch.controls["4x"]));
  state = await waitForState(page, (s) => s.watch && s.watch.speed === 4 && !s.watch.paused, "4x", 5000);
  await expectBlackBars(page, state, device.ratio);
  const narrower = { width: Math.round(device.width * 0.8), height: device.height };
  await page.setViewport({ ...narrower, deviceScaleFactor: device.ratio, isMobile: device.touch,
                           hasTouch: device.touch, isLandscape: true });
  state = await waitForState(page, (s) => s.frame[0] === narrower.width * device.ratio, "the narrower page", 5000);
  check(!state.watch || state.heldFrame.join() === "1136,640", "the frame held through the resize");
  const done = await waitForState(page, (s) => s.watched && s.screen === "menu", "the watch's end and the menu",
                                  240000);
  sameSummary(done.watched, native.summary, "the native replay watched in the page");
  console.log(`browser test: ${device.name}: the native replay watched at 4x gave ${JSON.stringify(done.watched)}`);
  samePlayer(expected, done.player, "watching the native replay");
}

// Ends the game in progress by the pause popup's home button, which keeps its replay.
export async function leaveTheGame(page, device) {
  const open = await waitForState(page, () => true, "the state");
  if (!open.home) await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.home, "the pause popup", 10000);
  await sleep(1000);  // the popup slides in
  const paused = await waitForState(page, (s) => s.home, "the pause popup's home button", 10000);
  await tap(page, toPage(paused, device.ratio, paused.home));
  await waitForState(page, (s) => s.screen === "menu", "the menu after the game", 10000);
}

// From the menu: the records screen's WATCH LAST plays the game kept before the reload; paused, no frame
// steps; at 4x it plays to its end and the records screen comes back with the player's data unchanged.
export async function watchLastFromRecords(page, device, samePlayer, expected) {
  const menu = await waitForState(page, (s) => s.screen === "menu" && s.records, "the menu's records button");
  await tap(page, toPage(menu, device.ratio, menu.records));
  const records = await waitForState(page, (s) => s.screen === "records" && s.watchLast,
                                     "WATCH LAST on the records screen", 10000);
  await tap(page, toPage(records, device.ratio, records.watchLast));
  let state = await waitForState(page, (s) => s.watch && s.watch.controls && s.watch.controls.pause,
                                 "the watch of the last game");
  await tap(page, toPage(state, device.ratio, state.watch.controls.pause));
  state = await waitForState(page, (s) => s.watch && s.watch.paused, "the paused watch", 5000);
  await sleep(1000);
  const still = await waitForState(page, () => true, "the state");
  check(still.frames === state.frames, `frames stepped while paused: ${state.frames} then ${still.frames}`);
  await tap(page, toPage(still, device.ratio, still.watch.controls["4x"]));
  const back = await waitForState(page, (s) => s.screen === "records" && s.watched, "the records screen again",
                                  240000);
  samePlayer(expected, back.player, "watching the last game");
}
