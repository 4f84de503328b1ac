// What an idle page costs (not a test): the CPU time of all of headless Chromium's processes while the
// game shows its settled menu and while a game (the player bot's) stands paused, DEEPFIN_IDLE_SECONDS (default 20) each, at a
// phone's 844 x 390 and ratio 3, with the frames the game drew meanwhile. With a second site directory
// (an older build's build-web/site) it measures both, one after the other, and prints the ratios.
//
//   node web/test/idle-cpu.mjs [SITE] [BEFORE_SITE]
import { readFileSync, readdirSync } from "node:fs";
import { drawingOver, launchBrowser, openPage, serveSite, siteDirectory, sleep, startGame, waitForState }
  from "./browser.mjs";

const SECONDS = Number(process.env.DEEPFIN_IDLE_SECONDS || 20);
const DEVICE = { width: 844, height: 390, ratio: 3, touch: true };
const TICKS_PER_SECOND = 100;

// CPU seconds (user + system) of `root` and every process below it.
function treeCpuSeconds(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch (error) {
      // the process ended meanwhile
    }
  }
  let total = 0;
  for (const [pid, value] of ticks) {
    for (let p = pid; p > 1; p = parents.get(p) || 0) {
      if (p === root) {
        total += value;
        break;
      }
    }
  }
  return total / TICKS_PER_SECOND;
}

// Cores used by the browser over SECONDS, and what the game drew meanwhile.
async function measureIdle(browser, page) {
  const pid = browser.process().pid;
  const before = treeCpuSeconds(pid);
  const started = Date.now();
  // An older build may not count its frames.
  const counts = await page.evaluate(() => typeof window.deepfin.drawing === "function" && typeof window.Module._deepfin_drawing === "function");
  const drawing = counts ? await drawingOver(page, SECONDS * 1000) : await sleep(SECONDS * 1000);
  const cores = (treeCpuSeconds(pid) - before) / ((Date.now() - started) / 1000);
  return { cores, ...drawing };
}

async function measureSite(site) {
  const server = await serveSite(site);
  const browser = await launchBrowser();
  try {
    const problems = [];
    const page = await openPage(browser, DEVICE, problems);
    await page.goto(server.url);
    await startGame(page);
    await waitForState(page, (s) => s.screen === "menu", "the menu");
    await sleep(3000);
    const menu = await measureIdle(browser, page);
    const onMenu = await waitForState(page, () => true, "the state");
    if (onMenu.screen !== "menu") throw new Error(`the menu left for ${onMenu.screen} while measured`);
    // The player bot plays through the tutorial into a game, which the pause popup then holds.
    await page.goto(`${server.url}?autoplay&seed=1`);
    await startGame(page);
    await waitForState(page, (s) => s.game && s.game.tutorialDone && s.game.state === "running", "a game", 120000);
    await page.keyboard.press("Escape");
    await waitForState(page, (s) => s.home, "the pause popup", 10000);
    await sleep(3000);
    const paused = await measureIdle(browser, page);
    if (!(await waitForState(page, () => true, "the state")).home) throw new Error("the game left its pause");
    if (problems.length) console.log(`idle-cpu: console problems: ${problems.join(" | ")}`);
    return { menu, paused };
  } finally {
    await browser.close();
    server.stop();
  }
}

function line(label, r) {
  const drawn = r.drawn === undefined ? "" : `, drew ${r.drawn} of ${r.turns} frames, ${(r.share * 100).toFixed(1)} % of the canvas a frame`;
  return `idle-cpu: ${label}: ${r.cores.toFixed(3)} cores${drawn}`;
}

const [site = siteDirectory(), beforeSite] = process.argv.slice(2);
const now = await measureSite(site);
console.log(line("menu", now.menu));
console.log(line("paused game", now.paused));
if (beforeSite) {
  const before = await measureSite(beforeSite);
  console.log(line("before, menu", before.menu));
  console.log(line("before, paused game", before.paused));
  console.log(`idle-cpu: now / before: menu ${(now.menu.cores / before.menu.cores).toFixed(2)}, ` +
              `paused game ${(now.paused.cores / before.paused.cores).toFixed(2)}`);
}
