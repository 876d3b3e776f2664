// The web page's speed in headless Chromium at a phone's size (390 x 844, 3 device pixels per
// point), against the targets: the first frame under 1.5 s from a warm cache, an idle shown
// game under 5 % of the main thread, a frame of the busiest screen under 8 ms.
//
//   node bench/web/page_bench.mjs [DIST]     (after cmake --build --preset web)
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
const dist = path.resolve(process.argv[2] ?? path.join(here, "../../build/web/dist"));

let raw = 0;
let packed = 0;
for (const name of fs.readdirSync(dist, { recursive: true })) {
  const file = path.join(dist, name);
  if (!fs.statSync(file).isFile()) continue;
  const body = fs.readFileSync(file);
  const gz = zlib.gzipSync(body, { level: 9 }).length;
  raw += body.length;
  packed += gz;
  if (body.length > 100000) console.log(`${name}: ${(body.length / 1e6).toFixed(2)} MB raw, ${(gz / 1e6).toFixed(2)} MB gzip`);
}
console.log(`page: ${(raw / 1e6).toFixed(2)} MB raw (target < 6), ${(packed / 1e6).toFixed(2)} MB gzip (target < 3)`);

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml" };
const server = http.createServer((q, r) => {
  let file = path.join(dist, new URL(q.url, "http://x").pathname);
  if (file.endsWith("/")) file += "index.html";
  fs.readFile(file, (e, b) => {
    if (e) return r.writeHead(404).end();
    r.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    r.end(b);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const chromium = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "chainworks-bench-"));
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: "load" });  // fills the HTTP cache and the service worker's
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
  console.log(`first frame from a warm cache: ${firsts.map((t) => (t / 1000).toFixed(2)).join(", ")} s (target < 1.5)`);

  const client = await page.createCDPSession();
  await client.send("Performance.enable");
  const busy = async (seconds) => {
    const metric = async () => Object.fromEntries((await client.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    const a = await metric();
    await sleep(seconds * 1000);
    const b = await metric();
    return (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
  };
  const hud = Date.now() + 20000;
  while (Date.now() < hud && !(await page.evaluate(() => window.chainworks.locate("Hud") !== null))) await sleep(100);
  await sleep(3000);
  console.log(`shown game, map: main thread busy ${(100 * (await busy(5))).toFixed(1)} % (target idle < 5 %)`);
  const frames = async (seconds) =>
    page.evaluate(async (ms) => {
      const times = [];
      let last = performance.now();
      const end = last + ms;
      await new Promise((resolve) => {
        const tick = (now) => {
          times.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(tick);
          else resolve();
        };
        requestAnimationFrame(tick);
      });
      return times.length;
    }, seconds * 1000);
  const research = await page.evaluate(() => window.chainworks.locate("ResearchButton"));
  if (research) {
    await page.touchscreen.touchStart(research.x + research.w / 2, research.y + research.h / 2);
    await sleep(120);
    await page.touchscreen.touchEnd();
    await sleep(1500);
    const share = await busy(5);
    const count = await frames(2);
    console.log(`research window open: main thread busy ${(100 * share).toFixed(1)} %, ${(count / 2).toFixed(0)} animation frames/s, ` +
                `${(1000 * share / (count / 2)).toFixed(2)} ms of main thread per frame (target < 8)`);
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
