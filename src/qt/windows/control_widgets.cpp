#include "qt/windows/control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "qt/windows/box_text.h"

namespace tavimo {

namespace {

QColor ToQColor(Rgb colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

// Text colours hold in the active and inactive window; a disabled control keeps the style's grey.
void SetTextColour(QWidget& widget, Rgb colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, ToQColor(colour));
    palette.setColor(group, QPalette::ButtonText, ToQColor(colour));
  }
  widget.setPalette(palette);
}

// A graphical button is drawn in its background colour, enabled or not.
void SetButtonColour(QWidget& widget, Rgb colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Button, ToQColor(colour));
  widget.setPalette(palette);
}

QWidget* CreateTextBox(bool multiLine, QWidget* parent) {
  if (!multiLine) {
    auto* box = new QLineEdit(parent);
    // The dialog's boxes are only as tall as their text; Qt's default margins would clip it.
    box->setTextMargins(0, 0, 0, 0);
    return box;
  }
  auto* box = new QPlainTextEdit(parent);
  // A sheet's lines are laid out cell by cell; wrapping would break its rows apart.
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setWordWrapMode(QTextOption::NoWrap);
  // A tab in a sheet would push its columns apart; the key moves on, as everywhere else.
  box->setTabChangesFocus(true);
  return box;
}

QWidget* CreateWidget(const Control& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      // Like the designed labels, a caption longer than its label goes on in the next line.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::CommandButton:
      return new QPushButton(parent);
    case ControlKind::OptionButton: {
      auto* option = new QRadioButton(parent);
      // The form alone decides which option of a frame is selected.
      option->setAutoExclusive(false);
      return option;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(parent);
    case ControlKind::Frame:
      return new QGroupBox(parent);
    case ControlKind::TextBox:
      return CreateTextBox(control.multiLine, parent);
    case ControlKind::MenuItem:
    case ControlKind::StatusBar:
      break;
  }
  return nullptr;
}

void SetCaption(QWidget& widget, const QString& caption) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->text() != caption) label->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    if (button->text() != caption) button->setText(caption);
  } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
    if (frame->title() != caption) frame->setTitle(caption);
  }
}

void SetBoxText(QWidget& widget, const Control& control) {
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    const QString shown = ToQString(control.text);
    if (line->text() != shown) line->setText(shown);
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) {
    const QString shown = ToBoxLines(control.text);
    if (box->toPlainText() == shown) return;
    box->setPlainText(shown);
    if (!control.listFromTop) ShowEndOfSheet(*box);
  }
}

// The designed labels fit their captions in the designed face; a stand-in face with more line
// spacing would cut the last line of a wrapped caption off, so the label grows downwards instead.
void FitLabelToItsLines(QLabel& label, int designedHeight) {
  const int height = std::max(designedHeight, label.heightForWidth(label.width()));
  if (label.height() != height) label.resize(label.width(), height);
}

}  // namespace

void ShowEndOfSheet(QPlainTextEdit& box) {
  box.moveCursor(QTextCursor::End);
  box.ensureCursorVisible();
  // The newest problem counts, not the end of its line: the sheet stays at its left margin.
  box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->minimum());
}

void PlaceControlWidget(QWidget& widget, const QRect& geometry) {
  if (widget.geometry() != geometry) widget.setGeometry(geometry);
  if (auto* label = qobject_cast<QLabel*>(&widget)) FitLabelToItsLines(*label, geometry.height());
}

QWidget* CreateControlWidget(const Control& control, QWidget* parent) {
  QWidget* widget = CreateWidget(control, parent);
  if (widget == nullptr) return nullptr;
  widget->setObjectName(QString::fromStdString(control.name));
  if (control.foreColor) SetTextColour(*widget, *control.foreColor);
  if (control.graphical && control.backColor) SetButtonColour(*widget, *control.backColor);
  return widget;
}

void RefreshControlWidget(QWidget& widget, const Control& control, const QFont& font) {
  if (control.kind == ControlKind::TextBox) {
    SetBoxText(widget, control);
  } else {
    SetCaption(widget, ToQString(control.caption));
  }
  // Option buttons and check boxes show what the form decided, whatever the click did to them.
  if (qobject_cast<QRadioButton*>(&widget) != nullptr ||
      qobject_cast<QCheckBox*>(&widget) != nullptr) {
    auto& button = static_cast<QAbstractButton&>(widget);
    if (button.isChecked() != control.value) button.setChecked(control.value);
  }
  if (ShownEnabled(widget) != control.enabled) widget.setEnabled(control.enabled);
  if (widget.font() != font) widget.setFont(font);
}

bool ShownEnabled(const QWidget& widget) {
  return widget.parentWidget() == nullptr ? widget.isEnabled()
                                          : widget.isEnabledTo(widget.parentWidget());
}

}  // namespace tavimo
