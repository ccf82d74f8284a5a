// The browser build end to end, in the installed chromium without a display: the page loads, a
// finger washes the wall until it pays (turned sideways on the way, the phone is asked to turn
// upright), the next city arrives in the background (its first fetch made to fail, so the retry is
// seen), a reload resumes the save, the page is installable and a reload without a network plays
// from the cache, a lost WebGL context comes back and the game is drawn and plays on, a save the
// storage refuses is shown until a retry gets through, a second tab waits until the player takes the
// game there (the first then stops saving), a tab closed for two hours pays its idle coins when it is
// opened again, and a save in a city whose pictures the server holds back waits with a loading line
// until a retry brings them.
//   node tools/webtest/play.mjs BUILD_FOLDER [SCREENSHOT_FOLDER]
import { openPhone } from "./browser.mjs";

const folder = process.argv[2];
const shots = process.argv[3];
if (!folder) {
  console.error("usage: node tools/webtest/play.mjs BUILD_FOLDER [SCREENSHOT_FOLDER]");
  process.exit(2);
}

// Longest the finger keeps washing one wall; it stops as soon as the wall pays.
const WashingSeconds = 240;
// On localhost the bytes take no time: this is the start itself (the program compiled, the first
// walls decoded), on a shared CI machine.
const FirstFrameLimitMs = 5000;
const FirstFrameBytes = 3e6;
const ClosedHours = 2;

function check(condition, text) {
  if (!condition) throw new Error(text);
  console.log("ok: " + text);
}

const phone = await openPhone(folder);
const { context, state, waitFrames } = phone;
let page = phone.page;
let failed = false;
try {
  // The next city's first fetch fails; the page must try again by itself.
  let nextCityRequests = 0;
  await context.route("**/packages/newyork-*.data", (route) => (++nextCityRequests === 1 ? route.abort() : route.continue()));

  // What the game asks of the vibration motor.
  await context.addInitScript(() => {
    window.spotlessVibrations = [];
    const vibrate = navigator.vibrate ? navigator.vibrate.bind(navigator) : () => true;
    navigator.vibrate = (pattern) => {
      window.spotlessVibrations.push(pattern);
      return vibrate(pattern);
    };
  });
  const audio = () => page.evaluate(() => {
    const sound = window.Module.spotlessAudio;
    return sound ? { state: sound.context.state, buffers: sound.buffers } : null;
  });

  // What the server sends for requests made before the first frame (gzipped where it can),
  // against the budget.
  const network = await context.newCDPSession(page);
  await network.send("Network.enable");
  const requests = new Map();
  network.on("Network.requestWillBeSent", (event) => requests.set(event.requestId, { sentAt: event.wallTime * 1000, bytes: 0 }));
  network.on("Network.loadingFinished", (event) => {
    if (requests.has(event.requestId)) requests.get(event.requestId).bytes = event.encodedDataLength;
  });
  const started = Date.now();
  await page.goto(phone.url());
  await waitFrames(1);
  const firstFrameMs = Date.now() - started;
  check(firstFrameMs < FirstFrameLimitMs, `the first frame came after ${firstFrameMs} ms`);
  const { firstFrameAt } = await state();
  const bytesBeforeFirstFrame = [...requests.values()].filter((r) => r.sentAt < firstFrameAt)
                                                      .reduce((sum, r) => sum + r.bytes, 0);
  check(bytesBeforeFirstFrame < FirstFrameBytes,
        `${(bytesBeforeFirstFrame / 1e6).toFixed(2)} MB came before the first frame (budget ${FirstFrameBytes / 1e6} MB)`);
  await network.detach();
  await waitFrames(60);
  if (shots) await page.screenshot({ path: `${shots}/web_consent_fresh_wall.png` });
  const fresh = await state();
  console.log("fresh: " + JSON.stringify(fresh));

  const touches = new Map();
  const finger = async (type, x, y) => {
    if (!touches.has(page)) touches.set(page, await context.newCDPSession(page));
    await touches.get(page).send("Input.dispatchTouchEvent",
                                 { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  };
  // The idle popup's collect button: left of the video's double when a video is ready, centred when
  // alone (offline, or no video yet); this point is on it either way.
  const [CollectX, CollectY] = [155, 585];
  const tap = async (x, y) => {
    await finger("touchStart", x, y);
    await page.waitForTimeout(100);
    await finger("touchEnd", 0, 0);
    await page.waitForTimeout(800);
  };
  // A fresh game first asks about advertising: "No thanks" sits left under the text.
  // A phone's browser keeps a page's sound suspended until the first touch (this headless one
  // counts the page's opening as one, so it is suspended here by hand).
  await page.evaluate(() => window.Module.spotlessAudio.context.suspend());
  await page.waitForTimeout(300);
  const suspended = await audio();
  await page.waitForTimeout(500);
  const silent = await audio();
  check(silent.state === "suspended" && silent.buffers === suspended.buffers,
        `nothing is queued while the sound waits for a touch (${JSON.stringify(silent)})`);
  if (fresh.section === 0 && fresh.currency === 0) await tap(126, 503);
  // Rows across the wall, each pass a little lower than the last so that no strip stays dirty.
  let nearlyCleanShot = !shots;
  const sweep = async (top, bottom, rowStep) => {
    for (let y = top; y <= bottom; y += rowStep) {
      await finger("touchStart", 2, y);
      // Each move is handed over once the page took it, a frame or so.
      for (let x = 2; x <= 388; x += 32) await finger("touchMove", x, y);
      await finger("touchEnd", 0, 0);
      if (!nearlyCleanShot && (await state()).cleanRatio >= 0.85) {
        await page.screenshot({ path: `${shots}/web_wall_nearly_clean.png` });
        nearlyCleanShot = true;
      }
    }
  };
  await sweep(380, 500, 20);
  const washed = await state();
  console.log("washed a little: " + JSON.stringify(washed));
  check(washed.cleanRatio > fresh.cleanRatio, `the clean ratio rose (${fresh.cleanRatio} -> ${washed.cleanRatio})`);
  if (shots) await page.screenshot({ path: `${shots}/web_washing.png` });
  const sound = await audio();
  check(sound.state === "running" && sound.buffers > silent.buffers + 10,
        `the first touch started the sound (${JSON.stringify(sound)})`);

  // The phone turned sideways: the page asks, in the game's words, to hold it upright again.
  const turnShown = () => page.evaluate(() => {
    const panel = document.getElementById("turn");
    return getComputedStyle(panel).display === "none" ? "" : panel.innerText.replace(/\s+/g, " ").trim();
  });
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(300);
  const turnText = await turnShown();
  check(turnText.includes("Turn your phone upright to play"), `sideways, the page asks to turn the phone ("${turnText}")`);
  if (shots) await page.screenshot({ path: `${shots}/web_phone_landscape.png` });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(300);
  check(await turnShown() === "", "upright again, the game shows");
  const vibrations = await page.evaluate(() => window.spotlessVibrations);
  check(vibrations.length > 0, `washing asked the phone to vibrate (${JSON.stringify(vibrations.slice(0, 3))} ...)`);

  let done = washed;
  const deadline = Date.now() + WashingSeconds * 1000;
  for (let pass = 0; done.section === fresh.section && Date.now() < deadline; ++pass) {
    await sweep(150 + (pass % 4) * 4, 730, 16);
    done = await state();
    console.log(`pass ${pass}: ` + JSON.stringify(done));
  }
  check(done.section !== fresh.section, `the wall got clean and the next one came (wall ${fresh.section} -> ${done.section})`);
  check(done.currency > washed.currency, `the clean wall paid (coins ${washed.currency} -> ${done.currency})`);

  await page.waitForFunction(() => (window.Module.spotlessPackages || []).filter((p) => p && p.written).length >= 5,
                             null, { timeout: 60000, polling: 200 });
  const packages = await page.evaluate(() => window.Module.spotlessPackages.filter((p) => p)
                                                  .map(({ url, tries, written }) => ({ url, tries, written })));
  console.log("packages: " + JSON.stringify(packages));
  const named = (name) => packages.find((p) => p.url.startsWith(`packages/${name}-`));
  const nextCity = named("newyork");
  check(["effects", "paris", "music", "album"].every((name) => named(name) && named(name).written) &&
        nextCity && nextCity.written && nextCity.tries >= 2 && packages.length === 5,
        "the sounds, the rest of Paris, the music and the album came after the start, and of the later cities only the " +
        "next, its failed first fetch retried");

  // The save reaches the browser's storage.
  await page.waitForTimeout(1500);
  const saved = await state();
  await page.waitForFunction((syncs) => window.spotlessGame.syncs > syncs, saved.syncs - 1, { timeout: 20000 });
  await page.reload();
  await waitFrames(30);
  const resumed = await state();
  console.log("after reload: " + JSON.stringify(resumed));
  check(resumed.section === saved.section && resumed.currency >= saved.currency,
        `the reload resumed the save (wall ${resumed.section}, coins ${resumed.currency})`);

  // Installable, and kept: offline, a reload starts the game from the cache and plays a wall, and
  // the city fetched before is not fetched again.
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, `the browser can install the game (${JSON.stringify(installabilityErrors)})`);
  const cachedUrls = () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const urls = [];
    for (const name of await caches.keys()) urls.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
    return urls;
  });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const keptUrls = await cachedUrls();
  check(["spotless.wasm", "spotless.data", "index.html"].every((file) => keptUrls.some((url) => url.endsWith(file))) &&
        keptUrls.some((url) => /packages\/newyork-/.test(url)),
        `the program, the start and the city fetched so far are kept (${keptUrls.length} files)`);
  await context.setOffline(true);
  const requestsBeforeOffline = nextCityRequests;
  await page.reload();
  await waitFrames(30);
  if (shots) await page.screenshot({ path: `${shots}/web_offline_start.png` });
  // Back after a while: the idle coins are offered first (collected, or a tap on the wall).
  await tap(CollectX, CollectY);
  const offline = await state();
  await sweep(380, 460, 20);
  const offlineWashed = await state();
  check(offline.section === saved.section && offlineWashed.cleanRatio > offline.cleanRatio,
        `offline, a reload starts the game and washes (wall ${offline.section}, clean ${offline.cleanRatio} -> ${offlineWashed.cleanRatio})`);
  await context.setOffline(false);
  check(nextCityRequests === requestsBeforeOffline, "the city fetched before came from the cache");

  // The phone takes the WebGL context away: nothing is drawn while it is gone (the game goes on),
  // then every GPU resource is made again from what the game keeps, and it plays on.
  await page.evaluate(() => {
    const gl = document.getElementById("canvas").getContext("webgl");
    window.spotlessLoseContext = gl.getExtension("WEBGL_lose_context");
    window.spotlessLoseContext.loseContext();
  });
  await page.waitForTimeout(500);
  const lost = await state();
  await page.waitForTimeout(500);
  const stillLost = await state();
  check(stillLost.frames > lost.frames && stillLost.drawn === lost.drawn,
        `without a context the game goes on undrawn (frames ${lost.frames} -> ${stillLost.frames}, drawn ${stillLost.drawn})`);
  await page.evaluate(() => window.spotlessLoseContext.restoreContext());
  await page.waitForFunction((made) => window.spotlessGame.contextsMade > made, lost.contextsMade,
                             { timeout: 20000, polling: 100 });
  await page.waitForFunction((drawn) => window.spotlessGame.drawn > drawn + 30, stillLost.drawn,
                             { timeout: 20000, polling: 100 });
  const restoredShot = await page.screenshot({ path: shots ? `${shots}/web_context_restored.png` : undefined });
  const beforeRestoredWash = await state();
  await sweep(470, 520, 20);
  const restoredWashed = await state();
  // A dead canvas is one flat colour: its picture compresses to a few kilobytes.
  check(restoredShot.length > 200000 && restoredWashed.cleanRatio > beforeRestoredWash.cleanRatio,
        `the context came back: the game is drawn (${restoredShot.length} bytes of screenshot) and washes ` +
        `(${beforeRestoredWash.cleanRatio} -> ${restoredWashed.cleanRatio})`);

  // The browser's storage refuses the save (as a full one does): the player is told until a retry
  // gets through. A put that aborts its transaction leaves the storage without an answer.
  const setHidden = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const noticeShown = () => page.evaluate(() => document.getElementById("notice").classList.contains("shown"));
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.spotlessRealPut = put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      this.transaction.abort();
      return request;
    };
  });
  const syncsBeforeFailure = (await state()).syncs;
  check(!(await noticeShown()), "no notice while saves get through");
  await setHidden(true);
  await setHidden(false);
  await page.waitForFunction(() => document.getElementById("notice").classList.contains("shown"), null,
                             { timeout: 20000, polling: 200 });
  const noticeText = await page.evaluate(() => document.getElementById("notice").textContent);
  if (shots) await page.screenshot({ path: `${shots}/web_save_failed.png` });
  check(/Not saved/.test(noticeText), `a failed save is shown to the player ("${noticeText}")`);
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.spotlessRealPut; });
  await page.waitForFunction(() => !document.getElementById("notice").classList.contains("shown"), null,
                             { timeout: 20000, polling: 200 });
  await page.waitForFunction((syncs) => window.Module.spotlessStorage.syncs > syncs, syncsBeforeFailure,
                             { timeout: 20000, polling: 200 });
  check(true, "the retry saved and the notice went");

  // A second tab of the game: it says the game is open elsewhere until the player takes it there;
  // the first then stops (and saves nothing more) and says so.
  const firstTab = page;
  const secondTab = await phone.reopen();
  await secondTab.waitForFunction(() => document.getElementById("elsewhere").classList.contains("shown"), null,
                                  { timeout: 20000, polling: 100 });
  await secondTab.waitForTimeout(1000);
  const secondBefore = await state();
  check(!secondBefore || secondBefore.frames === 0, "a second tab does not play while the first does");
  await secondTab.click("#play-here");
  await waitFrames(30);
  await firstTab.waitForFunction(() => document.getElementById("elsewhere").classList.contains("shown"), null,
                                 { timeout: 20000, polling: 100 });
  const firstStopped = await firstTab.evaluate(() => ({
    text: document.getElementById("elsewhere").textContent, frames: window.spotlessGame.frames,
    syncs: window.Module.spotlessStorage.syncs }));
  phone.use(firstTab);
  await setHidden(true);
  await firstTab.waitForTimeout(1000);
  const firstLater = await firstTab.evaluate(() => ({ frames: window.spotlessGame.frames,
                                                      syncs: window.Module.spotlessStorage.syncs }));
  check(/another tab/.test(firstStopped.text) && firstLater.frames === firstStopped.frames &&
        firstLater.syncs === firstStopped.syncs,
        "taken to the second tab, the first stops, says so and saves nothing when hidden");
  await firstTab.close();
  phone.use(secondTab);
  page = secondTab;
  const taken = await state();
  check(taken.section === saved.section, `the second tab plays the saved game (wall ${taken.section})`);

  // Closed for a while: the tab goes, and the next one's clock is two hours later.
  await page.waitForTimeout(1000);
  await page.close();
  await context.addInitScript((hours) => {
    const realNow = Date.now;
    Date.now = () => realNow() + hours * 3600 * 1000;
  }, ClosedHours);
  page = await phone.reopen();
  await waitFrames(60);
  const reopened = await state();
  console.log("reopened after the tab was closed: " + JSON.stringify(reopened));
  if (shots) await page.screenshot({ path: `${shots}/web_idle_popup.png` });
  await tap(CollectX, CollectY);
  await page.waitForTimeout(2500);
  const collected = await state();
  console.log("collected: " + JSON.stringify(collected));
  check(collected.currency >= reopened.currency + ClosedHours * 60,
        `the closed hours paid their idle coins (${reopened.currency} -> ${collected.currency})`);
  // Left straight after collecting (the page hidden, its frames stopped) and then closed: the coins
  // are kept, and not offered again.
  const syncsBefore = await page.evaluate(() => window.Module.spotlessStorage.syncs);
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { value: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden" });
    window.Module.pauseMainLoop();
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction((syncs) => window.Module.spotlessStorage.syncs > syncs, syncsBefore,
                             { timeout: 20000, polling: 100 });
  await page.close();
  page = await phone.reopen();
  await waitFrames(60);
  const kept = await state();
  await tap(CollectX, CollectY);
  const notAgain = await state();
  check(kept.currency === collected.currency && notAgain.currency === collected.currency,
        `a tab closed at once keeps what it collected and is not offered it again (coins ${kept.currency}, ` +
        `then ${notAgain.currency})`);

  // A save already in New York, whose pictures the server will not give for now: the page holds
  // with a loading line naming the city and the failure, then plays once a retry brings them.
  await page.evaluate(() => new Promise((resolve) => {
    window.Module.pauseMainLoop();
    const path = "/home/web_user/.local/share/spotless-city/savedData.json";
    const record = JSON.parse(FS.readFile(path, { encoding: "utf8" }));
    const set = (type, value) => {
      const at = record.inventory.keys.findIndex((key) => key.type === type);
      if (at < 0) {
        record.inventory.keys.push({ type, id: "" });
        record.inventory.values.push(value);
      } else {
        record.inventory.values[at] = value;
      }
    };
    set(11, 2);  // the player's level: New York's first
    set(12, 0);  // its first wall
    FS.writeFile(path, JSON.stringify(record));
    FS.syncfs(false, resolve);
  }));
  await context.unroute("**/packages/newyork-*.data");
  await context.route("**/packages/newyork-*.data", (route) => route.fulfill({ status: 503, body: "busy" }));
  // As for a player who never had it: the copy kept for offline play goes.
  await page.evaluate(async () => {
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) if (/packages\/newyork-/.test(request.url)) await cache.delete(request);
    }
  });
  await page.reload();
  await page.waitForFunction(() => /HTTP 503/.test(document.getElementById("status").textContent), null,
                             { timeout: 30000, polling: 100 });
  const holding = await page.evaluate(() => ({ line: document.getElementById("status").textContent,
                                               frames: window.spotlessGame ? window.spotlessGame.frames : 0 }));
  if (shots) await page.screenshot({ path: `${shots}/web_city_on_its_way.png` });
  check(holding.frames === 0 && /New York/.test(holding.line),
        `the game holds while New York's pictures cannot be had ("${holding.line}")`);
  await context.unroute("**/packages/newyork-*.data");
  await waitFrames(30);
  const inNewYork = await state();
  const loadingShown = await page.evaluate(() => document.getElementById("loading").classList.contains("shown"));
  check(inNewYork.level === 2 && !loadingShown, `a retry brought New York and the game plays there (level ${inNewYork.level})`);
  if (shots) {
    // The record was taken before the idle coins were saved: they are offered again.
    await tap(CollectX, CollectY);
    await page.waitForTimeout(1500);
    await page.screenshot({ path: `${shots}/web_new_york.png` });
  }
} catch (error) {
  console.error("FAILED: " + error.message);
  // What the page showed then.
  console.error("page: " + await page.evaluate(() => JSON.stringify({
    loading: document.getElementById("status").textContent, elsewhere: document.getElementById("elsewhere").className,
    game: window.spotlessGame || null })).catch((why) => String(why)));
  failed = true;
} finally {
  await phone.close();
}
process.exit(failed ? 1 : 0);
