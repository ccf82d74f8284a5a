// Serves a browser build from a folder on a free local port (gzipped, as a web server would) and
// opens the installed chromium
// headless with software WebGL (no display, no browser downloaded), in a profile of its own: an
// incognito one can install no web app.
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { gzipSync } from "node:zlib";

// The service worker's own fetches go through the routes too (a city held back by the "server").
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = "1";
const { chromium } = await import("playwright-core");

const Types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".png": "image/png",
                ".webmanifest": "application/manifest+json", ".json": "application/json" };

// Serves the folder as a web server would: gzipped when the browser takes it, and "not modified"
// to a browser that has the file already.
function serve(folder) {
  const gzipped = new Map();
  const server = createServer((request, response) => {
    const path = normalize(join(folder, decodeURIComponent(new URL(request.url, "http://localhost").pathname)));
    let stat;
    try {
      stat = path.startsWith(folder) ? statSync(path) : null;
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response.writeHead(404).end("not found");
      return;
    }
    const modified = stat.mtime.toUTCString();
    if (request.headers["if-modified-since"] === modified) {
      response.writeHead(304).end();
      return;
    }
    const headers = { "Content-Type": Types[extname(path)] || "application/octet-stream", "Last-Modified": modified };
    let body = readFileSync(path);
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      const key = path + modified;
      if (!gzipped.has(key)) gzipped.set(key, gzipSync(body, { level: 9 }));
      body = gzipped.get(key);
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers).end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A phone's screen: 390 x 844 CSS pixels at pixel ratio 3, with touch; locale ("ja-JP") sets the
// languages the browser reports.
export async function openPhone(folder, { locale } = {}) {
  const server = await serve(resolve(folder));
  const { port } = server.address();
  const args = ["--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  // Chromium's sandbox refuses to run as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const profile = mkdtempSync(join(tmpdir(), "spotless-webtest-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: false, args,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true, locale });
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
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
