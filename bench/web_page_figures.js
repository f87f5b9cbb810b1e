// Figures of the web edition in headless Chromium, served from a local static server:
//   node web_page_figures.js WEB_FOLDER [RUNS]
// - cold load: a fresh browser profile (no cache, no service worker) from the address to the
//   settings dialog drawn and working, the median of RUNS;
// - class sets of 40 and 1,000 sheets in the page: making the set (the click on 「PDFに保存…」),
//   laying its pages out, fetching their JSON ten at a time as the page does, and the PDF, when
//   the page has its PDF writer (the writer's libraries and face loaded beforehand, and timed on
//   their own);
// - the gzip sizes (level 9) of the code (page, module, PDF libraries) and of the face.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { puppeteerOrNull, launchBrowser, openPage } = require('../tests/browser/browser');
const { serveFolder } = require('../tests/browser/static_server');

const [webFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function coldLoad(origin, puppeteer) {
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const { browser, close } = await launchBrowser(puppeteer);
    const page = await browser.newPage();
    await page.setViewport({ width: 1366, height: 768 });
    const start = Date.now();
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready="true"] [data-window="KazuSet"]:not([hidden])',
      { timeout: 120000 });
    times.push(Date.now() - start);
    await close();
  }
  return median(times);
}

// Times, in the page, of one class set of the given sheets saved as PDF.
function classSet(page, sheets) {
  return page.evaluate(async (sheets) => {
    const session = new window.tavimoPage.tavimo.Session('1');
    const clock = () => performance.now();
    const times = {};
    let start = clock();
    // Three-digit additions with carrying: enough problems for 1,000 sheets without repeats.
    for (const line of ['click KazuSet.Option16', 'click KazuSet.Option20',
      'click KazuSet.Command1', 'click Tavimo.ItemSet',
      `type MatomeSet.Text2 ${sheets}`, 'click MatomeSet.Command5']) {
      const refused = session.play(line);
      if (refused) throw new Error(`${line}: ${refused}`);
    }
    times.make = clock() - start;
    start = clock();
    const outputs = JSON.parse(session.outputs());
    const output = outputs.length - 1;
    if (output < 0) throw new Error(JSON.parse(session.dump()).windows.at(-1).controls.StatusBar1.text);
    times.layOut = clock() - start;
    times.pages = outputs[output].pages;
    start = clock();
    const runs = [];
    for (let first = 0; first < outputs[output].pages; first += 10) {
      runs.push(JSON.parse(session.pages(output, '', first, 10)));
    }
    times.pagesJson = clock() - start;
    try {
      const { pdfBytes } = await import('./output_pdf.js');
      start = clock();
      await pdfBytes([runs[0]], 'warm');
      times.pdfLoad = clock() - start;
      start = clock();
      const bytes = await pdfBytes(runs, outputs[output].title);
      times.pdf = clock() - start;
      times.pdfBytes = bytes.length;
    } catch (error) {
      times.pdf = `no PDF (${error.message})`;
    }
    session.delete();
    return times;
  }, sheets);
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

async function main() {
  const puppeteer = puppeteerOrNull();
  const { server, origin } = await serveFolder(webFolder);
  try {
    console.log(`cold load to the settings dialog: ${await coldLoad(origin, puppeteer)} ms ` +
      `(median of ${runs})`);
    const { browser, close } = await launchBrowser(puppeteer);
    const page = await openPage(browser, `${origin}/`);
    for (const sheets of [40, 1000]) {
      const times = await classSet(page, sheets);
      const ms = (value) => (typeof value === 'number' ? `${value.toFixed(0)} ms` : value);
      console.log(`${sheets}-sheet set (${times.pages} pages): made ${ms(times.make)}, laid out ` +
        `${ms(times.layOut)}, pages' JSON ${ms(times.pagesJson)}, PDF ${ms(times.pdf)}` +
        (times.pdfLoad !== undefined ? ` (PDF writer and face first loaded in ${ms(times.pdfLoad)}` +
          `, ${times.pdfBytes} bytes)` : ''));
    }
    await close();
  } finally {
    server.close();
  }
  const files = fs.readdirSync(webFolder);
  const code = files.filter((f) => /\.(js|wasm|html|css|webmanifest|svg)$/.test(f));
  const total = (list) => list.reduce((sum, f) => sum + gzipSize(path.join(webFolder, f)), 0);
  const onLoad = code.filter((f) => !['pdf-lib.min.js', 'fontkit.umd.min.js'].includes(f));
  console.log(`gzip: code ${total(code)} bytes (${total(onLoad)} loaded at start, the PDF ` +
    `libraries when first asked for), face ${gzipSize(path.join(webFolder, 'ipag.ttf'))} bytes`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
