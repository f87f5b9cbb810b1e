#pragma once

#include <QByteArray>
#include <QString>

#include "output/service_result.h"

namespace tavimo {

// Writes the bytes as the file at path, whole or not at all: they go into a temporary file beside
// it, every write and the flush are checked, and only a file written to the end takes the name
// (an existing file of that name is replaced then). On any failure nothing is left behind and the
// message says what could not be written where.
ServiceResult WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tavimo
