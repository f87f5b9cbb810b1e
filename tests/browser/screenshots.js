// Takes the web edition's pictures at each size it must fit: node screenshots.js WEB_FOLDER OUT
'use strict';
const path = require('path');
const { puppeteerOrNull, launchBrowser, openPage } = require('./browser');
const { serveFolder } = require('./static_server');

const SIZES = [[1366, 768], [1024, 768], [1180, 820]];
// What each picture shows: the actions before it, as the page's controls are clicked.
const SCENES = [
  ['settings', []],
  ['sheet', ['KazuSet.Command1', 'Tavimo.Command12', 'Tavimo.Command12', 'Tavimo.Command12']],
  ['class-set', ['KazuSet.Command1', 'Tavimo.ItemSet']],
  ['problem-choices', ['KazuSet.Option7', 'KazuSet.CommandShurui', 'ShuruiSet.Option2',
    'ShuruiSet.Check1', 'ShuruiSet.Check6']],
  ['drill', ['KazuSet.Command1', 'Tavimo.ItemDrill']],
];

async function main() {
  const [webFolder, out] = process.argv.slice(2);
  const { server, origin } = await serveFolder(webFolder);
  const { browser, close } = await launchBrowser(puppeteerOrNull());
  try {
    for (const [width, height] of SIZES) {
      for (const [scene, clicks] of SCENES) {
        const page = await openPage(browser, `${origin}/?seed=7`, { width, height });
        for (const control of clicks) {
          await page.$eval(`[data-control="${control}"]`, (element) => element.click());
        }
        const file = path.join(out, `${scene}-${width}x${height}.png`);
        await page.screenshot({ path: file });
        console.log(file);
        await page.close();
      }
    }
  } finally {
    await close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
