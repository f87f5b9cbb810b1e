// The module a web page loads, under node: a session played line by line through it gives the
// same outputs, pages and forms as the native tavimo-pages for the same script; a file offered
// before 「ファイルから読む…」 fills the list of names, and a file too large is refused with the
// desktop's message.
//   node module_test.js build-wasm/src/web/tavimo-web.js NATIVE_TAVIMO_PAGES SCRIPT
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [modulePath, nativePages, scriptPath] = process.argv.slice(2);
if (!fs.existsSync(modulePath)) {
  console.log(`skipped: no WebAssembly build at ${modulePath} (./scripts/web --build-only makes it)`);
  process.exit(77);
}

const failures = [];
let checks = 0;
function check(label, ok, detail = '') {
  checks += 1;
  if (!ok) failures.push(`${label}${detail ? `: ${detail}` : ''}`);
}

function seedOf(script) {
  const line = script.split('\n').find((l) => l.startsWith('#! seed '));
  return line ? line.slice('#! seed '.length).trim() : '1';
}

function played(tavimo, seed, lines) {
  const session = new tavimo.Session(seed);
  for (const [number, line] of lines.entries()) {
    const refused = session.play(line);
    if (refused !== '') throw new Error(`line ${number + 1}: ${refused}`);
    if (session.ended()) break;
  }
  return session;
}

// What tavimo-pages writes: the outputs, each output's pages, the forms.
function pagesLines(session) {
  const lines = [session.outputs()];
  JSON.parse(lines[0]).forEach((output, index) => lines.push(session.pages(index, '', 0, -1)));
  lines.push(session.forms());
  return lines.join('\n') + '\n';
}

async function main() {
  const TavimoModule = require(path.resolve(modulePath));
  const wasmBinary = fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'));
  const tavimo = await TavimoModule({ wasmBinary });

  const script = fs.readFileSync(scriptPath, 'utf8');
  const seed = seedOf(script);
  const session = played(tavimo, seed, script.split('\n'));
  const native = execFileSync(nativePages, ['--seed', seed, scriptPath]).toString('utf8');
  const mine = pagesLines(session);
  check('the module gives what the native session gives', mine === native,
        `${mine.length} and ${native.length} characters`);
  const outputs = JSON.parse(session.outputs());
  check('a page range is a slice of the pages',
        JSON.parse(session.pages(0, '', 1, 1)).pages.length === Math.min(1, outputs[0].pages - 1));
  check('a page laid out on other paper has that paper',
        JSON.parse(session.pages(0, 'a4', 0, 1)).paper.width === 595);
  check('an output that is not there has no pages', session.pages(99, '', 0, -1) === '{}');
  session.delete();

  // The names of a class read through the page's file chooser.
  const dialog = played(tavimo, '9',
      ['click KazuSet.Command1', 'click Tavimo.ItemSet', 'click MatomeSet.Option2']);
  dialog.offerFile('組.csv', new TextEncoder().encode('名前,番号\n青木　さくら,1\n井上　大翔,2\n'));
  check('the offered file is read', dialog.play('click MatomeSet.Command2') === '');
  const forms = JSON.parse(dialog.forms());
  const names = forms.windows.find((w) => w.name === 'MatomeSet')
      .controls.find((c) => c.name === 'Text3');
  check('the names fill the list', names.text === '青木　さくら\r\n井上　大翔', JSON.stringify(names.text));
  dialog.play('type MatomeSet.Text3 ');
  dialog.play('click MatomeSet.Command2');
  const cancelled = JSON.parse(dialog.dump()).windows.find((w) => w.name === 'MatomeSet');
  check('without an offered file the chooser is cancelled', cancelled.controls.Text3.text === '');
  dialog.offerFile('big.txt', new Uint8Array(2 * 1024 * 1024).fill(0x41));
  dialog.play('click MatomeSet.Command2');
  const refused = JSON.parse(dialog.dump()).windows.find((w) => w.name === 'MatomeSet');
  check('a file too large is refused in the status line',
        refused.controls.StatusBar1.text.includes('大きすぎます'), refused.controls.StatusBar1.text);
  check('a refused line says why', dialog.play('click Nowhere.Command1') !== '');
  dialog.play('dump');
  check('a dump line leaves its dump', JSON.parse(dialog.takeDumps()).windows.length > 0);
  dialog.delete();

  for (const failure of failures) console.log(failure);
  console.log(`${checks - failures.length} passed, ${failures.length} failed`);
  process.exit(failures.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(error.stack || String(error));
  process.exit(1);
});
