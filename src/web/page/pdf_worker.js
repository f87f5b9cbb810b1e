// Writes an output's PDF away from the page's thread, so that a long class set leaves the page
// responsive: the PDF writer (pdf_pages.js), pdf-lib and fontkit load here when the first PDF is
// asked for, and each face when a PDF first uses it. A message {pagesList, title} is answered
// with {bytes} or {error}.
importScripts('pdf-lib.min.js', 'fontkit.umd.min.js');

// The desktop draws its fixed-pitch face in IPAGothic and its proportional one (the normal sheets')
// in IPAPGothic; each PDF embeds the one its pages use.
const FACE_FILES = { 'ＭＳ ゴシック': 'ipag.ttf', 'ＭＳ Ｐゴシック': 'ipagp.ttf' };

let writer = null;
const faces = new Map();  // file name → its bytes, once fetched

async function fetchFace(file) {
  const answer = await fetch(file);
  if (!answer.ok) throw new Error(`${file} を読み込めません`);
  return new Uint8Array(await answer.arrayBuffer());
}

// Only the faces the pages draw in are fetched (each is megabytes), each once.
async function facesFor(pagesList) {
  const used = new Set();
  for (const set of pagesList) {
    for (const page of set.pages) {
      for (const text of page.texts) used.add(text.face);
    }
  }
  const bytes = {};
  for (const name of used) {
    const file = FACE_FILES[name];
    if (file === undefined) continue;  // the writer names a face it has no file for
    if (!faces.has(file)) faces.set(file, await fetchFace(file));
    bytes[name] = faces.get(file);
  }
  return bytes;
}

function loadWriter() {
  writer = writer || import('./pdf_pages.js').catch(() => {
    writer = null;
    throw new Error('このページにはPDFを作る部分がありません');
  });
  return writer;
}

self.onmessage = async (event) => {
  const { pagesList, title } = event.data;
  try {
    const pdfPages = await loadWriter();
    const faceBytes = await facesFor(pagesList);
    const bytes = await pdfPages.pdfFromPages(pagesList, faceBytes,
      { PDFLib: self.PDFLib, fontkit: self.fontkit }, { title });
    self.postMessage({ bytes }, [bytes.buffer]);
  } catch (error) {
    self.postMessage({ error: String(error.message || error) });
  }
};
