// When the first frame comes on a throttled link (a first visit: nothing cached):
//   node tools/webtest/firstframe.mjs BUILD_FOLDER
// Prints one line per link: the seconds to the first frame and the bytes that came before it.
import { openPhone } from "./browser.mjs";

const folder = process.argv[2];
const links = [
  { name: "slow 4G (1.6 Mbit/s down, 150 ms)", down: 1.6e6, up: 0.75e6, latency: 150 },
  { name: "4G (9 Mbit/s down, 60 ms)", down: 9e6, up: 1.5e6, latency: 60 },
];
for (const link of links) {
  const phone = await openPhone(folder);
  try {
    const network = await phone.context.newCDPSession(phone.page);
    await network.send("Network.enable");
    await network.send("Network.emulateNetworkConditions", { offline: false, latency: link.latency,
      downloadThroughput: link.down / 8, uploadThroughput: link.up / 8 });
    let bytes = 0;
    let shown = false;
    network.on("Network.loadingFinished", (event) => { if (!shown) bytes += event.encodedDataLength; });
    const started = Date.now();
    await phone.page.goto(phone.url());
    await phone.waitFrames(1);
    shown = true;
    console.log(`${link.name}: first frame after ${((Date.now() - started) / 1000).toFixed(1)} s, ` +
                `${(bytes / 1e6).toFixed(2)} MB before it`);
  } finally {
    await phone.close();
  }
}
