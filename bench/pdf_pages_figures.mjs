// Figures of the browser edition's PDF writer under node: the time to write a class set of 40 and
// of 1,000 sheets (each with its answer page) from the pages the web session gives, and the PDF's
// size, beside the native `tavimo-cli make` of as many sheets (Qt's PDF, drawn offscreen).
//   node bench/pdf_pages_figures.mjs [BUILD]   (BUILD: the native build, build/ by default)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const build = path.resolve(process.argv[2] ?? path.join(repository, 'build'));
const requireFromRoot = createRequire(path.join(repository, 'package.json'));
const PDFLib = requireFromRoot('pdf-lib');
const fontkit = requireFromRoot('@pdf-lib/fontkit');
const { pdfFromPages } = await import(path.join(repository, 'src/web/page/pdf_pages.js'));
const face = fs.readFileSync('/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-pdf-figures-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

function seconds(since) {
  return Number(process.hrtime.bigint() - since) / 1e9;
}

function megabytes(bytes) {
  return (bytes / 1e6).toFixed(2);
}

// The class set of the dialog (two-digit additions with carrying, problems used again where the
// set needs more than there are), as the web page gets its pages.
function pagesOfSet(sheets) {
  const script = path.join(work, `set-${sheets}.tavimo`);
  fs.writeFileSync(script, ['click KazuSet.Option13', 'click KazuSet.Option20', 'click KazuSet.Command1',
                            'click Tavimo.ItemSet', 'click MatomeSet.Check4',
                            `type MatomeSet.Text2 ${sheets}`, 'click MatomeSet.Command5', ''].join('\n'));
  const lines = execFileSync(path.join(build, 'src/web/tavimo-pages'), ['--seed', '1', script],
                             { maxBuffer: 2 ** 31 }).toString('utf8').split('\n');
  return { outputs: JSON.parse(lines[0]), pages: JSON.parse(lines[1]) };
}

function nativeMake(sheets) {
  const file = path.join(work, `make-${sheets}.pdf`);
  const since = process.hrtime.bigint();
  execFileSync(path.join(build, 'src/cli/tavimo-cli'),
               ['make', '--digits', '2-2', '--carry', 'some', '--allow-repeats', '--sheets',
                String(sheets), '--seed', '1', '-o', file],
               { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return { seconds: seconds(since), bytes: fs.statSync(file).size };
}

console.log('sheets  pages  first (s)  writer (s)  writer (MB)  tavimo-cli make (s)  make (MB)');
for (const sheets of [40, 1000]) {
  const { outputs, pages } = pagesOfSet(sheets);
  // The first PDF of all costs the face's parsing; the figure is the best of a few runs.
  let first = null;
  let best = Infinity;
  let bytes = null;
  for (let run = 0; run < (sheets > 100 ? 2 : 5); ++run) {
    const since = process.hrtime.bigint();
    bytes = await pdfFromPages([pages], face, { PDFLib, fontkit }, { title: outputs[0].title });
    first ??= seconds(since);
    best = Math.min(best, seconds(since));
  }
  const native = nativeMake(sheets);
  console.log(`${String(sheets).padStart(6)}  ${String(pages.pages.length).padStart(5)}  ` +
              `${first.toFixed(2).padStart(9)}  ${best.toFixed(2).padStart(10)}  ${megabytes(bytes.length).padStart(11)}  ` +
              `${native.seconds.toFixed(2).padStart(19)}  ${megabytes(native.bytes).padStart(9)}`);
}
