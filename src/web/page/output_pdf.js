// The PDF of an output, made in the page from the same pages as the preview: the PDF writer, its
// libraries and the Japanese face are fetched only when a PDF is first asked for.
let libraries = null;

function loadScript(source) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = source;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${source} を読み込めません`));
    document.head.append(script);
  });
}

async function loadLibraries() {
  if (libraries) return libraries;
  const [writer, face] = await Promise.all([
    import('./pdf_pages.js').catch(() => {
      throw new Error('このページにはPDFを作る部分がありません');
    }),
    fetch('ipag.ttf').then((answer) => {
      if (!answer.ok) throw new Error('ipag.ttf を読み込めません');
      return answer.arrayBuffer();
    }),
    loadScript('pdf-lib.min.js'),
    loadScript('fontkit.umd.min.js'),
  ]);
  libraries = { writer, face: new Uint8Array(face),
    libs: { PDFLib: globalThis.PDFLib, fontkit: globalThis.fontkit } };
  return libraries;
}

// pagesList: the page model's JSON of each run of pages; the PDF's bytes.
export async function pdfBytes(pagesList, title) {
  const { writer, face, libs } = await loadLibraries();
  return writer.pdfFromPages(pagesList, face, libs, { title });
}
