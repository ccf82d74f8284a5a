// Serves a browser build from a folder on a free local port and opens the installed chromium
// headless with software WebGL (no display, no browser downloaded), in a profile of its own: an
// incognito one can install no web app.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The service worker's own fetches go through the routes too (a city held back by the "server").
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = "1";
const { chromium } = await import("playwright-core");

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
  const profile = mkdtempSync(join(tmpdir(), "spotless-webtest-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: false, args,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  let page;
  const open = async () => {
    // The profile opens with an empty tab: the first one takes it.
    const blank = context.pages().find((tab) => tab.url() === "about:blank" && !tab.spotlessUsed);
    page = blank || await context.newPage();
    page.spotlessUsed = true;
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
    // A new tab on the same page, which becomes the one the helpers look at (close the old one
    // first for a player coming back; keep it for two tabs at once).
    reopen: async (query = "") => {
      await open();
      await page.goto(url(query));
      return page;
    },
    // Looks at another open tab from now on.
    use: (tab) => { page = tab; },
    state: () => page.evaluate(() => window.spotlessGame ? { ...window.spotlessGame } : null),
    waitFrames: (count) => page.waitForFunction((n) => window.spotlessGame && window.spotlessGame.frames >= n, count,
                                                { timeout: 120000, polling: 100 }),
    close: async () => {
      await context.close();
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
