// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reader/content_reader.h"

#include <QStringList>

#include <vector>

namespace testek {

// Every hub's tab strip has room for its tabs: each tab as wide as its
// caption in the strip's font, trailing spaces included, as the program
// draws it, and none past the strip's right edge, where it would be cut
// off. A tab that does not fit is a fault at its caption. Needs a
// QApplication with the program's appearance set up.
QStringList tabRoomFaults(const std::vector<model::reader::SourceFile>& files);

} // namespace testek
