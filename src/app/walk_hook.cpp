// SPDX-License-Identifier: GPL-3.0-or-later
#include "walk_hook.h"

#include "probe_commands.h"
#include "program.h"
#include "pupil_walk.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace testek {

namespace {

// Gives the page a function that plays a seeded random walk and answers with its record as JSON.
// offerWalk keeps a pointer to the page's program and publishes the function on window; the first
// walk with valid arguments destroys that program's screens and clears the pointer, so later walks
// skip this step.
view::Program* pageProgram = nullptr;

// The walk's answer; an empty string for a seed or a count that is no number.
std::string walk(const std::string& seedText, int steps, bool withState)
{
    bool ok = false;
    // As text the seed keeps all 64 bits: a JavaScript number is exact only up to 2^53.
    const quint64 seed = QString::fromStdString(seedText).toULongLong(&ok);
    // Checked before the teardown: a seed such as "12x" leaves the page's program as it was.
    if (!ok || steps < 0)
        return {};
    if (pageProgram) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            QObject::disconnect(screen, nullptr, pageProgram, nullptr);
        pageProgram->destroyScreens();
        pageProgram = nullptr;
    }
    QJsonArray done;
    Walk pupil(seed);
    for (int i = 1; i <= steps; ++i) {
        const WalkStep s = pupil.step();
        done.append(QJsonObject{{"step", i}, {"action", s.action}, {"ok", s.accepted}, {"sha256", s.digest}});
    }
    QJsonObject answer{{"steps", done}};
    if (withState)
        answer["state"] = probe::toJson(pupil.state());
    return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

void offerWalk(view::Program& program)
{
    pageProgram = &program;
    emscripten::val::global("window").set("testekWalk", emscripten::val::module_property("testekWalk"));
}

} // namespace testek

EMSCRIPTEN_BINDINGS(testek_walk)
{
    emscripten::function("testekWalk", &testek::walk);
}
