#pragma once

#include <QFont>

#include "ui/control.h"

class QPlainTextEdit;
class QRect;
class QWidget;

namespace tavimo {

// The widget that shows a control of a window's client area (not menu items, not the status
// line): a label, push button, radio button, check box, group box, or a one-line or multi-line
// text box.
// Geometry comes from the caller; colours and fixed looks are set here, once.
QWidget* CreateControlWidget(const Control& control, QWidget* parent);

// Makes the widget show what the control holds now: caption, text, selection, enabling, font. Only
// what differs is touched, so a refresh leaves the cursor and selection of a box alone; a sheet
// the program rewrote shows its end, where the newest problem is (a list, its start).
void RefreshControlWidget(QWidget& widget, const Control& control, const QFont& font);

// Puts the widget where the window's scaled design places it (a label as tall as its wrapped
// caption needs, if more).
void PlaceControlWidget(QWidget& widget, const QRect& geometry);

// Scrolls a sheet to its last line.
void ShowEndOfSheet(QPlainTextEdit& box);

// Whether the widget is enabled on its own account (its frame may disable it on top of that).
bool ShownEnabled(const QWidget& widget);

}  // namespace tavimo
