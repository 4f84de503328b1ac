// What the browser test and the web benchmark share: the site server, headless Chromium through
// puppeteer-core, a page at a phone's or a desktop's size, touches in CSS pixels and the game's state.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, "../..");

// The site directory of the web build (scripts/web --no-serve made it).
export function siteDirectory() {
  return process.env.DEEPFIN_WEB_SITE || join(root, "build-web", "site");
}

// Chromium from $CHROMIUM, else the first of the usual names on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (error) {
      // not this one
    }
  }
  throw new Error("no chromium on PATH; set CHROMIUM to its path");
}

// Serves the site on a free port of 127.0.0.1; resolves to { url, stop() }.
export function serveSite(site = siteDirectory()) {
  return new Promise((resolvePromise, reject) => {
    const server = spawn("python3", [join(root, "web", "serve.py"), site, "--port", "0"], {
      env: { ...process.env, DEEPFIN_SERVE_QUIET: "1" },
      stdio: ["ignore", "pipe", "inherit"],
    });
    let output = "";
    server.stdout.on("data", (chunk) => {
      output += chunk;
      const match = /on (http:\/\/\S+)/.exec(output);
      if (match) resolvePromise({ url: match[1], stop: () => server.kill() });
    });
    server.on("exit", (code) => reject(new Error(`the site server ended (${code})`)));
  });
}

// Headless Chromium with a fresh profile (--user-data-dir, through userDataDir); WebGL on SwiftShader.
// The sandbox is off only as root, where Chromium refuses to start with it.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "deepfin-chromium-"));
  const args = [
    "--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
                                           userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that records console errors and uncaught exceptions into `problems`.
export async function openPage(browser, { width, height, ratio, touch }, problems) {
  const page = await browser.newPage();
  await page.emulate({
    viewport: { width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch, isLandscape: width > height },
    userAgent: await browser.userAgent(),
  });
  page.on("console", (message) => {
    if (process.env.DEEPFIN_BROWSER_LOG) console.log(`[${message.type()}] ${message.text()}`);
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("requestfailed", (request) => {
    const reason = request.failure() ? request.failure().errorText : "";
    if (reason !== "net::ERR_ABORTED") problems.push(`request failed: ${request.url()} ${reason}`);
  });
  return page;
}

export function sleep(ms) {
  return new Promise((done) => setTimeout(done, ms));
}

// Waits until `test(state)` holds for the game's state (window.deepfin.state()); returns that state.
export async function waitForState(page, test, what, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await page.evaluate(() => (window.deepfin && window.deepfin.started ? window.deepfin.state() : null));
    if (last && test(last)) return last;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last)}`);
}

// A design-unit point (y up) as CSS pixels of the page (y down), through the state's frame mapping.
export function toPage(state, ratio, [x, y]) {
  const px = (x - state.origin[0]) * state.scale;
  const py = state.frame[1] - (y - state.origin[1]) * state.scale;
  return { x: px / ratio, y: py / ratio };
}

// One finger: down at the first point, through the others one animation frame apart, up at the last.
export async function stroke(page, points) {
  const client = await page.target().createCDPSession();
  const touch = (type, point) =>
    client.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
  await touch("touchStart", points[0]);
  for (const point of points.slice(1)) {
    await touch("touchMove", point);
    await sleep(16);
  }
  await touch("touchEnd", points[points.length - 1]);
  await client.detach();
}

// What the game's frame loop did over `ms` milliseconds: animation frames run, game frames stepped,
// frames drawn and the share of the canvas drawn again per animation frame (window.deepfin.drawing()).
export async function drawingOver(page, ms) {
  const counts = () => page.evaluate(() => {
    const state = window.deepfin.state();
    return { ...window.deepfin.drawing(), frame: state.frame, steps: state.frames };
  });
  const before = await counts();
  await sleep(ms);
  const after = await counts();
  const turns = after.turns - before.turns;
  const drawn = after.drawn - before.drawn;
  const share = turns > 0 ? (after.pixels - before.pixels) / (turns * after.frame[0] * after.frame[1]) : 0;
  return { turns, steps: after.steps - before.steps, drawn, share };
}

// The pixels of a PNG (8-bit RGB or RGBA, not interlaced, as Chromium's screenshots are) as
// { width, height, channels, pixels }.
export function decodePng(png) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString("ascii", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!(body[8] === 8 && channels && body[12] === 0)) throw new Error("a screenshot of 8-bit RGB(A), not interlaced");
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const paeth = () => {
        const p = left + up - upLeft;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
        return a <= b && a <= c ? left : b <= c ? up : upLeft;
      };
      const predicted = [0, left, up, (left + up) >> 1, paeth()][filter];
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// The share of a PNG screenshot's pixels that are not black (a channel above 24): the game's screens are
// lit nearly everywhere, a frame presented before its draws reached the canvas is black.
export function litShare(png) {
  const picture = decodePng(png);
  let lit = 0;
  for (let i = 0; i < picture.pixels.length; i += picture.channels) {
    if (picture.pixels[i] > 24 || picture.pixels[i + 1] > 24 || picture.pixels[i + 2] > 24) ++lit;
  }
  return lit / (picture.width * picture.height);
}

// The pixels that differ between two PNG screenshots; every pixel when their sizes differ.
export function differingPixels(first, second) {
  const [a, b] = [decodePng(first), decodePng(second)];
  if (a.width !== b.width || a.height !== b.height || a.channels !== b.channels)
    return Math.max(a.width * a.height, b.width * b.height);
  let differing = 0;
  for (let i = 0; i < a.pixels.length; i += a.channels) {
    if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2])
      ++differing;
  }
  return differing;
}

export async function tap(page, point) {
  await stroke(page, [point, point]);
}

// The page's first tap (the cover) once the game has loaded; it must leave the game's audio running.
export async function startGame(page) {
  await page.waitForFunction(() => window.deepfin && window.deepfin.ready, { timeout: 120000 });
  await tap(page, { x: 20, y: 20 });
  await page.waitForFunction(() => window.deepfin.started, { timeout: 10000 });
  await page.waitForFunction(() => window.Module.SDL2 && window.Module.SDL2.audioContext &&
                             window.Module.SDL2.audioContext.state === "running", { timeout: 10000 });
}
