// The display, the upgrades and the album of a fresh game in Japanese, Russian and Arabic (mirrored),
// the browser reporting each as the phone's language:
//   node tools/webtest/languages.mjs BUILD_FOLDER SCREENSHOT_FOLDER
// Writes web_hud_CODE.png, web_upgrades_CODE.png and web_album_CODE.png.
import { openPhone } from "./browser.mjs";

const [folder, shots] = process.argv.slice(2);
if (!folder || !shots) {
  console.error("usage: node tools/webtest/languages.mjs BUILD_FOLDER SCREENSHOT_FOLDER");
  process.exit(2);
}

// The bottom bar of a 390 x 844 phone, in CSS pixels: the album sits at the start of the line,
// which is the right-hand end in a right-to-left language.
const BarY = 807;
const Upgrades = 195;
const LineStart = 65;
const LineEnd = 325;
const languages = [
  { locale: "ja-JP", code: "ja", rightToLeft: false },
  { locale: "ru-RU", code: "ru", rightToLeft: false },
  { locale: "ar-EG", code: "ar", rightToLeft: true },
];

for (const { locale, code, rightToLeft } of languages) {
  const phone = await openPhone(folder, { locale });
  const { page } = phone;
  try {
    const touch = await phone.context.newCDPSession(page);
    const tap = async (x, y) => {
      await touch.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
      await page.waitForTimeout(100);
      await touch.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    // Waits for a number of frames more than now, so that what a tap opened has slid in.
    const settle = async (frames) => {
      const { frames: now } = await phone.state();
      await phone.waitFrames(now + frames);
    };
    await page.goto(phone.url());
    await phone.waitFrames(60);
    // The advertising question of a fresh game closes on the back key, its answer unchanged.
    await page.keyboard.press("Escape");
    await settle(90);
    await page.screenshot({ path: `${shots}/web_hud_${code}.png` });
    await tap(Upgrades, BarY);
    await settle(90);
    await page.screenshot({ path: `${shots}/web_upgrades_${code}.png` });
    await page.keyboard.press("Escape");
    await settle(60);
    await tap(rightToLeft ? LineEnd : LineStart, BarY);
    await settle(90);
    await page.screenshot({ path: `${shots}/web_album_${code}.png` });
    console.log(`${code}: ${shots}/web_{hud,upgrades,album}_${code}.png`);
  } finally {
    await phone.close();
  }
}
