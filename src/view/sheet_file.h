// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace testek::view {

// Why `path` cannot take a sheet, in a teacher's words, or empty when it
// can: a folder, a device, a pipe or anything else that is not a regular
// file is refused, and so is a folder that does not exist.
QString unwritableReason(const QString& path);

// Puts `bytes` at `path` whole or not at all, and returns why not (empty on
// success). The bytes go into a file that has no name until it is complete
// and on the disk (Linux's unnamed temporary file; elsewhere a hidden
// ".NAME.testek-…" beside the target, removed on any failure). Every write
// is checked, short ones included, the file is synced, then put in the
// target's place by one rename and the folder synced. A file replaced keeps
// its permissions, and its owner where the writer may give it; otherwise
// the new file is the writer's, without the set-user and set-group bits.
// A failure leaves the previous file as it was. Signals that would end the
// program wait, in the calling thread, while the file is put in place.
QString replaceFile(const QString& path, const QByteArray& bytes);

// While one is held, the signals that end a program (interrupt, terminate,
// hang-up, quit) wait, in this thread and in every thread started after it:
// a program that holds one from its start until its file is in place ends
// only with the file whole or not there at all. A no-op on Windows.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    alignas(8) unsigned char m_previous[128]; // the thread's signal mask before
};

} // namespace testek::view
