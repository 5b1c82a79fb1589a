// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The probe's edge: its command lines and the JSON it answers with.

#include "driver.h"

#include <QJsonObject>

namespace testek::probe {

// The snapshot as the probe prints it.
QJsonObject toJson(const Snapshot& snapshot);
// The SHA-256 of the state as "dump" prints it, in compact JSON, in hex.
QString digest(const Snapshot& snapshot);

// One probe command line: its JSON answer, or an empty object for a blank
// or comment line. "digest" answers with the SHA-256 of the state as "dump"
// prints it, in compact JSON.
QJsonObject run(Driver& driver, const QString& line);

} // namespace testek::probe
