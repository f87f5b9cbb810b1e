// Writes an output's PDF away from the page's thread, so that a long class set leaves the page
// responsive: the PDF writer (pdf_pages.js), pdf-lib, fontkit and the face load here, once, when
// the first PDF is asked for. A message {pagesList, title} is answered with {bytes} or {error}.
importScripts('pdf-lib.min.js', 'fontkit.umd.min.js');

let loaded = null;

function load() {
  loaded = loaded || Promise.all([
    import('./pdf_pages.js').catch(() => {
      throw new Error('このページにはPDFを作る部分がありません');
    }),
    fetch('ipag.ttf').then((answer) => {
      if (!answer.ok) throw new Error('ipag.ttf を読み込めません');
      return answer.arrayBuffer();
    }),
  ]);
  return loaded;
}

self.onmessage = async (event) => {
  const { pagesList, title } = event.data;
  try {
    const [writer, face] = await load();
    const bytes = await writer.pdfFromPages(pagesList, new Uint8Array(face),
      { PDFLib: self.PDFLib, fontkit: self.fontkit }, { title });
    self.postMessage({ bytes }, [bytes.buffer]);
  } catch (error) {
    loaded = null;
    self.postMessage({ error: String(error.message || error) });
  }
};
