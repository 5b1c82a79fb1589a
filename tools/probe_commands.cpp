// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_commands.h"

#include "appearance.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <optional>

namespace testek::probe {

namespace {

QJsonValue text(const QString& s)
{
    return s.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

QJsonValue colour(model::Colour c)
{
    const QString name = view::colourName(c);
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

QJsonValue font(const std::optional<model::Font>& f)
{
    if (!f)
        return QJsonValue::Null;
    return QJsonObject{{"size", f->size},
                       {"bold", f->bold},
                       {"italic", f->italic},
                       {"underline", f->underline},
                       {"color", colour(f->colour)}};
}

QJsonObject toJson(const ControlSnapshot& c)
{
    QJsonObject o{{"name", c.name},
                  {"parent", c.parent},
                  {"left", c.box.x()},
                  {"top", c.box.y()},
                  {"width", c.box.width()},
                  {"height", c.box.height()},
                  {"visible", c.visible},
                  {"enabled", c.enabled},
                  {"text", text(c.text)},
                  {"font", font(c.font)},
                  {"accessibleName", text(c.accessibleName)}};
    switch (c.kind) {
    case model::Kind::Label:
        o["kind"] = "label";
        o["wordWrap"] = c.wordWrap;
        o["autoSize"] = c.autoSize;
        o["alignment"] = c.centred ? "centre" : "left";
        o["background"] = colour(c.background);
        break;
    case model::Kind::Button:
        o["kind"] = "button";
        o["focused"] = c.focused;
        break;
    case model::Kind::Figure:
        o["kind"] = "figure";
        o["figure"] = c.figure;
        o["naturalWidth"] = c.naturalSize.width();
        o["naturalHeight"] = c.naturalSize.height();
        o["accessibleDescription"] = text(c.accessibleDescription);
        break;
    case model::Kind::TabStrip:
        o["kind"] = "tabstrip";
        o["text"] = QJsonValue::Null;
        o["tabs"] = QJsonArray::fromStringList(c.tabs);
        o["tabIndex"] = c.tabIndex;
        break;
    case model::Kind::RadioGroup:
        o["kind"] = "radiogroup";
        o["items"] = QJsonArray::fromStringList(c.items);
        o["itemIndex"] = c.itemIndex;
        o["tag"] = c.tag;
        break;
    }
    return o;
}

QJsonObject toJson(const ScreenSnapshot& s)
{
    QJsonArray controls;
    for (const ControlSnapshot& c : s.controls)
        controls.append(toJson(c));
    QJsonArray menus;
    for (const model::Menu& m : s.menu) {
        QJsonArray commands;
        for (const model::MenuCommand& command : m.commands)
            commands.append(QJsonObject{{"name", command.name}, {"caption", command.caption}});
        menus.append(QJsonObject{{"name", m.name}, {"caption", m.caption}, {"commands", commands}});
    }
    QJsonObject o{{"name", s.name},
                  {"caption", s.caption},
                  {"shown", s.shown},
                  {"left", s.place.x()},
                  {"top", s.place.y()},
                  {"clientWidth", s.clientSize.width()},
                  {"clientHeight", s.clientSize.height()},
                  {"resizable", s.resizable},
                  {"controls", controls},
                  {"menu", menus},
                  {"focus", text(s.focus)},
                  {"focusFrame", s.focusFrame}};
    if (s.exercise) {
        QJsonArray order;
        for (int position : s.exercise->drawOrder)
            order.append(position);
        o["exercise"] = QJsonObject{{"pool", s.exercise->pool},
                                    {"drawOrder", order},
                                    {"questionIndex", s.exercise->questionIndex},
                                    {"correctCount", s.exercise->correctCount}};
    }
    return o;
}

} // namespace

QJsonObject toJson(const Snapshot& snapshot)
{
    QJsonArray screens;
    for (const ScreenSnapshot& s : snapshot.screens)
        screens.append(toJson(s));
    return {{"ended", snapshot.ended},
            {"shown", QJsonArray::fromStringList(snapshot.shown)},
            {"active", snapshot.active.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(snapshot.active)},
            {"screens", screens}};
}

QString digest(const Snapshot& snapshot)
{
    const QByteArray state = QJsonDocument(toJson(snapshot)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(state, QCryptographicHash::Sha256).toHex());
}

namespace {

using Result = Driver::Result;

Result failure(const QString& reason)
{
    return Result{false, reason};
}

// One command line, split into words, and how it is answered.
struct Command {
    QStringList words;
    QString name() const { return words.value(0); }
    bool is(QStringView word, qsizetype size) const { return name() == word && words.size() == size; }
    QJsonObject answer(const Result& r) const
    {
        QJsonObject o{{"cmd", name()}, {"ok", r.ok}};
        if (!r.ok)
            o["reason"] = r.reason;
        return o;
    }
};

// The commands a pupil gives: clicks, keys, tabs, answers, menu commands
// and closing a window.
std::optional<QJsonObject> runPupilCommand(Driver& driver, const Command& c)
{
    const QStringList& words = c.words;
    bool ok = false;
    if (c.is(u"click", 2))
        return c.answer(driver.click(words[1]));
    if (c.is(u"key", 3))
        return c.answer(driver.key(words[1], words[2]));
    if (c.is(u"tab", 3)) {
        const int k = words[2].toInt(&ok);
        return c.answer(ok ? driver.tab(words[1], k) : failure("not a number: " + words[2]));
    }
    if (c.is(u"choose", 3)) {
        const int k = words[2].toInt(&ok);
        return c.answer(ok ? driver.choose(words[1], k) : failure("not a number: " + words[2]));
    }
    if (c.is(u"menu", 2))
        return c.answer(driver.menu(words[1]));
    if (c.is(u"close", 2))
        return c.answer(driver.close(words[1]));
    return std::nullopt;
}

// The commands that set the session's conditions: the seed, a pause to
// read, a window's size, the zoom, and a click where the window system
// delivers it.
std::optional<QJsonObject> runSettingCommand(Driver& driver, const Command& c)
{
    const QStringList& words = c.words;
    bool ok = false;
    if (c.is(u"seed", 2)) {
        const uint n = words[1].toUInt(&ok);
        return c.answer(ok ? driver.seed(n) : failure("not a number: " + words[1]));
    }
    if (c.is(u"pause", 1))
        return c.answer(driver.pause());
    if (c.is(u"resize", 4)) {
        bool okW = false, okH = false;
        const int w = words[2].toInt(&okW), h = words[3].toInt(&okH);
        return c.answer(okW && okH ? driver.resize(words[1], w, h) : failure("not a size"));
    }
    if (c.is(u"zoom", 2)) {
        if (words[1] == u"fit")
            return c.answer(driver.zoomToFit());
        const int percent = words[1].toInt(&ok);
        return c.answer(ok ? driver.zoom(percent) : failure("not a number: " + words[1]));
    }
    if (c.is(u"tap", 4) || c.is(u"press", 4)) {
        bool okX = false, okY = false;
        const int x = words[2].toInt(&okX), y = words[3].toInt(&okY);
        if (!okX || !okY)
            return c.answer(failure("not a point"));
        QJsonObject o = c.answer(driver.tap(words[1], {x, y}, c.name() == u"tap"));
        o["hit"] = text(driver.lastHit());
        return o;
    }
    return std::nullopt;
}

// The commands that read the program: its state, its digest and a
// screen's picture.
std::optional<QJsonObject> runReadingCommand(Driver& driver, const Command& c)
{
    const QStringList& words = c.words;
    if (c.is(u"dump", 1)) {
        QJsonObject o = c.answer({});
        o["state"] = probe::toJson(driver.snapshot());
        return o;
    }
    // The state in one short line, for comparing long runs step by step.
    if (c.is(u"digest", 1)) {
        QJsonObject o = c.answer({});
        o["sha256"] = digest(driver.snapshot());
        return o;
    }
    if (c.is(u"shot", 3)) {
        const auto names = driver.screenNames();
        if (std::find(names.begin(), names.end(), words[1]) == names.end())
            return c.answer(failure("unknown screen " + words[1]));
        if (driver.ended())
            return c.answer(failure("ended"));
        const bool saved = driver.shot(words[1]).save(words[2], "PNG");
        return c.answer(saved ? Result{} : failure("cannot write " + words[2]));
    }
    return std::nullopt;
}

} // namespace

QJsonObject run(Driver& driver, const QString& rawLine)
{
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return {};
    const Command command{line.split(u' ', Qt::SkipEmptyParts)};
    if (std::optional<QJsonObject> answer = runPupilCommand(driver, command))
        return *answer;
    if (std::optional<QJsonObject> answer = runSettingCommand(driver, command))
        return *answer;
    if (std::optional<QJsonObject> answer = runReadingCommand(driver, command))
        return *answer;
    return command.answer(failure("unknown command: " + line));
}

} // namespace testek::probe
