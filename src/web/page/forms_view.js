// Draws the program's windows from the forms' JSON (web/forms_json.h) and hands the user's clicks,
// typing, leaving a box and closing a window to the page as the driver's actions. What a control
// does and what it shows next is the program's: this file only draws and routes.

const TWIPS_PER_PIXEL = 15;
// The height of a one-line status line as the forms design it.
const STATUS_LINE_TWIPS = 330;
const TITLE_HEIGHT = 30;
const MENU_HEIGHT = 28;
// A menu bar wider than the page is set in a smaller face, down to this size, so that every menu
// stays in sight, as the desktop's does.
const MENU_POINTS = 9;
const SMALLEST_MENU_POINTS = 6;
const MENU_POINTS_STEP = 0.25;
// The status line keeps its face whatever the scale; one line of it is about this tall.
const STATUS_LINE_PIXELS = 18;

const FIXED_PITCH_FACE = 'ＭＳ ゴシック';
// The designed faces where the machine has them, else the Japanese faces a Chromebook, an iPad or
// a Debian desktop has, of the same kind: sheets must line up in a fixed-pitch face.
const FIXED_PITCH_FALLBACK =
  '"IPAGothic", "Noto Sans Mono CJK JP", "Osaka-Mono", "Hiragino Kaku Gothic ProN", monospace';
const PROPORTIONAL_FALLBACK =
  '"IPAPGothic", "Noto Sans CJK JP", "Hiragino Kaku Gothic ProN", "Meiryo", sans-serif';

function fontFamily(face) {
  const fallback = face === FIXED_PITCH_FACE ? FIXED_PITCH_FALLBACK : PROPORTIONAL_FALLBACK;
  return `"${face}", ${fallback}`;
}

function pixels(twips) {
  return twips / TWIPS_PER_PIXEL;
}

// Edges are scaled, not sizes, so that controls that meet in the design still meet.
function scaledRect(control, scale) {
  const left = Math.round(pixels(control.left) * scale);
  const top = Math.round(pixels(control.top) * scale);
  return {
    left,
    top,
    width: Math.round(pixels(control.left + control.width) * scale) - left,
    height: Math.round(pixels(control.top + control.height) * scale) - top,
  };
}

function boxLines(formText) {
  return formText.replace(/\r\n/g, '\n');
}

function formLines(shownText) {
  return shownText.replace(/\r?\n/g, '\r\n');
}

function hasItems(controls, menu) {
  return controls.some((c) => c.kind === 'MenuItem' && c.container === menu);
}

// As Japanese menus show an access key: in brackets after the caption, before a closing "…".
function menuText(item) {
  if (!item.accessKey) return item.caption;
  const key = `(${item.accessKey})`;
  return item.caption.endsWith('…') ? `${item.caption.slice(0, -1)}${key}…` : item.caption + key;
}

// The keys of a keyboard event as the forms write a shortcut: "Ctrl+Shift+S", "Ctrl+,", "F2".
export function shortcutOf(event) {
  const code = event.code || '';
  let key = null;
  if (/^Key[A-Z]$/.test(code)) key = code.slice(3);
  else if (/^Digit[0-9]$/.test(code)) key = code.slice(5);
  else if (/^F[0-9]{1,2}$/.test(code)) key = code;
  else if (code === 'Comma') key = ',';
  else if (code === 'Period') key = '.';
  else if (code === 'Delete') key = 'Del';
  if (key === null) return '';
  return (event.ctrlKey || event.metaKey ? 'Ctrl+' : '') + (event.shiftKey ? 'Shift+' : '') +
    (event.altKey ? 'Alt+' : '') + key;
}

export class FormsView {
  // desk: the element the windows are drawn in; fit: the module's window_fit rules;
  // actions: {click(window, control), type(window, control, text), blur(window, control),
  // close(window)}.
  constructor(desk, fit, actions) {
    this.desk = desk;
    this.fit = fit;
    this.actions = actions;
    this.windows = new Map();  // name -> {element, client, status, controls: Map, …}
    this.forms = null;
    this.frontSerial = -1;
    this.openMenu = null;
    document.addEventListener('pointerdown', (event) => {
      if (this.openMenu && !this.openMenu.contains(event.target)) this.closeMenu();
    });
  }

  render(forms) {
    this.forms = forms;
    // A window the program unloaded is gone; loaded again, it is drawn afresh.
    for (const [name, view] of this.windows) {
      if (!forms.windows.some((w) => w.name === name)) {
        view.element.remove();
        this.windows.delete(name);
      }
    }
    for (const form of forms.windows) {
      let view = this.windows.get(form.name);
      if (!view && !form.visible) continue;
      if (!view) {
        view = this.build(form);
        this.windows.set(form.name, view);
      }
      view.element.hidden = !form.visible;
      if (form.visible) this.refresh(view, form);
    }
    this.arrange();
    if (forms.frontSerial !== this.frontSerial) {
      this.frontSerial = forms.frontSerial;
      this.focusFront();
    }
  }

  formNamed(name) {
    return this.forms ? this.forms.windows.find((w) => w.name === name) : undefined;
  }

  front() {
    return this.forms ? this.formNamed(this.forms.front) : undefined;
  }

  // Main windows fill the page; dialogs stand over them, the front window on top.
  arrange() {
    const visible = this.forms.windows.filter((w) => w.visible);
    const order = visible.slice().sort((a, b) => {
      const rank = (w) => (w.name === this.forms.front ? 2 : w.style.maximizeButton ? 0 : 1);
      return rank(a) - rank(b);
    });
    order.forEach((form, index) => {
      const view = this.windows.get(form.name);
      view.element.style.zIndex = String(10 + index);
      view.element.classList.toggle('front', form.name === this.forms.front);
      this.place(view, form);
    });
  }

  statusLines(form) {
    const bar = form.controls.find((c) => c.kind === 'StatusBar');
    return bar ? Math.max(1, Math.round(bar.height / STATUS_LINE_TWIPS)) : 0;
  }

  place(view, form) {
    const room = { width: window.innerWidth, height: window.innerHeight };
    // The bars as drawn, once they are: a long message makes the status line taller.
    const drawn = view.element.offsetHeight > 0;
    const barHeight = (element, estimate) => (drawn ? element.offsetHeight : estimate);
    const bars = barHeight(view.title, TITLE_HEIGHT) +
      (view.menubar ? barHeight(view.menubar, MENU_HEIGHT) : 0) +
      (view.status ? barHeight(view.status, this.statusLines(form) * STATUS_LINE_PIXELS) : 0);
    const design = {
      width: Math.round(pixels(form.clientSize.width)),
      height: Math.round(pixels(form.clientSize.height)),
    };
    let fit;
    let outer;
    if (form.style.maximizeButton) {
      // A main window is the page's whole room, as a maximised window is the screen's.
      fit = this.fit.fitClient(design.width, design.height,
        Math.round(pixels(form.style.sheetRoom)), room.width, room.height - bars);
      outer = { left: 0, top: 0, width: room.width, height: room.height };
    } else {
      const scale = this.fit.shrinkToFit(design.width, design.height, room.width - 2,
        room.height - bars - 2);
      fit = { scale, left: 0, growDown: 0 };
      const width = Math.round(design.width * scale) + 2;
      const height = Math.round(design.height * scale) + bars + 2;
      // The design places a window on a screen of its own size: the same share of the page.
      const wishLeft = Math.round(form.placement.left / this.forms.screen.width * room.width);
      const wishTop = Math.round(form.placement.top / this.forms.screen.height * room.height);
      const inside = this.fit.keepInside(wishLeft, wishTop, width, height, room.width,
        room.height);
      outer = { left: inside.left, top: inside.top, width, height: null };
    }
    const style = view.element.style;
    if (view.menubar) this.fitMenuBar(view.menubar, outer.width);
    style.left = `${outer.left}px`;
    style.top = `${outer.top}px`;
    style.width = `${outer.width}px`;
    style.height = outer.height === null ? '' : `${outer.height}px`;
    if (!form.style.maximizeButton) {
      view.client.style.height = `${Math.round(design.height * fit.scale)}px`;
    }
    if (view.fitted && view.fitted.scale === fit.scale && view.fitted.left === fit.left &&
        view.fitted.growDown === fit.growDown) {
      return;
    }
    view.fitted = fit;
    this.layOut(view, form);
  }

  fitMenuBar(bar, width) {
    let points = MENU_POINTS;
    bar.style.fontSize = `${points}pt`;
    while (bar.scrollWidth > width && points > SMALLEST_MENU_POINTS) {
      points -= MENU_POINTS_STEP;
      bar.style.fontSize = `${points}pt`;
    }
  }

  layOut(view, form) {
    const fit = view.fitted;
    for (const control of form.controls) {
      const element = view.controls.get(control.name);
      if (!element || control.kind === 'MenuItem' || control.kind === 'StatusBar') continue;
      const rect = scaledRect(control, fit.scale);
      // Controls inside a frame move with their frame.
      const left = rect.left + (control.container === '' ? fit.left : 0);
      const height = rect.height + (control.multiLine ? fit.growDown : 0);
      Object.assign(element.style, {
        left: `${left}px`,
        top: `${rect.top}px`,
        width: `${rect.width}px`,
        height: `${height}px`,
        fontSize: `${Math.max(1, control.font.points * fit.scale)}pt`,
      });
    }
  }

  build(form) {
    const element = document.createElement('section');
    element.className = form.style.maximizeButton ? 'window main' : 'window dialog';
    element.dataset.window = form.name;
    element.setAttribute('role', form.style.maximizeButton ? 'region' : 'dialog');

    const title = document.createElement('header');
    title.className = 'title';
    const caption = document.createElement('span');
    caption.className = 'caption';
    title.append(caption);
    if (form.style.closeBox) {
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.dataset.close = form.name;
      close.setAttribute('aria-label', '閉じる');
      close.textContent = '×';
      close.addEventListener('click', () => this.actions.close(form.name));
      title.append(close);
    }
    element.append(title);

    const view = { name: form.name, element, title, caption, controls: new Map(), menubar: null };
    if (form.controls.some((c) => c.kind === 'MenuItem')) {
      view.menubar = this.buildMenus(form, view);
      element.append(view.menubar);
    }
    view.client = document.createElement('div');
    view.client.className = 'client';
    element.append(view.client);
    for (const control of form.controls) {
      if (control.kind === 'Frame') this.buildControl(form, control, view, view.client);
    }
    for (const control of form.controls) {
      if (['Frame', 'MenuItem'].includes(control.kind)) continue;
      if (control.kind === 'StatusBar') {
        view.status = document.createElement('footer');
        view.status.className = 'status';
        view.status.dataset.control = `${form.name}.${control.name}`;
        view.status.setAttribute('role', 'status');
        view.status.style.minHeight = `${this.statusLines(form) * STATUS_LINE_PIXELS}px`;
        view.controls.set(control.name, view.status);
        continue;
      }
      const frame = view.controls.get(control.container);
      this.buildControl(form, control, view, frame || view.client);
    }
    if (view.status) element.append(view.status);
    this.desk.append(element);
    return view;
  }

  buildMenus(form, view) {
    const bar = document.createElement('nav');
    bar.className = 'menubar';
    const menus = new Map();
    for (const item of form.controls) {
      if (item.kind !== 'MenuItem') continue;
      const address = `${form.name}.${item.name}`;
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.control = address;
      if (item.container === '') {
        button.className = 'menu-title';
        bar.append(button);
        if (hasItems(form.controls, item.name)) {
          const list = document.createElement('div');
          list.className = 'menu';
          list.setAttribute('role', 'menu');
          list.hidden = true;
          bar.append(list);
          menus.set(item.name, list);
          // Opening a menu is its click.
          button.setAttribute('aria-haspopup', 'menu');
          button.addEventListener('click', () => {
            const open = this.openMenu === list;
            this.closeMenu();
            if (open) return;
            this.actions.click(form.name, item.name);
            this.openMenuList(list, button);
          });
        } else {
          button.addEventListener('click', () => {
            this.closeMenu();
            this.actions.click(form.name, item.name);
          });
        }
      } else {
        const list = menus.get(item.container);
        button.className = 'menu-item';
        button.setAttribute('role', item.checkable ? 'menuitemcheckbox' : 'menuitem');
        // The choices of a menu stand apart from its commands.
        const last = list.lastElementChild;
        if (item.checkable && last && last.getAttribute('role') === 'menuitem') {
          const separator = document.createElement('hr');
          list.append(separator);
        }
        list.append(button);
        button.addEventListener('click', () => {
          this.closeMenu();
          this.actions.click(form.name, item.name);
        });
      }
      view.controls.set(item.name, button);
    }
    return bar;
  }

  openMenuList(list, button) {
    const before = document.activeElement;
    if (before && !before.closest('.menubar')) this.focusBeforeMenus = before;
    list.hidden = false;
    list.style.left = `${button.offsetLeft}px`;
    this.openMenu = list;
    button.setAttribute('aria-expanded', 'true');
    const first = list.querySelector('button:not(:disabled)');
    if (first) first.focus();
  }

  closeMenu() {
    if (!this.openMenu) return;
    this.openMenu.hidden = true;
    const title = this.openMenu.previousElementSibling;
    if (title) title.setAttribute('aria-expanded', 'false');
    this.openMenu = null;
    // Leaving the menus goes back to where the user was.
    const before = this.focusBeforeMenus;
    this.focusBeforeMenus = null;
    if (before && before.isConnected && document.activeElement.closest('.menubar')) {
      before.focus();
    }
  }

  buildControl(form, control, view, parent) {
    const address = `${form.name}.${control.name}`;
    let element;
    switch (control.kind) {
      case 'Label':
        element = document.createElement('div');
        element.className = 'label';
        element.addEventListener('click', () => this.actions.click(form.name, control.name));
        break;
      case 'CommandButton':
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'command';
        if (control.shortcut) element.title = control.shortcut;
        if (control.graphical && control.backColor) {
          element.style.background = control.backColor;
        }
        element.addEventListener('click', () => this.actions.click(form.name, control.name));
        break;
      case 'OptionButton':
      case 'CheckBox':
        // The program alone decides what is selected: the control shows what it says.
        element = document.createElement('button');
        element.type = 'button';
        element.className = control.kind === 'OptionButton' ? 'choice option' : 'choice check';
        element.setAttribute('role', control.kind === 'OptionButton' ? 'radio' : 'checkbox');
        element.append(document.createElement('span'), document.createElement('span'));
        element.firstChild.className = 'mark';
        element.lastChild.className = 'text';
        element.addEventListener('click', () => this.actions.click(form.name, control.name));
        break;
      case 'Frame':
        element = document.createElement('div');
        element.className = 'frame';
        element.setAttribute('role', 'group');
        element.append(document.createElement('span'));
        element.firstChild.className = 'legend';
        break;
      case 'TextBox':
        element = this.buildTextBox(form, control);
        break;
      default:
        return;
    }
    element.dataset.control = address;
    element.classList.add('control');
    if (control.kind !== 'TextBox' && control.kind !== 'Frame') FormsView.leaveBoxOnPress(element);
    if (control.foreColor) element.style.color = control.foreColor;
    parent.append(element);
    view.controls.set(control.name, element);
  }

  // A press on a control leaves the box being typed in, as on the desktop, so that the box's
  // rules run before the click: browsers that keep the focus in the box on a click on a button
  // (Safari) are told so here; the others move the focus right after.
  static leaveBoxOnPress(element) {
    element.addEventListener('pointerdown', () => {
      const box = document.activeElement;
      if (box && box !== element && box.classList.contains('box')) box.blur();
    });
  }

  buildTextBox(form, control) {
    const element = document.createElement(control.multiLine ? 'textarea' : 'input');
    element.className = control.multiLine ? 'box many-lines' : 'box';
    if (control.multiLine) {
      // A sheet's lines are laid out cell by cell; wrapping would break its rows apart.
      element.wrap = 'off';
    } else {
      element.type = 'text';
    }
    element.spellcheck = false;
    element.autocomplete = 'off';
    // Once per change: Chromium follows the end of an input method's composition with an input
    // event of the same text.
    const typed = () => {
      if (this.refreshing || element.value === element.shownText) return;
      element.shownText = element.value;
      this.actions.type(form.name, control.name, formLines(element.value));
    };
    element.addEventListener('input', (event) => {
      if (!event.isComposing) typed();
    });
    element.addEventListener('compositionend', typed);
    element.addEventListener('click', () => this.actions.click(form.name, control.name));
    element.addEventListener('focusout', (event) => {
      // Going to another tab or program, or into the menus, is not leaving the box, nor is the
      // box's window closing.
      if (this.refreshing || !document.hasFocus()) return;
      if (event.relatedTarget && event.relatedTarget.closest('.menubar')) return;
      const shown = this.formNamed(form.name);
      if (shown && shown.visible) this.actions.blur(form.name, control.name);
    });
    return element;
  }

  refresh(view, form) {
    this.refreshing = true;
    view.caption.textContent = form.caption;
    view.element.setAttribute('aria-label', form.caption);
    const disabledFrames = new Set(form.controls
      .filter((c) => c.kind === 'Frame' && !c.enabled).map((c) => c.name));
    for (const control of form.controls) {
      const element = view.controls.get(control.name);
      if (!element) continue;
      const enabled = control.enabled && !disabledFrames.has(control.container);
      switch (control.kind) {
        case 'MenuItem':
          element.textContent = menuText(control);
          element.disabled = !enabled;
          if (control.checkable) element.setAttribute('aria-checked', String(control.value));
          if (control.shortcut) element.dataset.shortcut = control.shortcut;
          break;
        case 'StatusBar':
          element.textContent = control.text;
          element.style.fontFamily = fontFamily(control.font.face);
          element.style.fontSize = `${control.font.points}pt`;
          break;
        case 'TextBox': {
          const shown = boxLines(control.text);
          element.shownText = shown;
          if (element.value !== shown) {
            element.value = shown;
            if (control.multiLine && !control.listFromTop) {
              element.scrollTop = element.scrollHeight;
              element.scrollLeft = 0;
            }
          }
          element.disabled = !enabled;
          break;
        }
        case 'OptionButton':
        case 'CheckBox':
          element.lastChild.textContent = control.caption;
          element.setAttribute('aria-checked', String(control.value));
          element.disabled = !enabled;
          break;
        case 'Frame':
          element.firstChild.textContent = control.caption;
          element.classList.toggle('disabled', !enabled);
          break;
        default:
          element.textContent = control.caption;
          if (element.tagName === 'BUTTON') element.disabled = !enabled;
          else element.classList.toggle('disabled', !enabled);
      }
      if (control.kind !== 'MenuItem' && control.kind !== 'StatusBar') {
        element.style.fontFamily = fontFamily(control.font.face);
        element.style.fontWeight = control.font.bold ? 'bold' : 'normal';
        element.style.fontStyle = control.font.italic ? 'italic' : 'normal';
      }
    }
    if (view.fitted) this.layOut(view, form);
    this.refreshing = false;
  }

  // The window that came to the front takes the focus where its design puts it.
  focusFront() {
    const form = this.front();
    if (!form) return;
    const view = this.windows.get(form.name);
    // Without a control of its choosing, the first that takes the focus, as the desktop's does.
    const first = form.controls.find((c) => c.firstFocus);
    const element = first ? view.controls.get(first.name)
      : view.client.querySelector('button:not(:disabled), input:not(:disabled)');
    this.refreshing = true;
    if (element && !element.disabled) element.focus();
    this.refreshing = false;
  }

  // The keys of the front window: Enter presses the default button (a focused button itself),
  // Esc the cancel button, and the shortcuts of its buttons and menu items.
  key(event) {
    const form = this.front();
    if (!form) return false;
    const view = this.windows.get(form.name);
    const target = event.target;
    const plain = !event.ctrlKey && !event.metaKey && !event.altKey && !event.shiftKey;
    if (event.key === 'Escape' && this.openMenu) {
      this.closeMenu();
      return true;
    }
    if (this.openMenu && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      const items = [...this.openMenu.querySelectorAll('button:not(:disabled)')];
      const at = items.indexOf(document.activeElement);
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      const next = at < 0 ? (event.key === 'ArrowDown' ? 0 : items.length - 1)
        : (at + step) % items.length;
      if (items.length > 0) items[next].focus();
      return true;
    }
    // F10 reaches the menu bar, as on the desktop.
    if (event.key === 'F10' && plain && view.menubar) {
      const first = view.menubar.querySelector('button:not(:disabled)');
      if (first) first.focus();
      return Boolean(first);
    }
    if (event.key === 'Enter' && plain && !event.isComposing) {
      // A many-line box takes its Enter, and a button, a menu or the close box press themselves;
      // on a choice, as in a box, Enter presses the default button.
      if (target.tagName === 'TEXTAREA' ||
          (target.tagName === 'BUTTON' && !target.classList.contains('choice'))) {
        return false;
      }
      return this.press(view, form.controls.find((c) => c.defaultButton));
    }
    if (event.key === 'Escape' && plain) {
      return this.press(view, form.controls.find((c) => c.cancelButton));
    }
    const keys = shortcutOf(event);
    if (keys === '') return false;
    const control = form.controls.find((c) => c.shortcut === keys &&
      (c.kind === 'CommandButton' || c.kind === 'MenuItem'));
    return this.press(view, control);
  }

  press(view, control) {
    if (!control) return false;
    const element = view.controls.get(control.name);
    if (!element || element.disabled) return false;
    // The box being typed in loses the focus first, as it does to a click on the button, so
    // that its rules run before the press.
    if (control.kind === 'CommandButton') element.focus();
    element.click();
    return true;
  }
}
