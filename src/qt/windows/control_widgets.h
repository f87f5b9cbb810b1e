#pragma once

#include <QFont>

#include "ui/control.h"

class QWidget;

namespace tavimo {

// The widget that shows a control of a window's client area (not menu items, not the status
// line): a label, push button, radio button, group box, or a one-line or multi-line text box.
// Geometry comes from the caller; colours and fixed looks are set here, once.
QWidget* CreateControlWidget(const Control& control, QWidget* parent);

// Makes the widget show what the control holds now: caption, text, selection, enabling, font (and
// a label the height its wrapped caption needs, if more than designed). Only what differs is
// touched, so a refresh leaves the cursor and selection of a box alone.
void RefreshControlWidget(QWidget& widget, const Control& control, const QFont& font);

// Whether the widget is enabled on its own account (its frame may disable it on top of that).
bool ShownEnabled(const QWidget& widget);

}  // namespace tavimo
