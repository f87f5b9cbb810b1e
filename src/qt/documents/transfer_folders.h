#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

namespace tavimo {

// Each transfer to the word processor writes its document into a private folder of its own,
// ROOT/tavimo-XXXXXX. The folder stays while the program runs and after it ends, since the
// document may still be open in the word processor; the next start of the program clears away
// those that are old enough to be done with.
inline constexpr std::chrono::hours kTransferFoldersKept{24};

// Where the transfer folders go: the system's temporary folder; when that is missing (a TMPDIR
// that names no folder), the user's runtime folder, else the user's cache folder.
QString TransferFoldersRoot();

// The name a new transfer folder is made from, under root.
QString TransferFolderTemplate(const QString& root);

// Removes from root the transfer folders of this user last changed before now − kept: only real
// folders (a link of such a name is neither followed nor removed), of our name, owned by the
// user running the program. Returns how many were removed.
int RemoveOldTransferFolders(const QString& root, const QDateTime& now,
                             std::chrono::seconds kept = kTransferFoldersKept);

}  // namespace tavimo
