// The PDF of an output, made from the same pages as the preview, in a worker of its own
// (pdf_worker.js), which loads the PDF writer, its libraries and the Japanese face only when a PDF
// is first asked for. One PDF at a time: the page hands its outputs over one after the other.
let worker = null;

let stopped = null;

// pagesList: the page model's JSON of each run of pages; the PDF's bytes, or null when stopped.
export function pdfBytes(pagesList, title) {
  worker = worker || new Worker('pdf_worker.js');
  return new Promise((resolve, reject) => {
    stopped = () => resolve(null);
    worker.onmessage = (event) => {
      stopped = null;
      if (event.data.error) reject(new Error(event.data.error));
      else resolve(event.data.bytes);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker = null;
      reject(new Error('PDFを作る部分を読み込めません'));
    };
    worker.postMessage({ pagesList, title });
  });
}

// Stops the PDF being written: its worker ends, and the next PDF starts a new one.
export function stopPdf() {
  if (worker === null || stopped === null) return;
  worker.terminate();
  worker = null;
  stopped();
  stopped = null;
}
