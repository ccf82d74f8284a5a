// The browser build end to end, in the installed chromium without a display: the page loads, a
// finger drags across the wall until it is clean, and after a reload the game resumes its save.
//   node tools/webtest/play.mjs BUILD_FOLDER [SCREENSHOT_FOLDER]
import { openPhone } from "./browser.mjs";

const folder = process.argv[2];
const shots = process.argv[3];
if (!folder) {
  console.error("usage: node tools/webtest/play.mjs BUILD_FOLDER [SCREENSHOT_FOLDER]");
  process.exit(2);
}

function check(condition, text) {
  if (!condition) throw new Error(text);
  console.log("ok: " + text);
}

const phone = await openPhone(folder);
const { context, page, state, waitFrames } = phone;
let failed = false;
try {
  const started = Date.now();
  await page.goto(phone.url());
  await waitFrames(1);
  console.log(`first frame after ${Date.now() - started} ms`);
  await waitFrames(60);
  if (shots) await page.screenshot({ path: `${shots}/web_fresh_wall.png` });
  const fresh = await state();
  console.log("fresh: " + JSON.stringify(fresh));

  const touch = await context.newCDPSession(page);
  const finger = (type, x, y) => touch.send("Input.dispatchTouchEvent",
                                            { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  // A fresh game first asks about advertising: "No thanks" sits left under the text.
  const tap = async (x, y) => {
    await finger("touchStart", x, y);
    await page.waitForTimeout(100);
    await finger("touchEnd", 0, 0);
    await page.waitForTimeout(600);
  };
  if (fresh.section === 0 && fresh.currency === 0) await tap(126, 503);
  // Rows across the wall, back and forth, a few frames per step.
  const sweep = async (top, bottom, rowStep) => {
    for (let y = top; y <= bottom; y += rowStep) {
      await finger("touchStart", 20, y);
      for (let x = 20; x <= 370; x += 25) {
        await finger("touchMove", x, y);
        await page.waitForTimeout(16);
      }
      await finger("touchEnd", 0, 0);
    }
  };
  await sweep(380, 500, 20);
  const washed = await state();
  console.log("washed a little: " + JSON.stringify(washed));
  check(washed.cleanRatio > fresh.cleanRatio, `the clean ratio rose (${fresh.cleanRatio} -> ${washed.cleanRatio})`);
  if (shots) await page.screenshot({ path: `${shots}/web_washing.png` });

  let done = washed;
  for (let pass = 0; pass < 12 && done.section === fresh.section && done.cleanRatio < 0.95; ++pass) {
    await sweep(180 + (pass % 3) * 5, 700, 12);
    done = await state();
    console.log(`pass ${pass}: ` + JSON.stringify(done));
  }
  check(done.section !== fresh.section || done.cleanRatio >= 0.95,
        `the wall got clean (section ${fresh.section} -> ${done.section}, clean ratio ${done.cleanRatio})`);
  check(done.currency > fresh.currency, `washing paid (currency ${fresh.currency} -> ${done.currency})`);
  // The save reaches the browser's storage.
  await page.waitForTimeout(1500);
  const saved = await state();
  await page.waitForFunction((syncs) => window.spotlessGame.syncs > syncs, saved.syncs - 1, { timeout: 20000 });
  if (shots) await page.screenshot({ path: `${shots}/web_wall_done.png` });

  await page.reload();
  await waitFrames(30);
  const resumed = await state();
  console.log("after reload: " + JSON.stringify(resumed));
  check(resumed.section === saved.section && resumed.currency >= saved.currency,
        `the reload resumed the save (section ${resumed.section}, currency ${resumed.currency})`);
  console.log(`game logic: ${(resumed.stepMs / resumed.frames).toFixed(3)} ms per frame over ${resumed.frames} frames`);
} catch (error) {
  console.error("FAILED: " + error.message);
  failed = true;
} finally {
  await phone.close();
}
process.exit(failed ? 1 : 0);
