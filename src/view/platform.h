// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The platform plugin the program runs on. On Windows it asks for the
// FreeType font engine, so that the bundled faces are measured and drawn as
// on Linux; a platform named on the command line (-platform) or in
// QT_QPA_PLATFORM is left as it is.

#include <QByteArray>
#include <QStringList>

namespace testek::view {

// The platform, with its options, that the program asks for when none is
// named: "windows:fontengine=freetype" on Windows, empty (Qt's default)
// elsewhere.
QByteArray preferredPlatform();

// What QT_QPA_PLATFORM must be set to before the application object exists:
// `preferred`, unless the arguments (-platform NAME or --platform NAME) or
// the environment value already name a platform; empty to leave it.
QByteArray platformToSet(const QStringList& arguments, const QByteArray& environment, const QByteArray& preferred);

// Sets QT_QPA_PLATFORM as platformToSet() says for the process's own
// arguments and environment.
void choosePlatform(int argc, char** argv, const QByteArray& preferred = preferredPlatform());

} // namespace testek::view
