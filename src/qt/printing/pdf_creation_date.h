#pragma once

#include <QByteArray>
#include <QDateTime>

namespace tavimo {

// The PDF as QPdfWriter wrote it, but made at the time given (in UTC) instead of at the clock's:
// the date in its document information is replaced and the cross-reference table moved on with
// the bytes after it. A PDF without such a date comes back as it was.
QByteArray WithCreationDate(QByteArray pdf, const QDateTime& created);

}  // namespace tavimo
