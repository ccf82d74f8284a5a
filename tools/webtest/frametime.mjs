// The game logic's time per frame in the browser, the bot playing (index.html?autoplay):
//   node tools/webtest/frametime.mjs BUILD_FOLDER [FRAMES]
// Prints "browser: X ms per frame over N frames".
import { openPhone } from "./browser.mjs";

const folder = process.argv[2];
const frames = Number(process.argv[3] || 1200);
const phone = await openPhone(folder);
try {
  await phone.page.goto(phone.url("?autoplay"));
  // The first second (loading, the first wall's pictures) is left out.
  await phone.waitFrames(60);
  const start = await phone.state();
  await phone.waitFrames(60 + frames);
  const end = await phone.state();
  const counted = end.frames - start.frames;
  console.log(`browser: ${((end.stepMs - start.stepMs) / counted).toFixed(4)} ms per frame over ${counted} frames`);
} finally {
  await phone.close();
}
