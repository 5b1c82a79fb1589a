// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reader/content_reader.h"

#include <QStringList>

#include <vector>

namespace testek {

// Every tab of every hub's strip can be shown whole: each tab as wide as
// its caption in the strip's font, trailing spaces included, as the program
// draws it, and none wider than the strip shows beside its scroll arrows
// (more tabs than fit the strip scroll). A tab too wide is a fault at its
// caption. Needs a QApplication with the program's appearance set up.
QStringList tabRoomFaults(const std::vector<model::reader::SourceFile>& files);

} // namespace testek
