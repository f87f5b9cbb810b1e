// The web edition in headless Chromium: the page draws every control with the driver's names,
// plays the driver's scripts through its controls with the same dumps as the native driver, turns
// real clicks and keys into the lines that give the state it shows, shows a refused line's reason,
// asks for nothing but its own files, and works offline after one visit.
//   node page_test.js WEB_FOLDER NATIVE_TAVIMO_CLI SCRIPT…
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { CHROMIUM, puppeteerOrNull, launchBrowser, openPage } = require('./browser');
const { serveFolder } = require('./static_server');

const [webFolder, nativeCli, ...scripts] = process.argv.slice(2);
const puppeteer = puppeteerOrNull();
for (const [missing, why] of [
  [!fs.existsSync(path.join(webFolder, 'index.html')), `no web edition in ${webFolder} (./scripts/web --build-only)`],
  [!fs.existsSync(CHROMIUM), `no browser at ${CHROMIUM} (./scripts/setup-debian)`],
  [puppeteer === null, 'no puppeteer-core (npm ci --ignore-scripts)'],
]) {
  if (missing) {
    console.log(`skipped: ${why}`);
    process.exit(77);
  }
}

const failures = [];
function check(label, ok, detail = '') {
  if (!ok) failures.push(`${label}${detail ? `: ${detail}` : ''}`);
}

function seedOf(script) {
  const line = script.split('\n').find((l) => l.startsWith('#! seed '));
  return line ? line.slice('#! seed '.length).trim() : '1';
}

// The native driver's dumps for the lines, one a line.
function nativeDumps(seed, lines, options = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-browser-'));
  const script = path.join(folder, 'played.tavimo');
  fs.writeFileSync(script, `${lines.join('\n')}\n`);
  try {
    return execFileSync(nativeCli, ['run', '--seed', seed, ...options, script]).toString('utf8')
      .split('\n').filter((l) => l !== '');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// What the page shows of each visible window's boxes and status line against the dump: the page
// draws the state it holds.
async function shownAgainstDump(page, label) {
  const differences = await page.evaluate(() => {
    const dump = JSON.parse(window.tavimoPage.session.dump());
    const found = [];
    for (const window of dump.windows.filter((w) => w.visible)) {
      for (const [name, control] of Object.entries(window.controls)) {
        if (control.text === undefined) continue;
        const element = document.querySelector(`[data-control="${window.name}.${name}"]`);
        const shown = element === null ? null
          : element.tagName === 'FOOTER' ? element.textContent : element.value;
        const expected = element && element.tagName === 'FOOTER' ? control.text
          : control.text.replace(/\r\n/g, '\n');
        if (shown !== expected) found.push(`${window.name}.${name}: ${JSON.stringify(shown)}`);
      }
    }
    return found;
  });
  check(`${label}: the page shows the state`, differences.length === 0, differences.join(', '));
}

// Plays a driver script through the page's controls: a click on the control (through the DOM, as
// a menu item is clicked while its menu is closed), typing as the box's input, leaving a box,
// the close box; a dump reads the session.
async function playThroughPage(page, lines) {
  const dumps = [];
  for (const line of lines) {
    if (line === '' || line.startsWith('#')) continue;
    if (line === 'dump') {
      await shownAgainstDump(page, line);
      dumps.push(await page.evaluate(() => window.tavimoPage.session.dump()));
      continue;
    }
    const [verb, target] = line.split(' ');
    const selector = verb === 'close' ? `[data-close="${target}"]` : `[data-control="${target}"]`;
    const text = verb === 'type' ? line.slice(`type ${target} `.length) : '';
    const found = await page.evaluate((selector, verb, text) => {
      const element = document.querySelector(selector);
      if (element === null) return false;
      if (verb === 'type') {
        element.value = text;
        element.dispatchEvent(new InputEvent('input', { bubbles: true }));
      } else if (verb === 'blur') {
        element.dispatchEvent(new FocusEvent('focusout', { bubbles: true }));
      } else {
        element.click();
      }
      return true;
    }, selector, verb, text);
    check(`${line}: the control is in the page`, found);
  }
  return dumps;
}

async function everyControlIsThere(page) {
  const missing = await page.evaluate(() => {
    const forms = JSON.parse(window.tavimoPage.session.forms());
    const found = [];
    for (const window of forms.windows.filter((w) => w.visible)) {
      for (const control of window.controls) {
        const address = `${window.name}.${control.name}`;
        if (!document.querySelector(`[data-control="${address}"]`)) found.push(address);
      }
    }
    return found;
  });
  check('every control of the open windows carries its name', missing.length === 0,
    missing.join(', '));
}

async function scriptsThroughThePage(browser, origin) {
  for (const scriptPath of scripts) {
    const script = fs.readFileSync(scriptPath, 'utf8').replace(/^\uFEFF/, '');
    const seed = seedOf(script);
    const lines = script.split('\n').map((l) => l.replace(/\r$/, ''));
    const page = await openPage(browser, `${origin}/?seed=${seed}`);
    const mine = await playThroughPage(page, lines);
    const native = nativeDumps(seed, lines.filter((l) => l !== '' && !l.startsWith('#')));
    const name = path.basename(scriptPath);
    check(`${name}: as many dumps as the driver's`, mine.length === native.length,
      `${mine.length} and ${native.length}`);
    const first = mine.findIndex((dump, index) => dump !== native[index]);
    check(`${name}: the driver's dumps`, first < 0,
      `dump ${first + 1} differs:\n${mine[first]}\n${native[first]}`);
    await page.close();
  }
}

// Real clicks and keys: the lines the page played give, in the native driver, the state the page
// shows; Enter presses 完了, and a refused value's message stands in the status line.
async function clicksAndKeys(browser, origin) {
  const page = await openPage(browser, `${origin}/?seed=7`);
  await everyControlIsThere(page);
  const focused = await page.evaluate(() => document.activeElement.dataset.control || '');
  check('the settings dialog opens with the focus in it', focused.startsWith('KazuSet.'),
    focused);
  // A range typed, Tab between the boxes, then Enter, which presses 完了.
  await page.click('[data-control="KazuSet.Text1"]', { clickCount: 3 });
  await page.keyboard.type('3');
  await page.keyboard.press('Tab');
  await page.keyboard.type('40');
  await page.keyboard.press('Enter');
  const applied = await page.$('[data-window="KazuSet"]') === null;
  check('Enter presses 完了', applied);
  // The sheet filled from the menu bar, then "次へ" once more: the status line says it is full.
  await page.click('[data-control="Tavimo.ItemFill"]');
  await page.click('[data-control="Tavimo.Command12"]');
  const status = await page.$eval('[data-control="Tavimo.StatusBar1"]', (e) => e.textContent);
  check('a refused press is told in the status line', status.includes('できています'), status);
  // A shortcut: Ctrl+B is "戻る".
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyB');
  await page.keyboard.up('Control');
  const back = await page.evaluate(() => JSON.parse(window.tavimoPage.session.forms()).windows
    .find((w) => w.name === 'Tavimo').controls.find((c) => c.shortcut === 'Ctrl+B').name);
  const last = await page.evaluate(() => window.tavimoPage.lines.at(-1));
  check('Ctrl+B presses its button', last === `click Tavimo.${back}`, last);
  // Ctrl+M is the menu item 「まとめて作成…」, and Esc closes the dialog it opens.
  const shown = (name) => page.$eval(`[data-window="${name}"]`, (e) => !e.hidden, name)
    .catch(() => false);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Control');
  check('Ctrl+M opens the class-set dialog', await shown('MatomeSet'));
  await page.keyboard.press('Escape');
  check('Esc closes the class-set dialog', !(await shown('MatomeSet')));
  await shownAgainstDump(page, 'after clicks');
  const played = await page.evaluate(() => window.tavimoPage.lines);
  check('the page played script lines only', played.every((l) => typeof l === 'string'));
  const native = nativeDumps('7', [...played, 'dump']);
  const mine = await page.evaluate(() => window.tavimoPage.session.dump());
  check('the lines the page played give the state it shows', native[0] === mine,
    `lines: ${played.join(' | ')}`);

  // A line the program cannot play is refused, and the page says why.
  await page.evaluate(() => window.tavimoPage.play('click Nowhere.Command1'));
  const notice = await page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent));
  check('a refused line is told', notice !== '', 'no notice');
  await page.close();
}

// After loading, the page asks for nothing but its own files, and only with GET.
async function onlyItsOwnFiles(browser, origin) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request));
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(`${origin}/?seed=3`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.click('[data-control="KazuSet.Command1"]');
  await page.click('[data-control="Tavimo.Command12"]');
  const own = new Set(fs.readdirSync(webFolder));
  const strangers = requests.filter((request) => {
    const address = new URL(request.url());
    const file = address.pathname.slice(1) || 'index.html';
    return request.method() !== 'GET' || address.origin !== origin || !own.has(file);
  });
  check('only GETs of the page\'s own files', strangers.length === 0,
    strangers.map((r) => `${r.method()} ${r.url()}`).join(', '));
  await page.close();
}

// 「ファイルから読む…」 opens the browser's chooser; the names read fill the list as the driver's
// --open-file does, and a file beyond the desktop's limit is refused with its message.
async function namesFromAFile(browser, origin) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-names-'));
  const names = path.join(folder, '3年1組.csv');
  fs.writeFileSync(names, '名前,番号\n青木　さくら,1\n井上　大翔,2\n上田　結衣,3\n');
  const large = path.join(folder, 'large.txt');
  fs.writeFileSync(large, Buffer.alloc((1 << 20) + 1, 0x61));
  const page = await openPage(browser, `${origin}/?seed=9`);
  for (const control of ['KazuSet.Command1', 'Tavimo.ItemSet', 'MatomeSet.Option2']) {
    await page.click(`[data-control="${control}"]`);
  }
  const read = async (file) => {
    const [chooser] = await Promise.all([page.waitForFileChooser(),
      page.click('[data-control="MatomeSet.Command2"]')]);
    await chooser.accept([file]);
    await page.waitForFunction(() => window.tavimoPage.lines.filter(
      (l) => l === 'click MatomeSet.Command2').length % 2 === 0);
  };
  await read(names);
  const list = await page.$eval('[data-control="MatomeSet.Text3"]', (e) => e.value);
  check('the names read fill the list', list === '青木　さくら\n井上　大翔\n上田　結衣', list);
  const played = await page.evaluate(() => window.tavimoPage.lines);
  const native = nativeDumps('9', [...played, 'dump'], ['--open-file', names]);
  const mine = await page.evaluate(() => window.tavimoPage.session.dump());
  check('the names read give the driver\'s state', native[0] === mine, played.join(' | '));
  await read(large);
  const status = await page.$eval('[data-control="MatomeSet.StatusBar1"]', (e) => e.textContent);
  check('a file too large is refused with the desktop\'s message', status.includes('大きすぎ'),
    status);
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// The status line of a window as the page shows it, once it says something.
async function saidIn(page, window) {
  const selector = `[data-control="${window}.StatusBar1"]`;
  await page.waitForFunction((s) => document.querySelector(s).textContent !== '',
    { timeout: 120000 }, selector).catch(() => {});
  return page.$eval(selector, (e) => e.textContent);
}

// 「PDFに保存…」 of a class set from names: with the PDF writer in the page, a PDF is downloaded
// with the command line's text, and only then does the dialog say it is saved; without it, the
// dialog says it could not be made.
async function classSetToPdf(browser, origin) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-download-'));
  const page = await openPage(browser, `${origin}/?seed=4`);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  for (const control of ['KazuSet.Option16', 'KazuSet.Command1', 'Tavimo.ItemSet',
    'MatomeSet.Option2']) {
    await page.click(`[data-control="${control}"]`);
  }
  const names = ['青木　さくら', '井上　大翔', '上田　結衣', '江藤　蓮', '小川　陽葵'];
  await page.evaluate((text) => window.tavimoPage.type('MatomeSet', 'Text3', text),
    names.join('\r\n'));
  await page.click('[data-control="MatomeSet.Command5"]');
  const claimed = await page.$eval('[data-control="MatomeSet.StatusBar1"]', (e) => e.textContent);
  check('the dialog claims nothing before the PDF is written', claimed === '', claimed);
  const said = await saidIn(page, 'MatomeSet');
  if (fs.existsSync(path.join(webFolder, 'pdf_pages.js'))) {
    // The browser may still be writing the download when the page has handed it over.
    const pdf = await downloadedPdf(folder);
    check('a PDF is downloaded', pdf !== undefined, fs.readdirSync(folder).join(', '));
    check('the dialog says the PDF is saved', said === '5枚（10ページ）をPDFに保存しました。', said);
    if (pdf !== undefined) sameAsTheCommandLine(pdf, names, folder);
  } else {
    check('without its PDF writer the dialog says so', said.startsWith('PDFを作れませんでした'),
      said);
  }
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// The class set's PDF (three-digit additions, the names given) holds the text `tavimo-cli make`
// writes for the same settings, names and seed, in one embedded face, a subset. The dialog draws
// its seed from the page's random source (?seed=N) when it opens; every sheet's code carries it.
function sameAsTheCommandLine(file, names, folder) {
  const text = execFileSync('pdftotext', [file, '-']).toString('utf8');
  const code = text.split('\n').find((line) => /^[0-9A-Z]{4}(-[0-9A-Z]{1,4}){3}$/.test(line));
  check('the sheets carry their code', code !== undefined, text.slice(0, 200));
  if (code === undefined) return;
  const { seed } = JSON.parse(execFileSync(nativeCli, ['make', '--code', code, '--json']));
  const namesFile = path.join(folder, 'names.txt');
  fs.writeFileSync(namesFile, `${names.join('\n')}\n`);
  const made = path.join(folder, 'made.pdf');
  // 宿　題: the settings dialog's title, which the test leaves as it is.
  execFileSync(nativeCli, ['make', '--digits', '3-3', '--title', '宿\u3000題',
    '--names', namesFile, '--seed', String(seed), '-o', made]);
  const expected = execFileSync('pdftotext', [made, '-']).toString('utf8');
  check('the PDF has the text of tavimo-cli make', text === expected,
    `seed ${seed}:\n${text.slice(0, 300)}\n${expected.slice(0, 300)}`);
  checkOneSubsetFace(file);
}

// 「PDFに保存…」 of the drills' form, reached from the main window's menu as on the desktop: three
// division grids, whose PDF reads as `tavimo-cli make --drill` writes it for the seed its codes
// carry.
async function drillGridsToPdf(browser, origin) {
  if (!fs.existsSync(path.join(webFolder, 'pdf_pages.js'))) return;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-download-'));
  const page = await openPage(browser, `${origin}/?seed=5`);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  for (const control of ['KazuSet.Command1', 'Tavimo.ItemDrill', 'DrillSet.Option15']) {
    await page.click(`[data-control="${control}"]`);
  }
  await page.evaluate(() => window.tavimoPage.type('DrillSet', 'Text2', '3'));
  await page.click('[data-control="DrillSet.Command5"]');
  await saidIn(page, 'DrillSet');
  const pdf = await downloadedPdf(folder);
  check('the drills\' PDF is downloaded', pdf !== undefined, fs.readdirSync(folder).join(', '));
  if (pdf !== undefined) {
    const text = execFileSync('pdftotext', [pdf, '-']).toString('utf8');
    const code = text.split('\n')
      .find((line) => /^[0-9A-Z]{4}(-[0-9A-Z]{4}){2}-[0-9A-Z]$/.test(line));
    check('the grids carry their code', code !== undefined, text.slice(0, 200));
    if (code !== undefined) {
      const { seed } = JSON.parse(execFileSync(nativeCli, ['make', '--code', code, '--json']));
      const made = path.join(folder, 'made.pdf');
      execFileSync(nativeCli, ['make', '--drill', 'grid', '--op', 'div', '--sheets', '3',
        '--title', '百ます計算', '--seed', String(seed), '-o', made]);
      const expected = execFileSync('pdftotext', [made, '-']).toString('utf8');
      check('the drills\' PDF has the text of tavimo-cli make --drill', text === expected,
        `seed ${seed}:\n${text.slice(0, 300)}\n${expected.slice(0, 300)}`);
    }
  }
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// Waits for the one PDF the browser downloads into folder; its name, or undefined.
async function downloadedPdf(folder) {
  const deadline = Date.now() + 120000;
  let pdf = [];
  while (pdf.length === 0 && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 200));
    pdf = fs.readdirSync(folder).filter((f) => f.endsWith('.pdf'));
  }
  return pdf.length === 1 ? path.join(folder, pdf[0]) : undefined;
}

// The worked key of a column sheet of divisions, saved from the page, reads as the native driver's
// print of it, in one embedded face, a subset.
async function workedKeyAgainstTheDriver(browser, origin) {
  if (!fs.existsSync(path.join(webFolder, 'pdf_pages.js'))) return;
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-key-'));
  const lines = ['click KazuSet.Command2', 'click KazuSet2.Option7', 'click KazuSet2.Option15',
    'click KazuSet2.Command1', 'click Tavimo2.ItemFill', 'click Tavimo2.ItemKey'];
  const page = await openPage(browser, `${origin}/?seed=7`);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await playThroughPage(page, lines);
  const file = await downloadedPdf(folder);
  check('the worked key is downloaded', file !== undefined, fs.readdirSync(folder).join(', '));
  if (file !== undefined) {
    const printed = path.join(folder, 'driver');
    fs.mkdirSync(printed);
    const script = path.join(folder, 'key.tavimo');
    fs.writeFileSync(script, `${lines.join('\n')}\n`);
    execFileSync(nativeCli, ['run', '--seed', '7', '--print-to', printed, script]);
    const read = (pdf) => execFileSync('pdftotext', [pdf, '-']).toString('utf8');
    const mine = read(file);
    const expected = read(path.join(printed, 'print-001.pdf'));
    check('the worked key reads as the driver\'s', mine === expected,
      `${mine.slice(0, 300)}\n${expected.slice(0, 300)}`);
    checkOneSubsetFace(file);
  }
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// Each download the browser makes into folder, saved under its own id: its suggested name and its
// file, in the order begun, once done.
function downloadsInto(cdp, folder) {
  const made = [];
  cdp.on('Browser.downloadWillBegin', (event) => made.push(
    { name: event.suggestedFilename, guid: event.guid, done: false }));
  cdp.on('Browser.downloadProgress', (event) => {
    const download = made.find((d) => d.guid === event.guid);
    if (download && event.state === 'completed') download.done = true;
  });
  return {
    begin: () => cdp.send('Browser.setDownloadBehavior',
      { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true }),
    // Waits for count downloads to be done; those done, with their files.
    async done(count) {
      const deadline = Date.now() + 60000;
      while (made.filter((d) => d.done).length < count && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      return made.filter((d) => d.done).map((d) => ({ name: d.name,
        file: path.join(folder, d.guid) }));
    },
  };
}

// 「Wordへ転送」 of a column sheet's problems (its fixed-pitch face) and answers: each downloads an
// OpenDocument package named as the desktop names it, with the files of the native driver's
// documents for the same seed, "mimetype" first and stored, as the format asks; LibreOffice reads
// the box's text back from it; the window says so once it is downloaded.
async function transferredDocumentsAgainstTheDriver(browser, origin) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-documents-'));
  const lines = ['click KazuSet.Command2', 'click KazuSet2.Option7', 'click KazuSet2.Option15',
    'click KazuSet2.Command1', 'click Tavimo2.ItemFill', 'click Tavimo2.ItemTen',
    'click Tavimo2.ItemMon', 'click Tavimo2.ItemTen', 'click Tavimo2.ItenKai'];
  const page = await openPage(browser, `${origin}/?seed=7`);
  const downloads = downloadsInto(await page.createCDPSession(), folder);
  await downloads.begin();
  // Real clicks on the menus, as a teacher's: a browser lets a page download a second file only on
  // a click.
  for (const line of lines) await page.click(`[data-control="${line.slice('click '.length)}"]`);
  const made = await downloads.done(2);
  const downloaded = made.map((d) => d.file);
  const expected = '解答を新しい文書にしてワープロに渡しました。'
    + '開かないときは、ダウンロードした tavimo.odt を開いてください。';
  const status = '[data-control="Tavimo2.StatusBar1"]';
  await page.waitForFunction((s, e) => document.querySelector(s).textContent === e,
    { timeout: 60000 }, status, expected).catch(() => {});
  const said = await page.$eval(status, (e) => e.textContent);
  check('the window says the document is handed over', said === expected, said);
  check('each transfer downloads tavimo.odt', made.length === 2 &&
    made.every((d) => d.name === 'tavimo.odt'), made.map((d) => d.name).join(', '));
  const boxes = await page.evaluate(() => {
    const column = JSON.parse(window.tavimoPage.session.dump()).windows
      .find((w) => w.name === 'Tavimo2');
    return [column.controls.Text1.text, column.controls.Text2.text];
  }).catch(() => []);
  if (downloaded.length === 2) {
    const driver = path.join(folder, 'driver');
    const script = path.join(folder, 'transfer.tavimo');
    fs.writeFileSync(script, `${lines.join('\n')}\n`);
    execFileSync(nativeCli, ['run', '--seed', '7', '--documents-to', driver, script]);
    downloaded.forEach((file, index) => {
      const label = `document ${index + 1}`;
      const bytes = fs.readFileSync(file);
      check(`${label}: "mimetype" comes first, stored`, bytes.toString('latin1', 30, 77) ===
        'mimetypeapplication/vnd.oasis.opendocument.text' && bytes.readUInt16LE(8) === 0,
      bytes.toString('latin1', 30, 77));
      const listed = execFileSync('unzip', ['-Z1', file]).toString('utf8').trim().split('\n');
      check(`${label}: the package's files`, listed.join(' ') ===
        'mimetype content.xml styles.xml META-INF/manifest.xml', listed.join(' '));
      const mine = path.join(driver, `document-00${index + 1}.odt`);
      for (const part of ['content.xml', 'styles.xml', 'META-INF/manifest.xml']) {
        const read = (odt) => execFileSync('unzip', ['-p', odt, part]);
        check(`${label}: ${part} as the driver's`, read(file).equals(read(mine)),
          read(file).toString('utf8').slice(0, 300));
      }
    });
    readByLibreOffice(downloaded, boxes, folder);
  }
  await page.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

// LibreOffice, headless with a profile of its own, opens each document and reads its box's text.
function readByLibreOffice(documents, boxes, folder) {
  const found = execFileSync('sh', ['-c', 'command -v soffice || true']).toString('utf8').trim();
  if (found === '') return;
  const copies = documents.map((file, index) => {
    const copy = path.join(folder, `read-${index + 1}.odt`);
    fs.copyFileSync(file, copy);
    return copy;
  });
  execFileSync('soffice', [`-env:UserInstallation=file://${path.join(folder, 'profile')}`,
    '--headless', '--convert-to', 'txt:Text (encoded):UTF8', '--outdir', folder, ...copies],
  { stdio: 'ignore', timeout: 300000 });
  copies.forEach((copy, index) => {
    const text = path.join(folder, path.basename(copy, '.odt') + '.txt');
    const read = fs.existsSync(text) ? fs.readFileSync(text, 'utf8').replace(/^\uFEFF/, '') : null;
    check(`LibreOffice reads document ${index + 1} back`, read !== null &&
      read.replace(/\n$/, '').replace(/\n/g, '\r\n') === boxes[index],
    `${String(read).slice(0, 200)}`);
  });
}

function checkOneSubsetFace(file) {
  const faces = execFileSync('pdffonts', [file]).toString('utf8').trim().split('\n').slice(2);
  const subset = faces.length === 1 && /^[A-Z]{6}\+\S+\s.*\byes\s+yes\s+yes\b/.test(faces[0]);
  check(`${path.basename(file)}: one face, embedded as a subset`, subset, faces.join(' | '));
}

// A PDF stopped with 中止, or whose writing fails, is no PDF saved: the window says which, in the
// desktop's words. The writer's worker is stood in for, so that neither depends on timing.
async function pdfOutcomesAreTold(browser, origin) {
  const cases = [
    { label: 'stopped with 中止', worker: 'silent', said: '「中止」したので、PDFは作っていません。' },
    { label: 'failed', worker: 'failing', said: 'PDFを作れませんでした（壊れた頁）。' },
  ];
  for (const { label, worker, said } of cases) {
    const page = await openPage(browser, `${origin}/?seed=8`);
    await page.evaluate((kind) => {
      window.Worker = class {
        postMessage() {
          if (kind === 'failing') setTimeout(() => this.onmessage({ data: { error: '壊れた頁' } }));
        }
        terminate() {}
      };
    }, worker);
    for (const control of ['KazuSet.Command1', 'Tavimo.ItemFill', 'Tavimo.ItemPdf']) {
      await page.click(`[data-control="${control}"]`);
    }
    if (worker === 'silent') {
      await page.waitForSelector('#progress:not([hidden])', { timeout: 60000 });
      await page.click('#progress-stop');
    }
    const told = await saidIn(page, 'Tavimo');
    check(`a PDF ${label} is told`, told === said, told);
    await page.close();
  }
}

// 「印刷プレビュー」 shows the output's pages inside the page, and Esc closes them; 「印刷」 hands the
// browser's print dialog every page, on the paper the pages have.
async function previewAndPrint(browser, origin) {
  const page = await openPage(browser, `${origin}/?seed=6`);
  await page.evaluate(() => {
    window.print = () => {
      window.printed = { pages: document.querySelectorAll('#print-pages .page svg').length,
        size: document.getElementById('page-size').textContent };
    };
  });
  for (const control of ['KazuSet.Command1', 'Tavimo.ItemFill', 'Tavimo.ItemPreview']) {
    await page.click(`[data-control="${control}"]`);
  }
  await page.waitForSelector('#preview:not([hidden]) .page svg', { timeout: 60000 });
  const outputs = await page.evaluate(() => JSON.parse(window.tavimoPage.session.outputs()));
  const shown = await page.$$eval('#preview .page svg', (pages) => pages.length);
  check('the preview shows every page', shown === outputs[0].pages && shown > 0,
    `${shown} of ${outputs[0].pages}`);
  const texts = await page.$eval('#preview .page svg', (svg) => svg.textContent);
  check('the preview shows the sheet', texts.includes('＋'), texts.slice(0, 80));
  await page.keyboard.press('Escape');
  check('Esc closes the preview', await page.$eval('#preview', (e) => e.hidden));
  await page.click('[data-control="Tavimo.Command1"]');
  await page.waitForFunction(() => window.printed !== undefined, { timeout: 60000 });
  const printed = await page.evaluate(() => window.printed);
  check('印刷 prints the problem sheet on A4', printed.pages === 1 &&
    printed.size.includes('595pt 842pt'), JSON.stringify(printed));
  await page.close();
}

// On a touch screen in landscape (an iPad), a tap is a click, on a menu item too.
async function tapsAreClicks(browser, origin) {
  const page = await browser.newPage();
  await page.emulate({ userAgent: await browser.userAgent(),
    viewport: { width: 1180, height: 820, hasTouch: true, isMobile: true } });
  await page.goto(`${origin}/?seed=2`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.tap('[data-control="KazuSet.Command1"]');
  await page.tap('[data-control="Tavimo.ItemTen"]');
  await page.tap('[data-control="Tavimo.ItemMon"]');
  // The tap on 完了 leaves the title's box first, as a click does.
  const lines = await page.evaluate(() => window.tavimoPage.lines);
  check('taps are clicks', JSON.stringify(lines) === JSON.stringify(['blur KazuSet.Text3',
    'click KazuSet.Command1', 'click Tavimo.ItemTen', 'click Tavimo.ItemMon']),
  lines.join(' | '));
  await page.close();
}

// After one visit, the page opens and works with the network off.
async function worksOffline(browser, origin) {
  const page = await openPage(browser, `${origin}/?seed=5`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  const ready = await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 })
    .then(() => true, () => false);
  check('the page opens offline after one visit', ready);
  if (ready) {
    await page.click('[data-control="KazuSet.Command1"]');
    await page.click('[data-control="Tavimo.Command12"]');
    const sheet = await page.$eval('[data-control="Tavimo.Text1"]', (e) => e.value);
    check('the page works offline', sheet.includes('（１）'), sheet);
  }
  await page.close();
}

async function main() {
  const { server, origin } = await serveFolder(webFolder);
  const { browser, close } = await launchBrowser(puppeteer);
  try {
    await clicksAndKeys(browser, origin);
    await scriptsThroughThePage(browser, origin);
    await onlyItsOwnFiles(browser, origin);
    await namesFromAFile(browser, origin);
    await classSetToPdf(browser, origin);
    await drillGridsToPdf(browser, origin);
    await pdfOutcomesAreTold(browser, origin);
    await workedKeyAgainstTheDriver(browser, origin);
    await transferredDocumentsAgainstTheDriver(browser, origin);
    await tapsAreClicks(browser, origin);
    await previewAndPrint(browser, origin);
    await worksOffline(browser, origin);
  } finally {
    await close();
    server.close();
  }
  if (failures.length > 0) {
    console.log(failures.join('\n'));
    process.exit(1);
  }
  console.log('the page plays the program as the driver does');
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
