// Plays the web build in headless Chromium at a phone's size, as a player would, and checks
// what the screen shows at each step by reading its pixels:
//   the splash, the map (a still one is not drawn again), the tutorial's taps on the wood
//   factory, a purchase, the research window; a reload brings the save back from IndexedDB,
//   also when the page is closed before IndexedDB stores its last save, and an older copy never
//   rolls it back; a second tab is refused; with the server gone, a reload is served by the
//   service worker; the manifest is what an install needs; the saves page copies and pastes its
//   code through the browser's clipboard, or a prompt; the settings in Russian.
//
//   node tests/web/play.mjs [DIST] [SHOTS]
//     DIST   the page's folder (default build/web/dist)
//     SHOTS  where the screenshots go (default DIST/../browser-shots)
// Chromium is $CHROMIUM, else the first of chromium, chromium-browser, google-chrome on PATH.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const dist = path.resolve(process.argv[2] ?? path.join(here, "../../build/web/dist"));
const shots = path.resolve(process.argv[3] ?? path.join(dist, "../browser-shots"));
fs.mkdirSync(shots, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- a static server for the page, on loopback -------------------------------------------
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".svg": "image/svg+xml", ".json": "application/json",
};
const server = http.createServer((request, response) => {
  const url = new URL(request.url, "http://127.0.0.1");
  let file = path.normalize(path.join(dist, decodeURIComponent(url.pathname)));
  if (!file.startsWith(dist)) {
    response.writeHead(403).end();
    return;
  }
  if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
                              "Cache-Control": "no-cache" });
    response.end(body);
  });
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

// --- the browser ---------------------------------------------------------------------------
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium on PATH; set CHROMIUM to its path");
}
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "chainworks-chromium-"));
const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"];
// Chromium refuses to start as root without it; it turns the sandbox off, so only then.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args,
                                        dumpio: process.env.CHAINWORKS_BROWSER_LOG === "1" });
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function openGame(page) {
  const logs = [];
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`page error: ${error.message}`));
  page.on("error", (error) => console.log(`the page crashed: ${error.message}`));
  await page.setViewport(phone);
  await page.goto(`${origin}/`, { waitUntil: "load" });
  return logs;
}
async function waitFor(page, test, seconds, what, arg) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await page.evaluate(test, arg).catch(() => false)) return true;
    await sleep(100);
  }
  return check(false, `${what} within ${seconds} s`);
}

// --- pixels ------------------------------------------------------------------------------
async function frame(page, name) {
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
  if (name) fs.writeFileSync(path.join(shots, name), PNG.sync.write(png));
  return png;
}
// A rectangle in CSS pixels to device pixels.
function box(rect) {
  const s = phone.deviceScaleFactor;
  return { x: Math.round(rect.x * s), y: Math.round(rect.y * s), w: Math.round(rect.w * s), h: Math.round(rect.h * s) };
}
function colours(png, rect) {
  const seen = new Set();
  const r = box(rect);
  for (let y = Math.max(0, r.y); y < Math.min(png.height, r.y + r.h); y += 2)
    for (let x = Math.max(0, r.x); x < Math.min(png.width, r.x + r.w); x += 2) {
      const i = (y * png.width + x) * 4;
      seen.add((png.data[i] << 16) | (png.data[i + 1] << 8) | png.data[i + 2]);
    }
  return seen.size;
}
// The share of the rectangle's pixels that differ between two frames.
function changed(before, after, rect) {
  const r = box(rect);
  let differ = 0;
  let all = 0;
  for (let y = Math.max(0, r.y); y < Math.min(after.height, r.y + r.h); y++)
    for (let x = Math.max(0, r.x); x < Math.min(after.width, r.x + r.w); x++) {
      const i = (y * after.width + x) * 4;
      all++;
      if (Math.abs(before.data[i] - after.data[i]) + Math.abs(before.data[i + 1] - after.data[i + 1]) +
          Math.abs(before.data[i + 2] - after.data[i + 2]) > 24) differ++;
    }
  return all > 0 ? differ / all : 0;
}
const locate = (page, name) => page.evaluate((n) => window.chainworks.locate(n), name);
async function tap(page, name) {
  const rect = await locate(page, name);
  if (!check(rect !== null, `${name} is on the screen to tap`)) return false;
  // A finger rests a tenth of a second, as a player's does: down and up then fall on
  // different frames also when the machine is busy.
  await page.touchscreen.touchStart(rect.x + rect.w / 2, rect.y + rect.h / 2);
  await sleep(120);
  await page.touchscreen.touchEnd();
  await sleep(150);
  return true;
}
async function shown(page, name, seconds = 5) {
  return waitFor(page, (n) => window.chainworks.locate(n) !== null, seconds, `${name} is shown`, name);
}
// What `chainworks-tools save export` (the web build's, under node) prints for a save file's bytes.
const tools = path.join(dist, "../chainworks-tools.js");
function toolExport(saveBytes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "chainworks-save-"));
  try {
    fs.writeFileSync(path.join(folder, "SavedGame.quel"), Buffer.from(saveBytes.split(",").map(Number)));
    return execFileSync(process.execPath, ["--no-experimental-fetch", tools, "save", "--data-dir", folder, "export"],
                        { encoding: "utf8" }).trim();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}
const saveFile = (page) =>
  page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile("/data/SavedGame.quel")).join(",");
    } catch {
      return null;
    }
  });

// --- the session ---------------------------------------------------------------------------
const screen = { x: 0, y: 0, w: phone.width, h: phone.height };
try {
  const page = await browser.newPage();
  const logs = await openGame(page);
  await waitFor(page, () => window.chainworks && window.chainworks.started(), 30, "the game starts");
  await sleep(700);
  const splash = await frame(page, "1_splash.png");
  check(colours(splash, { x: 95, y: 322, w: 200, h: 200 }) > 4, "the splash shows its logo (the middle has ink)");

  await shown(page, "Hud", 15);
  const map = await frame(page, "2_map.png");
  const coins = await locate(page, "Hud/Coins/Value");
  check(coins !== null && colours(map, coins) > 1, "the map is up with the coin counter drawn");
  check(colours(map, screen) > 50, "the map is drawn (many colours)");
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cssW: c.getBoundingClientRect().width };
  });
  check(canvas.w === 390 * 3 && canvas.h === 844 * 3,
        `the canvas has the phone's device pixels (${canvas.w} x ${canvas.h}, CSS ${canvas.cssW})`);
  const scrolls = await page.evaluate(() => document.scrollingElement.scrollHeight <= window.innerHeight);
  check(scrolls, "the page does not scroll");

  // A still screen is not drawn again: the new game's map while the first research runs has
  // nothing on it that changes. Once the map has settled after its entry (no frame drawn for
  // half a second), a whole second draws nothing, and the canvas still shows the map.
  const still = await page.evaluate(async () => {
    const game = window.chainworks;
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const end = performance.now() + 4000;
    let last = game.drawn();
    let since = performance.now();
    while (performance.now() < end && performance.now() - since < 500) {
      await pause(50);
      if (game.drawn() !== last) {
        last = game.drawn();
        since = performance.now();
      }
    }
    const before = game.drawn();
    await pause(1000);
    return { settled: performance.now() - since >= 500, drawn: game.drawn() - before, total: game.drawn() };
  });
  check(still.settled && still.drawn === 0 && still.total > 0,
        `the still map draws no frame in a second (${still.drawn} drawn; ${still.total} since the start)`);
  check(colours(await frame(page), screen) > 50, "the map not drawn again is still on the canvas");

  // The first factory's research ends (some seconds of play) and it stands on the map: the
  // tutorial asks for a tap on it. Tapped until its window opens, as a player would.
  await shown(page, "Plot01/Building", 12);
  for (let i = 0; i < 20 && (await locate(page, "ResourceWindow")) === null; i++) {
    await tap(page, "Plot01/Building");
    await sleep(1000);
  }
  await shown(page, "ResourceWindow", 3);
  await sleep(800);
  const window1 = await frame(page, "3_resource_window.png");
  const panel = await locate(page, "ResourceWindow/MainPanel");
  check(panel !== null && changed(map, window1, panel) > 0.5, "the wood factory's window covers the map");

  await sleep(11000);  // the factory fills its warehouse
  await tap(page, "ResourceWindow/SellButton");
  await sleep(800);
  const affordable = await frame(page);
  await tap(page, "ResourceWindow/UpgradeButton");
  await sleep(800);
  const bought = await frame(page, "4_bought.png");
  const level = await locate(page, "ResourceWindow/Production/Level");
  check(level !== null && changed(affordable, bought, level) > 0.02, "the purchase raised the shown level");

  // The tutorial: ten taps on the progress bar speed the cycle up; then wood for two levels.
  for (let i = 0; i < 10; i++) await tap(page, "ResourceWindow/ProgressBar");
  await sleep(35000);
  await tap(page, "ResourceWindow/SellButton");
  await sleep(700);
  await tap(page, "ResourceWindow/UpgradeButton");
  await sleep(700);
  await tap(page, "ResourceWindow/UpgradeButton");
  await sleep(30000);
  await tap(page, "ResourceWindow/SellButton");  // the tutorial ends and closes the window
  await sleep(2000);

  await tap(page, "ResearchButton");
  await shown(page, "ResearchWindow", 3);
  await sleep(800);
  const research = await frame(page, "5_research.png");
  const researchPanel = await locate(page, "ResearchWindow");
  check(researchPanel !== null && colours(research, researchPanel) > 8, "the research window is drawn");
  await tap(page, "ResearchWindow/CloseButton");
  await sleep(800);

  // Leaving the page is the game's pause: it saves, and the save reaches IndexedDB.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.evaluate(() => window.chainworks.idle());
  const saved = await saveFile(page);
  check(saved !== null && saved.length > 0, "leaving the page wrote the save");
  await page.reload({ waitUntil: "load" });
  await waitFor(page, () => window.chainworks && window.chainworks.started(), 30, "the game starts again");
  check((await saveFile(page)) === saved, "after a reload the save is the one written before it (IndexedDB)");
  await shown(page, "Hud", 15);
  await sleep(1000);
  await frame(page, "6_reloaded.png");
  check((await locate(page, "ResourceWindow")) === null, "the reloaded game is past the tutorial (no window forced open)");

  // Closing the page right after a change: the browser need not finish the IndexedDB copy that
  // closing starts. Here no IndexedDB copy ever finishes; the save written on closing must come
  // back all the same. The test's own pagehide listener runs after the page's and keeps what
  // the closing wrote for the next document (sessionStorage outlives a reload).
  await page.evaluate(() => {
    Module.FS.syncfs = () => {};  // a copy started and never finished
    window.addEventListener("pagehide", () => {
      sessionStorage.setItem("closing-save", Array.from(Module.FS.readFile("/data/SavedGame.quel")).join(","));
      sessionStorage.setItem("closing-copy", localStorage.getItem("chainworks-closing-copy") ?? "");
    });
  });
  await sleep(1500);  // the game plays on: its stocks and coins move
  await page.reload({ waitUntil: "load" });
  await waitFor(page, () => window.chainworks && window.chainworks.started(), 30, "the game starts after the closing");
  const closing = await page.evaluate(() => ({ save: sessionStorage.getItem("closing-save"),
                                               copy: sessionStorage.getItem("closing-copy") }));
  check(closing.save !== null && closing.save !== saved, "closing the page wrote a newer save than the one stored");
  check((await saveFile(page)) === closing.save, "the save written on closing came back although IndexedDB never stored it");
  await page.evaluate(() => window.chainworks.idle());
  check(await page.evaluate(() => localStorage.getItem("chainworks-closing-copy") === null),
        "once IndexedDB holds the save, the closing copy is dropped");

  // An older closing copy never replaces a newer stored save: the game saves (leaving the
  // page) and IndexedDB stores it; then the old copy is put back and the page reloads.
  await shown(page, "Hud", 15);
  await sleep(1000);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.evaluate(() => window.chainworks.idle());
  const newest = await saveFile(page);
  check(newest !== closing.save, "leaving the page again wrote a newer save");
  const planted = await page.evaluateOnNewDocument((copy) => {
    localStorage.setItem("chainworks-closing-copy", copy);
  }, closing.copy);
  await page.reload({ waitUntil: "load" });
  await page.removeScriptToEvaluateOnNewDocument(planted.identifier);
  await waitFor(page, () => window.chainworks && window.chainworks.started(), 30, "the game starts beside an old copy");
  check(closing.copy !== "" && (await saveFile(page)) === newest, "an older closing copy leaves the newer stored save as it is");
  await shown(page, "Hud", 15);

  // One game per origin: a second tab says so and does not play.
  const second = await browser.newPage();
  await openGame(second);
  await sleep(3000);
  const refused = await second.evaluate(() => ({
    refused: window.chainworks.refused(), started: window.chainworks.started(),
    text: document.getElementById("status").textContent, hidden: document.getElementById("status").hidden,
  }));
  check(refused.refused && !refused.started && !refused.hidden && /another tab/.test(refused.text),
        `a second tab is refused ("${refused.text}")`);
  await frame(second, "7_second_tab.png");
  await second.close();

  // The manifest: what an install needs, as Chromium reads it.
  const client = await page.createCDPSession();
  const manifest = await client.send("Page.getAppManifest");
  const data = JSON.parse(manifest.data ?? "{}");
  check(manifest.errors.length === 0, `the manifest parses (${manifest.errors.map((e) => e.message).join("; ")})`);
  check(data.name === "Chainworks" && data.display === "standalone" && data.orientation === "portrait" &&
        /^#/.test(data.theme_color ?? ""), "the manifest names the game, standalone, portrait, a theme colour");
  for (const size of [192, 512]) {
    const icon = PNG.sync.read(fs.readFileSync(path.join(dist, `icons/icon-${size}.png`)));
    check(icon.width === size && icon.height === size && data.icons.some((i) => i.sizes === `${size}x${size}`),
          `the ${size} px icon is listed and rendered at its size`);
  }

  // Offline: the service worker has every file, so with no network a reload still plays.
  await waitFor(page, () => navigator.serviceWorker.controller !== null, 15, "the service worker controls the page");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  const served = await page.reload({ waitUntil: "load" });
  check(served !== null && served.fromServiceWorker(), "offline, the page comes from the service worker");
  await waitFor(page, () => window.chainworks && window.chainworks.started(), 30, "the game starts offline");
  await shown(page, "Hud", 15);
  await sleep(800);
  const offline = await frame(page, "8_offline.png");
  check(colours(offline, screen) > 50, "the offline game draws its map");

  // The saves page and the browser's clipboard: Export puts there the code that
  // `chainworks-tools save export` prints for the save; Import installs a code taken from there.
  await browser.defaultBrowserContext().overridePermissions(origin,
    ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  const openSaves = async () => {
    await tap(page, "SettingsButton");
    await shown(page, "SettingsSavesButton", 3);
    await sleep(700);
    await tap(page, "SettingsSavesButton");
    await shown(page, "SavesExportButton", 3);
    await sleep(700);
  };
  await openSaves();
  await tap(page, "SavesExportButton");
  await sleep(800);
  const copied = await page.evaluate(() => navigator.clipboard.readText()).catch((error) => `(unread: ${error.message})`);
  const exported = await saveFile(page);
  check(exported !== null && copied === toolExport(exported),
        "Export puts the code that chainworks-tools save export prints on the browser's clipboard");
  await frame(page, "9_saves.png");
  const olderCode = toolExport(newest);
  await page.evaluate((code) => navigator.clipboard.writeText(code), olderCode);
  await tap(page, "SavesImportButton");
  await shown(page, "SavesConfirmImportButton", 3);
  await sleep(700);
  await tap(page, "SavesConfirmImportButton");
  await shown(page, "Hud", 15);
  await sleep(1000);
  check(toolExport(await saveFile(page)) === olderCode, "Import installed the code from the clipboard as the save");

  // A browser that keeps the clipboard from pages: a prompt shows the code, and takes a pasted one.
  await page.evaluate(() => {
    Object.defineProperty(Navigator.prototype, "clipboard", { get: () => undefined, configurable: true });
  });
  const dialogs = [];
  const answer = (dialog) => {
    dialogs.push({ type: dialog.type(), value: dialog.defaultValue() });
    return /Paste/.test(dialog.message()) ? dialog.accept(olderCode) : dialog.accept();
  };
  page.on("dialog", answer);
  await openSaves();
  await tap(page, "SavesExportButton");
  await sleep(800);
  const shownCode = await saveFile(page);
  check(dialogs.length === 1 && dialogs[0].type === "prompt" && dialogs[0].value === toolExport(shownCode),
        "without the clipboard, Export shows the save's code in a prompt to copy");
  await tap(page, "SavesImportButton");
  await shown(page, "SavesConfirmImportButton", 3);
  check(dialogs.length === 2 && dialogs[1].type === "prompt",
        "without the clipboard, Import asks for the code in a prompt and then asks to confirm");
  await tap(page, "SavesCancelImportButton");
  page.off("dialog", answer);

  // Russian with the page's cut-down fonts: the settings in both languages, for a person to
  // look at (web_fonts.py's test checks every character is in the fonts).
  await tap(page, "SavesWindow/CloseButton");  // back to the settings under it
  await sleep(900);
  await shown(page, "SettingsLanguageButton", 3);
  const english = await frame(page, "10_settings_english.png");
  await tap(page, "SettingsLanguageButton");
  await shown(page, "Language.30", 3);
  await sleep(700);
  await tap(page, "Language.30");  // the language window closes on a choice
  await sleep(1500);
  const russian = await frame(page, "11_settings_russian.png");
  const languageButton = await locate(page, "SettingsLanguageButton");
  check(languageButton !== null && changed(english, russian, languageButton) > 0.01 && colours(russian, languageButton) > 2,
        "the settings are drawn in Russian");

  // A sound that cannot be played says so on the console (the page's Ogg files included).
  const errors = [...new Set(logs.filter((line) => /page error|Aborted|exception|cannot be played/i.test(line)))].slice(0, 5);
  check(errors.length === 0, `no errors on the page's console${errors.length ? ": " + errors.join(" | ") : ""}`);
} catch (error) {
  check(false, `the session ran to its end (${error.stack ?? error})`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`screenshots in ${shots}`);
if (failures.length > 0) {
  console.log(`${failures.length} check(s) failed`);
  process.exit(1);
}
console.log("browser session: every check passed");
