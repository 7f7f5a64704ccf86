#pragma once

#include <QString>

namespace Platform {

// Sends a file to the user's trash, from where it can be restored: the recycle bin on Windows,
// the freedesktop home trash elsewhere ($XDG_DATA_HOME/Trash, by default
// ~/.local/share/Trash, whose files/ and info/ folders are created owner-only when missing).
// Never puts the file anywhere else: when there is no usable trash the file stays where it is
// and error says why.
bool MoveToTrash(const QString& path, QString* error = nullptr);

// The freedesktop home trash folder this user's files go to; empty on Windows.
QString HomeTrashFolder();

} // namespace Platform
