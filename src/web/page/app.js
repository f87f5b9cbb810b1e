// The program in a web page: one session of the same application as the desktop's (the module
// tavimo-web), whose windows the page draws and to which it routes the user's actions as the
// driver's script lines. What the program prints, saves or shows, the page hands to the browser.
import { FormsView } from './forms_view.js';
import { OutputsView } from './outputs_view.js';

const notice = document.getElementById('notice');

function tell(message) {
  notice.textContent = message;
  notice.hidden = message === '';
}

// For tests only: ?seed=N draws the sheets of the driver's run with --seed N.
function seedFromAddress() {
  const seed = new URLSearchParams(location.search).get('seed');
  return seed !== null && /^[0-9]+$/.test(seed) ? seed : '';
}

class Page {
  constructor(tavimo) {
    this.tavimo = tavimo;
    this.session = new tavimo.Session(seedFromAddress());
    // What the user did, as the driver's lines: what a bug report or a test replays.
    this.lines = [];
    this.view = new FormsView(document.getElementById('desk'), tavimo, {
      click: (window, control) => this.play(`click ${window}.${control}`),
      type: (window, control, text) => this.type(window, control, text),
      blur: (window, control) => this.play(`blur ${window}.${control}`),
      close: (window) => this.play(`close ${window}`),
    });
    this.outputs = new OutputsView(tavimo, this.session, tell, () => this.refresh());
    document.addEventListener('keydown', (event) => {
      if (this.outputs.key(event) || this.view.key(event)) event.preventDefault();
    });
    window.addEventListener('resize', () => this.view.arrange());
    this.refresh();
  }

  play(line) {
    if (this.session.ended()) return;
    this.lines.push(line);
    this.after(this.session.play(line));
    const asked = this.session.takeFileAsked();
    if (asked !== '') this.chooseFile(JSON.parse(asked), line);
  }

  // The action asked for a file: the browser's chooser opens, and the action is played again
  // with the file it read (as much of it as tells whether it is too large).
  chooseFile(choice, line) {
    const chooser = document.getElementById('file-chooser');
    chooser.accept = choice.suffixes.map((suffix) => `.${suffix}`).join(',');
    chooser.value = '';
    chooser.onchange = async () => {
      const file = chooser.files[0];
      if (!file) return;
      const bytes = new Uint8Array(await file.slice(0, choice.maxBytes + 1).arrayBuffer());
      this.session.offerFile(file.name, bytes);
      this.play(line);
    };
    chooser.click();
  }

  // A line of a script holds no line break; a many-line box's text goes to the session whole.
  type(window, control, text) {
    if (this.session.ended()) return;
    if (/[\r\n]/.test(text)) {
      this.lines.push({ type: `${window}.${control}`, text });
      this.after(this.session.type(window, control, text));
    } else {
      this.play(`type ${window}.${control} ${text}`);
    }
  }

  after(refused) {
    tell(refused);
    this.refresh();
  }

  refresh() {
    if (this.session.ended()) {
      document.getElementById('desk').hidden = true;
      tell('終了しました。もう一度使うときは、ページを読み込み直してください。');
      return;
    }
    this.view.render(JSON.parse(this.session.forms()));
    this.outputs.takeNew();
  }
}

async function start() {
  tell('読み込んでいます…');
  try {
    const tavimo = await globalThis.TavimoModule();
    window.tavimoPage = new Page(tavimo);
    tell('');
    document.body.dataset.ready = 'true';
  } catch (error) {
    tell(`プログラムを読み込めませんでした: ${error.message || error}`);
  }
}

// Once the page works, the service worker keeps its files for the next visit, offline too.
start().then(() => {
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
  }
});
