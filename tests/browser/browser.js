// Debian's Chromium, headless, through puppeteer-core (which downloads no browser): for the
// browser tests, the screenshots and the figures.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

function puppeteerOrNull() {
  try {
    return require('puppeteer-core');
  } catch {
    return null;
  }
}

// A fresh browser with a profile of its own, removed again by close().
async function launchBrowser(puppeteer) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  // A container's /dev/shm is often too small for Chromium's shared memory.
  args.push('--disable-dev-shm-usage');
  // Chromium's sandbox refuses to run as root, as CI containers do.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args,
    userDataDir: profile, protocolTimeout: 600000 });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page at address in a window of the given size and waits until the program is up.
async function openPage(browser, address, viewport = { width: 1366, height: 768 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  return page;
}

module.exports = { CHROMIUM, puppeteerOrNull, launchBrowser, openPage };
