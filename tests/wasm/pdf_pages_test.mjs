// The browser edition's PDF writer (src/web/page/pdf_pages.js) under node, on the pages the web
// session gives (tavimo-pages): its PDF reads back as the desktop's PDF of the same session does
// (the driver's, drawn through Qt), with the desktop's faces each embedded once as a subset, the
// same pages on the same paper, and the same bytes each time.
//   node pdf_pages_test.mjs REPOSITORY TAVIMO_PAGES TAVIMO_CLI IPA_GOTHIC_FOLDER
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

const [repository, pagesProgram, cliProgram, faceFolder] = process.argv.slice(2);

// The writer's libraries come from the repository's lock file (npm ci at its root), as the page
// ships them: without them the writer cannot be tried, which is a fault, not a reason to skip.
const requireFromRoot = createRequire(path.join(repository, 'package.json'));
let PDFLib;
let fontkit;
try {
  PDFLib = requireFromRoot('pdf-lib');
  fontkit = requireFromRoot('@pdf-lib/fontkit');
} catch (error) {
  console.error(`no pdf-lib or @pdf-lib/fontkit under ${repository}/node_modules: run ` +
                `'npm ci' at the repository's root (${error.code ?? error.message})`);
  process.exit(1);
}
// The faces the desktop draws the designed faces in (Debian's fonts-ipafont-gothic).
const faceFiles = { 'ＭＳ ゴシック': 'ipag.ttf', 'ＭＳ Ｐゴシック': 'ipagp.ttf' };
for (const file of Object.values(faceFiles)) {
  if (!fs.existsSync(path.join(faceFolder, file))) {
    console.error(`no ${file} in ${faceFolder}: install fonts-ipafont-gothic (scripts/setup-debian)`);
    process.exit(1);
  }
}
const { pdfFromPages } = await import(path.join(repository, 'src/web/page/pdf_pages.js'));
const face = Object.fromEntries(Object.entries(faceFiles)
  .map(([name, file]) => [name, fs.readFileSync(path.join(faceFolder, file))]));
const libraries = { PDFLib, fontkit };

const failures = [];
function check(label, ok, detail = '') {
  if (!ok) failures.push(`${label}${detail ? `:\n${detail}` : ''}`);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-pdf-pages-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

function run(program, args, env = {}) {
  return execFileSync(program, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', ...env },
    maxBuffer: 1 << 30,
  }).toString('utf8');
}

// What the web session makes of a script: its outputs, and the pages of each that has pages.
function sessionOutputs(script, seed) {
  const [outputs, ...rest] = run(pagesProgram, ['--seed', String(seed), script]).trimEnd().split('\n');
  // A line for every output ({} for a transferred document); the last line is the forms.
  const pages = rest.slice(0, -1).map((line) => JSON.parse(line));
  return JSON.parse(outputs).map((output, index) => ({ ...output, pages: pages[index] }));
}

// The desktop's PDFs of the same session: the driver draws every print job and saved PDF through
// Qt into its print folder, in order.
function nativePdfs(script, seed, name) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder);
  run(cliProgram, ['run', '--seed', String(seed), '--print-to', folder, script]);
  return fs.readdirSync(folder).filter((file) => /^print-\d+\.pdf$/.test(file)).sort()
    .map((file) => path.join(folder, file));
}

function pdfText(file, ...how) {
  return run('pdftotext', ['-enc', 'UTF-8', ...how, file, '-']);
}

// Every word with its box, page by page, in the order of the page.
function placedWords(file) {
  return pdfText(file, '-bbox').split('<page ').slice(1).map((page) => [...page.matchAll(
    /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
    .map((m) => ({ box: m.slice(1, 5).map(Number), text: m[5] }))
    .sort((a, b) => Math.round(a.box[1]) - Math.round(b.box[1]) || a.box[0] - b.box[0]));
}

// The first word that is not where the desktop has it (to a hundredth of a point), if any.
function misplacedWord(mine, desktop) {
  if (mine.length !== desktop.length) return `${mine.length} pages and ${desktop.length}`;
  for (const [page, words] of mine.entries()) {
    const theirs = desktop[page];
    for (let i = 0; i < Math.max(words.length, theirs.length); ++i) {
      const [a, b] = [words[i], theirs[i]];
      if (!a || !b || a.text !== b.text || a.box.some((v, k) => Math.abs(v - b.box[k]) > 0.01)) {
        return `page ${page + 1}: ${JSON.stringify(a)} and ${JSON.stringify(b)}`;
      }
    }
  }
  return null;
}

function info(file) {
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(run('pdfinfo', [file]))[1]);
  const listed = run('pdfinfo', ['-f', '1', '-l', String(pages), file]);
  return {
    pages,
    title: /^Title:\s+(.*)$/m.exec(listed)?.[1] ?? '',
    sizes: [...listed.matchAll(/^Page\s+\d+ size:\s+(.*)$/gm)].map((m) => m[1]),
  };
}

function fonts(file) {
  return run('pdffonts', [file]).trimEnd().split('\n').slice(2)
    .map((line) => line.split(/\s+/))
    .map((fields) => ({ name: fields[0], embedded: fields.at(-5), subset: fields.at(-4),
                        unicode: fields.at(-3) }));
}

async function written(name, pageSets, title) {
  const file = path.join(work, `${name}.pdf`);
  const bytes = await pdfFromPages(pageSets, face, libraries, { title });
  fs.writeFileSync(file, bytes);
  return { file, bytes };
}

// The writer's PDF of one output against the desktop's PDF of it.
async function compare(label, output, nativeFile) {
  const { file, bytes } = await written(label.replace(/\W+/g, '_'), [output.pages], output.title);
  const mine = info(file);
  const native = info(nativeFile);
  const firstDifference = (a, b) => {
    const at = [...a].findIndex((c, i) => c !== b[i]);
    return `first difference at ${at}:\nmine: ${a.slice(at, at + 200)}\ndesktop's: ${b.slice(at, at + 200)}`;
  };
  const misplaced = misplacedWord(placedWords(file), placedWords(nativeFile));
  check(`${label}: every word where the desktop's is`, misplaced === null, misplaced);
  const drawn = [pdfText(file, '-raw'), pdfText(nativeFile, '-raw')];
  check(`${label}: the text in the desktop's drawing order`, drawn[0] === drawn[1],
        firstDifference(...drawn));
  const read = [pdfText(file), pdfText(nativeFile)];
  check(`${label}: the text reads as the desktop's`, read[0] === read[1], firstDifference(...read));
  check(`${label}: as many pages`, mine.pages === native.pages, `${mine.pages} and ${native.pages}`);
  check(`${label}: the same paper`, JSON.stringify(mine.sizes) === JSON.stringify(native.sizes),
        `${mine.sizes[0]} and ${native.sizes[0]}`);
  check(`${label}: the same title`, mine.title === native.title, `${mine.title} and ${native.title}`);
  // The tags differ (each writer draws its own), the faces do not.
  const embedded = fonts(file);
  const faceNames = (list) => list.map((font) => font.name.replace(/^[A-Z]{6}\+/, '')).sort();
  check(`${label}: the desktop's faces, each once`,
        JSON.stringify(faceNames(embedded)) === JSON.stringify(faceNames(fonts(nativeFile))),
        `${JSON.stringify(embedded)} and ${JSON.stringify(fonts(nativeFile))}`);
  check(`${label}: every face a subset with its Unicode map`,
        embedded.every((font) => /^[A-Z]{6}\+/.test(font.name) && font.embedded === 'yes' &&
          font.subset === 'yes' && font.unicode === 'yes'),
        JSON.stringify(embedded));
  const again = await pdfFromPages([output.pages], face, libraries, { title: output.title });
  check(`${label}: the same bytes again`, Buffer.compare(Buffer.from(bytes), Buffer.from(again)) === 0);
}

// Sessions of the web page and the desktop's PDFs of the same outputs.
const scripts = path.join(repository, 'tests/wasm/pages');
const sessions = [
  { label: 'a normal sheet, problems and answers', script: 'normal_sheet_outputs.tavimo', seed: 7 },
  { label: 'a class set of five sheets', script: 'class_set_five_sheets.tavimo', seed: 11 },
  { label: 'class sets of a named B5 sheet and of worked columns', script: 'class_set_by_names.tavimo',
    seed: 9 },
  { label: "a column sheet's worked key", script: 'column_key_outputs.tavimo', seed: 7 },
];
for (const [index, session] of sessions.entries()) {
  const script = path.join(scripts, session.script);
  const outputs = sessionOutputs(script, session.seed).filter((o) => o.kind === 'print' || o.kind === 'pdf');
  const natives = nativePdfs(script, session.seed, `native-${index}`);
  check(`${session.label}: the driver printed every output`, natives.length === outputs.length,
        `${natives.length} PDFs for ${outputs.length} outputs`);
  for (const [n, output] of outputs.entries()) {
    if (n < natives.length) {
      await compare(`${session.label}, output ${n + 1}`, output, natives[n]);
    }
  }
}

// Small page sets for what the sessions do not show.
const faces = { 'ＭＳ ゴシック': { baseline: 0.88 }, 'ＭＳ Ｐゴシック': { baseline: 0.88 } };
const text = (words, extra = {}) => ({
  left: 72, top: 72, text: words, face: 'ＭＳ ゴシック', points: 12, ink: '#000000', bold: false,
  ...extra,
});
const a4 = { width: 595, height: 842 };
const b5 = { width: 516, height: 729 };
const cases = [
  { label: 'a bold text reads once, though drawn twice',
    sets: [{ paper: a4, faces, pages: [{ texts: [text('「太字」＝１２', { bold: true })], lines: [] }] }],
    text: '「太字」＝１２', sizes: ['595 x 842 pts (A4)'], fonts: ['IPAGothic'] },
  { label: 'one face file for every face embeds that face alone',
    face: face['ＭＳ ゴシック'],
    sets: [{ paper: a4, faces, pages: [{ texts: [text('１＋２'), text('＝３', { top: 100, face: 'ＭＳ Ｐゴシック' })],
                                        lines: [] }] }],
    text: '１＋２\n＝３', sizes: ['595 x 842 pts (A4)'], fonts: ['IPAGothic'] },
  { label: 'each face file is embedded once, in the order of use',
    sets: [{ paper: a4, faces, pages: [{ texts: [text('１＋２'), text('＝３', { top: 100, face: 'ＭＳ Ｐゴシック' })],
                                        lines: [] }] },
           { paper: a4, faces, pages: [{ texts: [text('４'), text('５', { top: 100, face: 'ＭＳ Ｐゴシック' })],
                                        lines: [] }] }],
    text: '１＋２\n＝３\f４\n５', sizes: ['595 x 842 pts (A4)', '595 x 842 pts (A4)'],
    fonts: ['IPAGothic', 'IPAPGothic'] },
  { label: 'page sets follow each other, each on its paper; one without pages gives an empty page',
    sets: [{ paper: a4, faces, pages: [{ texts: [text('１')], lines: [] }] },
           { paper: b5, faces, pages: [] },
           { paper: b5, faces, pages: [{ texts: [text('３')], lines: [] }] }],
    text: '１\f\f３', sizes: ['595 x 842 pts (A4)', '516 x 729 pts', '516 x 729 pts'],
    fonts: ['IPAGothic'] },
];
for (const item of cases) {
  const file = path.join(work, `${item.label.replace(/\W+/g, '_')}.pdf`);
  fs.writeFileSync(file, await pdfFromPages(item.sets, item.face ?? face, libraries));
  // Pages apart by form feeds, without the blank lines before them.
  const read = pdfText(file).replace(/\n+\f/g, '\f').replace(/\f$/, '');
  check(`${item.label}: text`, read === item.text, JSON.stringify(read));
  check(`${item.label}: paper`, JSON.stringify(info(file).sizes) === JSON.stringify(item.sizes),
        JSON.stringify(info(file).sizes));
  check(`${item.label}: fonts`,
        JSON.stringify(fonts(file).map((font) => font.name.replace(/^[A-Z]{6}\+/, ''))) ===
          JSON.stringify(item.fonts),
        JSON.stringify(fonts(file)));
}
const refusals = [
  { label: 'no page set', sets: [] },
  { label: 'a face without a face file',
    sets: [{ paper: a4, faces: { Other: { baseline: 0.88 } },
             pages: [{ texts: [text('１', { face: 'Other' })], lines: [] }] }] },
  { label: 'a face the page set does not name',
    sets: [{ paper: a4, faces, pages: [{ texts: [text('１', { face: 'Other' })], lines: [] }] }] },
];
for (const item of refusals) {
  const refused = await pdfFromPages(item.sets, face, libraries).then(() => null, (error) => error);
  check(`refused: ${item.label}`, refused instanceof Error);
}

if (failures.length > 0) {
  console.error(failures.join('\n\n'));
  process.exit(1);
}
console.log('the PDF writer draws what the desktop draws');
