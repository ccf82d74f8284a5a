// The browser's frames, the bot playing (index.html?autoplay):
//   node tools/webtest/frametime.mjs BUILD_FOLDER [FRAMES]
// Prints "browser: X ms per frame over N frames" (the game logic, as the native run times it), then
// the percentiles of the time between frames and of each frame's own work (step and draw calls).
import { openPhone } from "./browser.mjs";

const folder = process.argv[2];
const frames = Number(process.argv[3] || 1200);
// The page keeps this many frames of times.
const Kept = 3600;

// The share-th of the values in order, counted as the native benchmark counts it.
function percentile(sorted, share) {
  return sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
}
function percentiles(name, values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (share) => percentile(sorted, share).toFixed(2);
  return `browser ${name}: p50 ${at(0.5)}  p95 ${at(0.95)}  p99 ${at(0.99)}  max ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

const phone = await openPhone(folder);
try {
  await phone.page.goto(phone.url("?autoplay"));
  // The first second (loading, the first wall's pictures) is left out.
  await phone.waitFrames(60);
  const start = await phone.state();
  await phone.waitFrames(60 + Math.min(frames, Kept));
  const end = await phone.state();
  const times = await phone.page.evaluate(() => window.spotlessFrames);
  const counted = end.frames - start.frames;
  console.log(`browser: ${((end.stepMs - start.stepMs) / counted).toFixed(4)} ms per frame over ${counted} frames`);
  const slots = [];
  for (let frame = Math.max(start.frames, end.frames - Kept); frame < end.frames; ++frame) slots.push(frame % Kept);
  console.log(percentiles("frame to frame", slots.map((slot) => times.intervals[slot])));
  console.log(percentiles("work per frame", slots.map((slot) => times.work[slot])));
} finally {
  await phone.close();
}
