// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The probe's edge: its command lines and the JSON it answers with.

#include "driver.h"

#include <QJsonObject>

namespace testek::probe {

// The snapshot as the probe prints it.
QJsonObject toJson(const Snapshot& snapshot);

// One probe command line: its JSON answer, or an empty object for a blank
// or comment line.
QJsonObject run(Driver& driver, const QString& line);

} // namespace testek::probe
