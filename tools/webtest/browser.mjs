// Serves a browser build from a folder on a free local port and opens the installed chromium
// headless with software WebGL (no display, no browser downloaded).
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { chromium } from "playwright-core";

function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A phone's screen: 390 x 844 CSS pixels at pixel ratio 3, with touch.
export async function openPhone(folder) {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", folder],
                       { stdio: "ignore" });
  const args = ["--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                          headless: false, args });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                             hasTouch: true, isMobile: true });
  let page;
  const open = async () => {
    page = await context.newPage();
    page.on("console", (message) => { if (message.type() === "error") console.log("page: " + message.text()); });
    page.on("pageerror", (error) => console.log("page error: " + error.message));
    return page;
  };
  await open();
  const url = (query = "") => `http://127.0.0.1:${port}/index.html${query}`;
  return {
    context,
    get page() { return page; },
    url,
    // A new tab on the same page (the old one closed first), as a player coming back.
    reopen: async (query = "") => {
      await open();
      await page.goto(url(query));
      return page;
    },
    state: () => page.evaluate(() => window.spotlessGame ? { ...window.spotlessGame } : null),
    waitFrames: (count) => page.waitForFunction((n) => window.spotlessGame && window.spotlessGame.frames >= n, count,
                                                { timeout: 120000, polling: 100 }),
    close: async () => {
      await browser.close();
      server.kill();
    },
  };
}
