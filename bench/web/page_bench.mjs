// The web page's speed in headless Chromium at a phone's size (390 x 844, 3 device pixels per
// point), against the targets: the first frame under 1.5 s from a warm cache, an idle shown
// game under 5 % of the main thread, a frame of the busiest screen under 8 ms of it.
//
//   node bench/web/page_bench.mjs [DIST...]     (after cmake --build --preset web)
//
// Several DIST folders (say, a build before a change and after it) are measured one after the
// other in the same run, so their figures compare. Each is measured in two set-ups of Chromium:
//   - "software compositing" (--disable-gpu, as the browser tests run): every frame the page
//     draws is read back from the GL canvas to the CPU, a whole 1170 x 2532 picture;
//   - "GL compositing" (ANGLE on SwiftShader): the canvas goes to the compositor as a texture,
//     as on a phone with a GPU, though the GL itself still runs in software.
// Beside the game, two pages with nothing in them give the floor of each set-up: animation
// frames that draw nothing, and a WebGL canvas of the same size changing a small square each
// frame (the least any animation costs).
//
// Figures: the main thread's busy share (Chrome's TaskDuration over the wall time), frames the
// game drew (window.chainworks.drawn(), where the build has it), and the main thread's time per
// drawn frame while the research window's list is dragged, which changes every frame. The
// research window is measured in a game past the tutorial (which keeps other windows shut):
// past_tutorial_save.json (a record the headless autoplayer saved a minute into a game),
// encoded with build/web/chainworks-tools.js and put into the page's IndexedDB before it starts.
// Sizes: the page's files raw and gzip-compressed.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../../tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const dists = (process.argv.length > 2 ? process.argv.slice(2) : [path.join(here, "../../build/web/dist")]).map((d) =>
  path.resolve(d));
const chromium = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
// CHAINWORKS_BENCH_SETUP=1 or 2 measures only the first or the second set-up.
const setups = [
  { name: "software compositing", args: ["--disable-gpu"] },
  { name: "GL compositing", args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"] },
].filter((_, i) => !process.env.CHAINWORKS_BENCH_SETUP || String(i + 1) === process.env.CHAINWORKS_BENCH_SETUP);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The save past the tutorial, saved just now (so no time away is paid on opening).
function pastTutorialSave() {
  const record = JSON.parse(fs.readFileSync(path.join(here, "past_tutorial_save.json"), "utf8"));
  const now = BigInt(Date.now() + 11644473600000) * 10000n;  // 100 ns ticks since 1601
  const json = JSON.stringify(record).replace(/"(DateSaved|LatestTime)":\d+/g, `"$1":${now}`);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "chainworks-bench-save-"));
  fs.writeFileSync(path.join(folder, "record.json"), json);
  execFileSync(process.execPath, ["--no-experimental-fetch", path.join(here, "../../build/web/chainworks-tools.js"), "save", "encode",
                                  path.join(folder, "record.json"), "-o", path.join(folder, "SavedGame.quel")]);
  const bytes = fs.readFileSync(path.join(folder, "SavedGame.quel"));
  fs.rmSync(folder, { recursive: true, force: true });
  return [...bytes];
}
const savedGame = pastTutorialSave();
console.log(`load average at the start: ${os.loadavg().map((l) => l.toFixed(1)).join(", ")}`);

function sizes(dist) {
  let raw = 0;
  let packed = 0;
  for (const name of fs.readdirSync(dist, { recursive: true })) {
    const file = path.join(dist, name);
    if (!fs.statSync(file).isFile()) continue;
    const body = fs.readFileSync(file);
    const gz = zlib.gzipSync(body, { level: 9 }).length;
    raw += body.length;
    packed += gz;
    if (body.length > 100000) console.log(`  ${name}: ${(body.length / 1e6).toFixed(2)} MB raw, ${(gz / 1e6).toFixed(2)} MB gzip`);
  }
  console.log(`  page: ${(raw / 1e6).toFixed(2)} MB raw (target < 6), ${(packed / 1e6).toFixed(2)} MB gzip (target < 3)`);
}

// The two empty pages of the floor.
const floorPage = (draw) => `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">
<style>html,body{margin:0;overflow:hidden}canvas{display:block;width:390px;height:844px}</style>
<canvas id="c" width="1170" height="2532"></canvas><script>
const gl = document.getElementById("c").getContext("webgl", { alpha: false, antialias: false, preserveDrawingBuffer: true });
gl.clearColor(0.3, 0.5, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT);
let n = 0;
function tick() {
  ${draw ? "gl.enable(gl.SCISSOR_TEST); gl.scissor(500, 1200, 150, 150); gl.clearColor((n++ % 60) / 60, 0.2, 0.2, 1); gl.clear(gl.COLOR_BUFFER_BIT);" : ""}
  requestAnimationFrame(tick);
}
requestAnimationFrame(tick);
</script>`;

function serve(dist) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                  ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml" };
  return http.createServer((q, r) => {
    const url = new URL(q.url, "http://x");
    if (url.pathname === "/floor-still.html" || url.pathname === "/floor-square.html")
      return r.writeHead(200, { "Content-Type": "text/html" }).end(floorPage(url.pathname.includes("square")));
    let file = path.join(dist, url.pathname);
    if (file.endsWith("/")) file += "index.html";
    fs.readFile(file, (e, b) => {
      if (e) return r.writeHead(404).end();
      r.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
      r.end(b);
    });
  });
}

async function measure(page) {
  const client = await page.createCDPSession();
  await client.send("Performance.enable");
  const metric = async () => Object.fromEntries((await client.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const drawn = () => page.evaluate(() => (window.chainworks && window.chainworks.drawn ? window.chainworks.drawn() : null));
  // Busy share and frames drawn over `seconds`, while `during` runs (if given).
  return async (seconds, during) => {
    const a = await metric();
    const d0 = await drawn();
    if (during) await during(seconds);
    else await sleep(seconds * 1000);
    const b = await metric();
    const d1 = await drawn();
    const busy = b.TaskDuration - a.TaskDuration;
    return { share: busy / (b.Timestamp - a.Timestamp), busy, drawn: d0 === null ? null : d1 - d0 };
  };
}

const percent = (share) => `${(100 * share).toFixed(1)} %`;

async function floors(browser, origin) {
  for (const [name, label] of [["floor-still", "animation frames alone"], ["floor-square", "a 150 px square changed each frame"]]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${origin}/${name}.html`, { waitUntil: "load" });
    await sleep(1000);
    const r = await (await measure(page))(5);
    console.log(`    floor, ${label}: main thread busy ${percent(r.share)}`);
    await page.close();
  }
}

// Waits until the game draws nothing for half a second (at most `seconds`); false if it never does.
async function settled(page, seconds) {
  return page.evaluate(async (ms) => {
    const game = window.chainworks;
    if (!game.drawn) return false;
    const end = performance.now() + ms;
    let last = game.drawn();
    let since = performance.now();
    while (performance.now() < end && performance.now() - since < 500) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      if (game.drawn() !== last) {
        last = game.drawn();
        since = performance.now();
      }
    }
    return performance.now() - since >= 500;
  }, seconds * 1000);
}

async function tapAt(page, rect) {
  await page.touchscreen.touchStart(rect.x + rect.w / 2, rect.y + rect.h / 2);
  await sleep(120);
  await page.touchscreen.touchEnd();
}

async function game(browser, origin, query, label) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(`${origin}/${query}`, { waitUntil: "load" });
  const over = await measure(page);
  const shown = (name) => page.evaluate((n) => window.chainworks && window.chainworks.started() && window.chainworks.locate(n) !== null, name)
    .catch(() => false);
  const end = Date.now() + 30000;
  while (Date.now() < end && !(await shown("Hud"))) await sleep(100);
  // The new game's map while its first research runs: nothing on it is due to change, for the
  // few seconds until that research ends.
  if (!(await settled(page, 4))) await sleep(1500);
  const idle = await over(4);
  console.log(`    ${label}: idle shown map: main thread busy ${percent(idle.share)} (target < 5 %)` +
              (idle.drawn === null ? "" : `, ${idle.drawn} frames drawn in 4 s`));
  // Once the research ends, the tutorial's pointer and the research button move all the time.
  while (Date.now() < end + 20000 && !(await shown("Plot01/Building"))) await sleep(200);
  await sleep(1500);
  const moving = await over(5);
  console.log(`    ${label}: map with the tutorial's hint moving: main thread busy ${percent(moving.share)}` +
              (moving.drawn ? `, ${moving.drawn} frames drawn in 5 s, ${(moving.busy * 1000 / moving.drawn).toFixed(2)} ms per drawn frame` : ""));
  await page.close();
}

// A game past the tutorial: its map, then the research window still and with its list dragged
// up and down (every frame changes).
async function researchGame(browser, origin, query, label) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(`${origin}/floor-still.html`, { waitUntil: "load" });
  await page.evaluate((bytes) => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data", 21);
    open.onupgradeneeded = () => open.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp", { unique: false });
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction(["FILE_DATA"], "readwrite");
      transaction.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes) },
                                               "/data/SavedGame.quel");
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  }), savedGame);
  await page.goto(`${origin}/${query}`, { waitUntil: "load" });
  const over = await measure(page);
  const shown = (name) => page.evaluate((n) => window.chainworks && window.chainworks.started() && window.chainworks.locate(n) !== null, name)
    .catch(() => false);
  const end = Date.now() + 30000;
  while (Date.now() < end && !(await shown("Hud"))) await sleep(100);
  // The windows a returning player is shown first (offers, bonuses) are closed.
  const windows = ["SmallOfferWindow", "BigOfferWindow", "DailyBonusWindow", "ReceivedDailyBonusWindow", "FreeDailyChestWindow",
                   "OfflineEarningsWindow", "RateGameWindow", "GemsOfferWindow"];
  for (const until = Date.now() + 8000; Date.now() < until;) {
    await sleep(700);
    const open = await page.evaluate((names) => names.map((n) => window.chainworks.locate(`${n}/CloseButton`)).find((r) => r), windows);
    if (open) await tapAt(page, open);
    else if (await settled(page, 1)) break;
  }
  await settled(page, 3);
  const map = await over(5);
  console.log(`    ${label}: past the tutorial, map: main thread busy ${percent(map.share)}` +
              (map.drawn ? `, ${map.drawn} frames drawn in 5 s, ${(map.busy * 1000 / map.drawn).toFixed(2)} ms per drawn frame` :
               map.drawn === 0 ? ", no frame drawn" : ""));
  const button = await page.evaluate(() => window.chainworks.locate("ResearchButton"));
  if (button) {
    await tapAt(page, button);
    await sleep(1500);
    if (await shown("ResearchWindow")) {
      await settled(page, 3);
      const still = await over(3);
      const list = await page.evaluate(() => window.chainworks.locate("ResearchWindow"));
      const x = list.x + list.w / 2;
      const drag = await over(4, async (seconds) => {
        const stop = Date.now() + seconds * 1000;
        let y = list.y + list.h * 0.7;
        let step = -6;
        await page.touchscreen.touchStart(x, y);
        while (Date.now() < stop) {
          y += step;
          if (y < list.y + list.h * 0.3 || y > list.y + list.h * 0.7) step = -step;
          await page.touchscreen.touchMove(x, y);
          await sleep(16);
        }
        await page.touchscreen.touchEnd();
      });
      console.log(`    ${label}: research window open, still: main thread busy ${percent(still.share)}` +
                  (still.drawn === null ? "" : `, ${still.drawn} frames drawn in 3 s`));
      console.log(`    ${label}: research window, list dragged: main thread busy ${percent(drag.share)}` +
                  (drag.drawn ? `, ${drag.drawn} frames drawn in 4 s, ${(drag.busy * 1000 / drag.drawn).toFixed(2)} ms per drawn frame (target < 8)` : ""));
    } else {
      console.log(`    ${label}: the research window did not open`);
    }
  }
  await page.close();
}

for (const dist of dists) {
  console.log(`${dist}`);
  sizes(dist);
  const server = serve(dist);
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  for (const setup of setups) {
    console.log(`  ${setup.name} (${setup.args.join(" ")})`);
    const args = ["--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", ...setup.args];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "chainworks-bench-"));
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
    try {
      await floors(browser, origin);
      // A warm cache: the first visit fills it, the reloads start from it.
      const page = await browser.newPage();
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await page.goto(`${origin}/`, { waitUntil: "load" });
      await sleep(6000);
      const firsts = [];
      for (let i = 0; i < 3; i++) {
        await page.reload({ waitUntil: "load" });
        const end = Date.now() + 20000;
        let at = null;
        while (at === null && Date.now() < end) {
          at = await page.evaluate(() => window.chainworks && window.chainworks.firstFrame()).catch(() => null);
          await sleep(50);
        }
        firsts.push(at);
      }
      console.log(`    first frame from a warm cache: ${firsts.map((t) => (t / 1000).toFixed(2)).join(", ")} s (target < 1.5)`);
      await page.close();
      // Each game in a fresh origin's storage: a new game every time.
      for (const [query, label] of [["", "the game"], ["?full-redraw", "the game, canvas losing its pixels"]]) {
        for (const run of [game, researchGame]) {
          const context = await browser.createBrowserContext();
          await run(context, origin, query, label);
          await context.close();
        }
      }
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  server.close();
}
console.log(`load average at the end: ${os.loadavg().map((l) => l.toFixed(1)).join(", ")}`);
