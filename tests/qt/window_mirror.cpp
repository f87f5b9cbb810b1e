/*
 * Lists every difference between what a Qt FormWindow shows and what its Form holds, one readable
 * line per mismatch, so that one check can compare the whole mirror. For each control, a menu item
 * is compared with the window's QAction, the status bar control with the status line, and any
 * other control with the widget of the same name. For those widgets, CompareWidget checks
 * geometry, words, state and font. Geometry is converted from twips with the widget's DPI, then
 * scaled and placed by the window's ClientFit. The application-wide overload also reports forms
 * with no Qt window, and visible windows with no form.
 */
#include "window_mirror.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>
#include <algorithm>

#include "qt/font_faces.h"

namespace tavimo {

namespace {

// Reinterprets the UTF-16 code units as QChar without converting them, since QChar is one 16-bit
// unit.
QString Q(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

int Pixels(int twips, int dotsPerInch) {
  return qRound(twips * dotsPerInch / 1440.0);
}

// Each value is converted with the horizontal or the vertical DPI, as its direction needs.
QRect Pixels(const TwipRect& rect, const QWidget& widget) {
  return {Pixels(rect.left, widget.logicalDpiX()), Pixels(rect.top, widget.logicalDpiY()),
          Pixels(rect.width, widget.logicalDpiX()), Pixels(rect.height, widget.logicalDpiY())};
}

template <typename T>
QString Shown(const T& value) {
  QString text;
  // QDebug writes into the string, so any value QDebug can print can appear in a report line, with
  // QStrings shown quoted.
  QDebug(&text) << value;
  return text;
}

// Collects mismatch lines for one place, a form or form.control, into a list it does not own; that
// list must outlive it.
class Report {
 public:
  Report(QStringList& lines, QString where) : lines_(lines), where_(std::move(where)) {}

  template <typename T>
  void Expect(const char* what, const T& shown, const T& held) {
    // Equal values add nothing, so a window that matches its form yields an empty list.
    if (shown != held) {
      lines_ << QStringLiteral("%1 %2: shows %3, form holds %4")
                    .arg(where_, QLatin1String(what), Shown(shown), Shown(held));
    }
  }
  void Missing(const char* what) { lines_ << where_ + QStringLiteral(": no ") + what; }

 private:
  QStringList& lines_;
  QString where_;
};

// What a control of each kind shows as its caption, or as its text for a text box.
QString ShownWords(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) return frame->title();
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->text();
  // Any other kind gives an empty string; a QPlainTextEdit is compared separately by
  // CompareWidget.
  return {};
}

// The design scaled by the window's fit: edges scaled, the design centred in a wider room, and a
// sheet grown down into the room below it.
QRect Fitted(const QRect& rect, const ClientFit& fit, bool inClientArea, bool sheet) {
  // The right and bottom edges are scaled as edges and the size is taken as their difference, so
  // neighbouring controls stay touching after rounding. With scale 1.5, left 3 and width 3 give
  // edges 5 (4.5 rounded) and 9, so the width is 4, not 5.
  const auto scaled = [&](int pixels) { return qRound(pixels * fit.scale); };
  QRect fitted(scaled(rect.left()), scaled(rect.top()),
               scaled(rect.left() + rect.width()) - scaled(rect.left()),
               scaled(rect.top() + rect.height()) - scaled(rect.top()));
  // Only controls placed directly in the central widget are moved right by fit.left.
  if (inClientArea) fitted.translate(fit.left, 0);
  // The extra growDown height goes only to multi-line controls, which CompareWidget passes as
  // sheets.
  if (sheet) fitted.setHeight(fitted.height() + fit.growDown);
  return fitted;
}

// A menu item shows its access key in brackets after its caption, before a closing "…".
QString MenuCaption(const Control& item) {
  const QString caption = Q(item.caption);
  // An access key of 0 means there is no key, and the caption stands alone.
  if (item.accessKey == 0) return caption;
  const QString key = QStringLiteral("(&") + QChar(item.accessKey) + QLatin1Char(')');
  // A closing "…" stays last: "まとめて作成…" with key M gives "まとめて作成(&M)…".
  return caption.endsWith(QChar(u'…')) ? caption.chopped(1) + key + QChar(u'…') : caption + key;
}

void CompareWidget(Report& report, const QWidget& widget, const Control& control,
                   const FormWindow& window, FontFaces& faces) {
  // Whether the widget's parent is the central widget decides whether it counts as in the client
  // area.
  const QRect designed = Fitted(Pixels(control.geometry, widget), window.Fit(),
                                widget.parentWidget() == window.centralWidget(), control.multiLine);
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    // A label may grow downwards, and only as far as its wrapped caption needs.
    report.Expect("place", widget.geometry().topLeft(), designed.topLeft());
    report.Expect("width", widget.width(), designed.width());
    // The height may exceed the design only as far as heightForWidth at the shown width requires.
    report.Expect("height", widget.height(),
                  std::max(designed.height(), label->heightForWidth(widget.width())));
  } else {
    report.Expect("geometry", widget.geometry(), designed);
  }
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget)) {
    // One line of the box per CR LF of the form's text; no CR may survive as a character.
    QString held = Q(control.text);
    // Breaks are counted before they are replaced: "a\r\nb" has 1 break, so the box must hold 2
    // lines.
    const qsizetype breaks = held.count(QStringLiteral("\r\n"));
    held.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    report.Expect("text", box->toPlainText(), held);
    report.Expect("line count", box->blockCount(), int(breaks) + 1);
  } else {
    // A text box compares its text; every other kind compares its caption.
    report.Expect(control.kind == ControlKind::TextBox ? "text" : "caption", ShownWords(widget),
                  Q(control.kind == ControlKind::TextBox ? control.text : control.caption));
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(&widget)) {
    report.Expect("selected", option->isChecked(), control.value);
  }
  if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
    report.Expect("checked", check->isChecked(), control.value);
  }
  // isEnabledTo the parent looks at the widget's own enabled state, ignoring a disabled window
  // around it.
  report.Expect("enabled", widget.isEnabledTo(widget.parentWidget()), control.enabled);
  const QFont font = widget.font();
  const QFont held = faces.FontFor(control.font);
  report.Expect("face", font.family(), held.family());
  // The point size scales with the fit, so 12 points at scale 1.5 must show as 18; the comparison
  // is exact.
  report.Expect("points", font.pointSizeF(), control.font.points * window.Fit().scale);
  report.Expect("bold", font.bold(), control.font.bold);
  report.Expect("italic", font.italic(), control.font.italic);
}

}  // namespace

QStringList MirrorDifferences(const FormWindow& window, const Form& form) {
  QStringList lines;
  FontFaces faces;
  Report whole(lines, Q(form.Name()));
  whole.Expect("visible", window.isVisible(), form.IsVisible());
  whole.Expect("title", window.windowTitle(), Q(form.Caption()));
  for (const Control& control : form.Controls()) {
    // Each control reports under the form's name and its own, joined by a dot.
    Report report(lines, Q(form.Name() + "." + control.name));
    if (control.kind == ControlKind::MenuItem) {
      const QAction* action = window.Action(control.name);
      if (action == nullptr) {
        report.Missing("menu action");
        // Without an action there is nothing more to compare for this item.
        continue;
      }
      report.Expect("caption", action->text(), MenuCaption(control));
      report.Expect("enabled", action->isEnabled(), control.enabled);
      report.Expect("checkable", action->isCheckable(), control.checkable);
      if (control.checkable) report.Expect("checked", action->isChecked(), control.value);
    } else if (control.kind == ControlKind::StatusBar) {
      if (window.StatusLine() == nullptr) {
        report.Missing("status line");
        continue;
      }
      report.Expect("text", window.StatusLine()->text(), Q(control.text));
    } else if (const QWidget* widget = window.Widget(control.name)) {
      report.Expect("name", widget->objectName(), Q(control.name));
      CompareWidget(report, *widget, control, window, faces);
    } else {
      report.Missing("widget");
    }
  }
  return lines;
}

QStringList MirrorDifferences(const WindowSet& windows, const Application& application) {
  QStringList lines;
  // Each form the application lists is matched by its name to a Qt window.
  for (const Form* form : application.Windows()) {
    const FormWindow* window = windows.Window(form->Name());
    if (window == nullptr) {
      lines << Q(form->Name()) + QStringLiteral(": no Qt window");
      continue;
    }
    lines << MirrorDifferences(*window, *form);
  }
  // Any visible top-level FormWindow whose form name the application cannot find is reported as
  // shown without a form.
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    const auto* window = dynamic_cast<const FormWindow*>(widget);
    if (window != nullptr && window->isVisible() &&
        application.FindWindow(window->FormName()) == nullptr) {
      lines << Q(window->FormName()) + QStringLiteral(": shown without a form");
    }
  }
  return lines;
}

}  // namespace tavimo
