// What the program printed, saved, previewed or transferred, handed to the browser once the action
// is over: the pages shown inside the page, the browser's print dialog on them, a PDF or a
// transferred sheet's document downloaded, whose outcome the session is told. Nothing leaves the
// device.
import { drawPage } from './page_drawing.js';

// Pages are fetched and drawn this many at a time, so that a long class set keeps the page
// responsive and can be stopped.
const PAGES_AT_A_TIME = 10;

function download(bytes, name, type) {
  const address = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = address;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 60000);
}

function nextFrame() {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

// After the browser has drawn what the page says now.
function nextPaint() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

export class OutputsView {
  // redraw: draws the windows again, once a window has said how an output went.
  constructor(tavimo, session, tell, redraw) {
    this.tavimo = tavimo;
    this.session = session;
    this.tell = tell;
    this.redraw = redraw;
    this.seen = 0;
    this.queue = Promise.resolve();
    this.progress = document.getElementById('progress');
    this.preview = document.getElementById('preview');
    this.printArea = document.getElementById('print-pages');
    document.getElementById('preview-close').addEventListener('click', () => this.closePreview());
    document.getElementById('preview-print').addEventListener('click', () => window.print());
    document.getElementById('progress-stop').addEventListener('click', () => {
      this.stopped = true;
      if (this.stopWork) this.stopWork();
    });
  }

  // Esc closes the preview; the windows behind it take no keys while it is open.
  key(event) {
    if (this.preview.hidden) return false;
    if (event.key === 'Escape') this.closePreview();
    return event.key === 'Escape' || event.key === 'Enter';
  }

  // Hands each output made since the last call to the browser, one after the other. Counting a
  // long class set's pages takes a moment: the page says so first.
  takeNew() {
    const count = this.session.outputCount();
    if (count === this.seen) return;
    const from = this.seen;
    this.seen = count;
    this.tell('ページを用意しています…');
    this.queue = this.queue.then(nextPaint).then(async () => {
      const outputs = JSON.parse(this.session.outputs());
      this.tell('');
      for (let index = from; index < count; index += 1) {
        await this.hand(index, outputs[index]).catch((error) => {
          this.tell(`出力できませんでした（${error.message || error}）。`);
        });
      }
    });
  }

  async hand(index, output) {
    switch (output.kind) {
      case 'preview': {
        const pages = await this.pagesOf(index, output);
        if (pages) this.showPreview(pages);
        break;
      }
      case 'print': {
        const pages = await this.pagesOf(index, output);
        if (pages) this.print(pages);
        break;
      }
      case 'pdf':
        this.session.endOutput(index, ...(await this.savePdf(index, output)));
        this.redraw();
        break;
      case 'document':
        this.session.endOutput(index, ...(await this.saveDocument(index)));
        this.redraw();
        break;
      default:
        break;
    }
  }

  // Writes and downloads the PDF of an output; how it went, for the window that asked for it to
  // say: ['written', ''], ['stopped', ''] or ['failed', why].
  async savePdf(index, output) {
    try {
      const pages = await this.pagesOf(index, output, false);
      if (!pages) return ['stopped', ''];
      const { pdfBytes, stopPdf } = await import('./output_pdf.js');
      // Writing a long set's PDF takes a while: it can be stopped, and leaves no file then.
      this.showProgress(null, output.pages, 'PDFを作っています…', stopPdf);
      const bytes = await pdfBytes(pages.runs, output.title).finally(() => {
        this.progress.hidden = true;
      });
      if (bytes === null) return ['stopped', ''];
      download(bytes, this.tavimo.fileNameFor(output.title, '.pdf'), 'application/pdf');
      return ['written', ''];
    } catch (error) {
      return ['failed', String(error.message || error)];
    }
  }

  // Packs a transferred sheet's document and downloads it, for the teacher's word processor; how
  // it went, as savePdf says it.
  async saveDocument(index) {
    try {
      const document = JSON.parse(this.session.document(index));
      const { documentPackage } = await import('./document_package.js');
      download(documentPackage(document), document.name, 'application/vnd.oasis.opendocument.text');
      return ['written', ''];
    } catch (error) {
      return ['failed', String(error.message || error)];
    }
  }

  // The output's pages on its own paper, fetched a few at a time with the progress shown; null
  // when the user stopped (which the page says unless told is false).
  async pagesOf(index, output, told = true) {
    const runs = [];
    this.stopped = false;
    const long = output.pages > PAGES_AT_A_TIME;
    if (long) this.showProgress(0, output.pages);
    for (let first = 0; first < output.pages; first += PAGES_AT_A_TIME) {
      runs.push(JSON.parse(this.session.pages(index, '', first, PAGES_AT_A_TIME)));
      if (long) {
        this.showProgress(Math.min(first + PAGES_AT_A_TIME, output.pages), output.pages);
        await nextFrame();
        if (this.stopped) break;
      }
    }
    this.progress.hidden = true;
    if (this.stopped) {
      if (told) this.tell('中止しました。');
      return null;
    }
    if (runs.length === 0) runs.push(JSON.parse(this.session.pages(index, '', 0, 0)));
    return { runs, title: output.title };
  }

  // done null: a progress of unknown length. stop: what 中止 does beside ending the fetching.
  showProgress(done, total, label = 'ページを用意しています…', stop = null) {
    this.progress.hidden = false;
    this.progress.querySelector('.label').textContent = label;
    const bar = this.progress.querySelector('progress');
    if (done === null) {
      bar.removeAttribute('value');
      this.progress.querySelector('.count').textContent = `${total} ページ`;
    } else {
      bar.max = total;
      bar.value = done;
      this.progress.querySelector('.count').textContent = `${done} / ${total} ページ`;
    }
    this.stopWork = stop;
  }

  drawInto(container, pages) {
    container.replaceChildren();
    for (const run of pages.runs) {
      for (const page of run.pages) {
        const sheet = document.createElement('div');
        sheet.className = 'page';
        sheet.append(drawPage(document, run.paper, run.faces, page));
        container.append(sheet);
      }
    }
    const paper = pages.runs[0].paper;
    // The browser's print dialog takes the paper from the pages.
    document.getElementById('page-size').textContent =
      `@page { size: ${paper.width}pt ${paper.height}pt; margin: 0; }`;
  }

  showPreview(pages) {
    this.drawInto(this.preview.querySelector('.pages'), pages);
    this.preview.querySelector('.preview-title').textContent = pages.title || '印刷プレビュー';
    this.preview.hidden = false;
    document.body.classList.add('previewing');
  }

  closePreview() {
    this.preview.hidden = true;
    this.preview.querySelector('.pages').replaceChildren();
    document.body.classList.remove('previewing');
  }

  print(pages) {
    this.drawInto(this.printArea, pages);
    document.body.classList.add('printing');
    window.print();
    document.body.classList.remove('printing');
    this.printArea.replaceChildren();
  }
}
