// Writes an output's PDF away from the page's thread, so that a long class set leaves the page
// responsive: the PDF writer (pdf_pages.js), pdf-lib, fontkit and the faces load here, once, when
// the first PDF is asked for. A message {pagesList, title} is answered with {bytes} or {error}.
importScripts('pdf-lib.min.js', 'fontkit.umd.min.js');

// The desktop draws its fixed-pitch face in IPAGothic and its proportional one (the normal sheets')
// in IPAPGothic; each PDF embeds the one its pages use.
const FACE_FILES = { 'ＭＳ ゴシック': 'ipag.ttf', 'ＭＳ Ｐゴシック': 'ipagp.ttf' };

let loaded = null;

async function fetchFace(file) {
  const answer = await fetch(file);
  if (!answer.ok) throw new Error(`${file} を読み込めません`);
  return new Uint8Array(await answer.arrayBuffer());
}

function load() {
  loaded = loaded || Promise.all([
    import('./pdf_pages.js').catch(() => {
      throw new Error('このページにはPDFを作る部分がありません');
    }),
    Promise.all(Object.values(FACE_FILES).map(fetchFace)),
  ]);
  return loaded;
}

self.onmessage = async (event) => {
  const { pagesList, title } = event.data;
  try {
    const [writer, faces] = await load();
    const faceBytes = Object.fromEntries(Object.keys(FACE_FILES).map((name, i) => [name, faces[i]]));
    const bytes = await writer.pdfFromPages(pagesList, faceBytes,
      { PDFLib: self.PDFLib, fontkit: self.fontkit }, { title });
    self.postMessage({ bytes }, [bytes.buffer]);
  } catch (error) {
    loaded = null;
    self.postMessage({ error: String(error.message || error) });
  }
};
