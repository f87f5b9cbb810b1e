#pragma once

#include "qt/printing/document_pdf.h"

class QWidget;

namespace tavimo {

// How long a document may take to draw before its progress shows: a sheet or two come out at
// once, a class set of many pages shows a bar.
inline constexpr int kProgressDelayMilliseconds = 400;

// A progress bar with a cancel button ("中止") over the window parent, for a long document being
// drawn: it shows once drawing has taken delay and is expected to take longer, and stops the
// drawing when the user cancels. It lives as long as the progress it returns.
PageProgress ProgressBar(QWidget* parent, int delayMilliseconds = kProgressDelayMilliseconds);

}  // namespace tavimo
