// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The compiled-in question banks, found by the command that starts them.

#include "shipped.h"

#include <QtGlobal>

namespace testek::test {

inline const model::exercises::QuestionBank& bankOf(const QString& command)
{
    for (const model::exercises::QuestionBank& bank : content::shippedContent().banks)
        if (bank.command == command)
            return bank;
    qFatal("no bank has the command %s", qPrintable(command));
}

} // namespace testek::test
