#pragma once

#include <QStringList>

#include "qt/windows/form_window.h"
#include "qt/windows/window_set.h"
#include "ui/application.h"

namespace tavimo {

// Every way in which a Qt window does not show what its form holds: visibility, caption, and for
// each control its widget's place, caption or text, selection, enabling and font, the menu
// actions and the status line. One line per difference; empty when the window mirrors the form.
// Reads the widgets directly, without the Qt layer's own conversions, so that a fault in those
// shows here.
QStringList MirrorDifferences(const FormWindow& window, const Form& form);

// The same for every form of the application, and no Qt window shown without a form.
QStringList MirrorDifferences(const WindowSet& windows, const Application& application);

}  // namespace tavimo

// Fails the test with the list of differences unless the windows mirror the forms.
#define TAVIMO_VERIFY_MIRRORED(windows, application)                                   \
  do {                                                                                 \
    const QStringList differences = ::tavimo::MirrorDifferences(windows, application); \
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));  \
  } while (false)
