// The web benchmark (scripts/web-bench; not a test): for a phone at pixel ratio 3 and a screen at ratio 1,
// a cold load in a fresh profile (bytes over the wire, time to the first menu frame), then autoplay for a
// while: the browser's frame rate and frame-time p99 (requestAnimationFrame intervals) and the game's
// own steps per second. One line per figure.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launchBrowser, openPage, serveSite, siteDirectory, sleep, startGame } from "./browser.mjs";

const SECONDS = Number(process.env.DEEPFIN_BENCH_SECONDS || 20);
const DEVICES = [
  { name: "ratio-3", width: 844, height: 390, ratio: 3, touch: true },
  { name: "ratio-1", width: 1280, height: 720, ratio: 1, touch: true },
];

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

async function measure(browser, url, device) {
  const problems = [];
  const page = await openPage(browser, device, problems);
  const client = await page.target().createCDPSession();
  await client.send("Network.enable");
  let bytes = 0;
  client.on("Network.loadingFinished", (event) => { bytes += event.encodedDataLength; });

  const started = Date.now();
  await page.goto(`${url}?autoplay&seed=1`);
  await page.waitForFunction(
    () => window.deepfin && window.deepfin.ready && window.Module._deepfin_probe && window.deepfin.state().screen === "menu",
    { timeout: 120000, polling: 10 });
  const loadSeconds = (Date.now() - started) / 1000;
  await startGame(page);
  await sleep(2000);  // into the first game

  const result = await page.evaluate(async (seconds) => {
    const intervals = [];
    const firstSteps = window.deepfin.state().frames;
    const begin = performance.now();
    let last = begin;
    await new Promise((done) => {
      function frame(now) {
        intervals.push(now - last);
        last = now;
        if (now - begin < seconds * 1000) requestAnimationFrame(frame);
        else done();
      }
      requestAnimationFrame(frame);
    });
    const elapsed = (last - begin) / 1000;
    return { intervals: intervals.slice(1), elapsed, steps: window.deepfin.state().frames - firstSteps };
  }, SECONDS);
  await client.detach();
  await page.close();
  const sorted = [...result.intervals].sort((a, b) => a - b);
  return {
    loadSeconds,
    bytes,
    fps: result.intervals.length / result.elapsed,
    p99: percentile(sorted, 0.99),
    median: percentile(sorted, 0.5),
    stepsPerSecond: result.steps / result.elapsed,
    problems,
  };
}

const sizes = JSON.parse(readFileSync(join(siteDirectory(), "sizes.json"), "utf8"));
const gzipped = Object.values(sizes.files).reduce((sum, [, packed]) => sum + packed, 0);
console.log(`web-bench: site gzipped ${(gzipped / 1e6).toFixed(2)} MB (every file of build-web/site)`);
const site = await serveSite();
try {
  for (const device of DEVICES) {
    const browser = await launchBrowser();
    try {
      const r = await measure(browser, site.url, device);
      const label = `web-bench: ${device.name} ${device.width}x${device.height}`;
      console.log(`${label} cold load: ${(r.bytes / 1e6).toFixed(2)} MB over the wire, first menu frame after ${r.loadSeconds.toFixed(2)} s`);
      console.log(`${label} autoplay ${SECONDS} s: ${r.fps.toFixed(1)} frames/s, frame time median ${r.median.toFixed(1)} ms, p99 ${r.p99.toFixed(1)} ms, game steps ${r.stepsPerSecond.toFixed(1)}/s`);
      if (r.problems.length) console.log(`${label} console problems: ${r.problems.join(" | ")}`);
    } finally {
      await browser.close();
    }
  }
} finally {
  site.stop();
}
