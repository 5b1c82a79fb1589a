// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_commands.h"

#include "appearance.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace testek::probe {

namespace {

// A null and an empty QString both print as JSON null, so the state has one form for "no text".
QJsonValue text(const QString& s)
{
    return s.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

// A colour for which `view::colourName` gives an empty name prints as null.
QJsonValue colour(model::Colour c)
{
    const QString name = view::colourName(c);
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

// An absent font prints as null instead of an object of defaults. A font that is present can still
// have a null "color" inside it.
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

// The keys common to every kind are set first, then the switch adds or replaces those of the
// control's own kind.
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
    // There is no default case: a kind added to the model without a case here would print without
    // its "kind" key.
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
        // Replaces the "text" set above, so a tab strip prints null there whatever its snapshot
        // holds.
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

// Controls, menus and commands keep the order of the snapshot. JSON arrays are ordered, so a mere
// change of order also changes the digest.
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
    // A screen without exercise data has no "exercise" key at all, rather than a null one.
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

// QJsonObject keeps its keys sorted, so the order in which `toJson` sets them does not matter
// here. Adding, renaming or dropping a key does change the digests, and those recorded earlier no
// longer compare.
QString digest(const Snapshot& snapshot)
{
    const QByteArray state = QJsonDocument(toJson(snapshot)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(state, QCryptographicHash::Sha256).toHex());
}

// Each branch asks for the command word and its exact number of words, so a line with too few or
// too many falls through to the last return. Words are parted by spaces alone, so neither a target
// nor a file name can contain one.
QJsonObject run(Driver& driver, const QString& rawLine)
{
    using Result = Driver::Result;
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return {};
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString cmd = words.value(0);
    // "reason" is present only when the command failed.
    auto answer = [&](const Result& r) {
        QJsonObject o{{"cmd", cmd}, {"ok", r.ok}};
        if (!r.ok)
            o["reason"] = r.reason;
        return o;
    };
    auto failure = [](const QString& reason) { return Result{false, reason}; };
    // `toInt` gives 0 for text it cannot read, which is also a valid index, so callers must look
    // at `ok` before using the number.
    auto number = [&](int i, bool* ok) { return words.value(i).toInt(ok); };
    bool ok = false;
    if (cmd == u"click" && words.size() == 2)
        return answer(driver.click(words[1]));
    if (cmd == u"key" && words.size() == 3)
        return answer(driver.key(words[1], words[2]));
    if (cmd == u"tab" && words.size() == 3) {
        const int k = number(2, &ok);
        // Only the form of the number is checked here. An index such as -1 goes on to the driver,
        // which the walk's refused actions count on.
        return answer(ok ? driver.tab(words[1], k) : failure("not a number: " + words[2]));
    }
    if (cmd == u"choose" && words.size() == 3) {
        const int k = number(2, &ok);
        return answer(ok ? driver.choose(words[1], k) : failure("not a number: " + words[2]));
    }
    if (cmd == u"menu" && words.size() == 2)
        return answer(driver.menu(words[1]));
    if (cmd == u"close" && words.size() == 2)
        return answer(driver.close(words[1]));
    if (cmd == u"seed" && words.size() == 2) {
        // Read as unsigned, so the full 32-bit range is accepted: 4294967295 passes and 4294967296
        // is "not a number".
        const uint n = words[1].toUInt(&ok);
        return answer(ok ? driver.seed(n) : failure("not a number: " + words[1]));
    }
    if (cmd == u"pause" && words.size() == 1)
        return answer(driver.pause());
    if (cmd == u"resize" && words.size() == 4) {
        bool okW = false, okH = false;
        const int w = words[2].toInt(&okW), h = words[3].toInt(&okH);
        return answer(okW && okH ? driver.resize(words[1], w, h) : failure("not a size"));
    }
    if (cmd == u"zoom" && words.size() == 2) {
        // Compared before the number is read, as "fit" would fail to parse.
        if (words[1] == u"fit")
            return answer(driver.zoomToFit());
        const int percent = number(1, &ok);
        return answer(ok ? driver.zoom(percent) : failure("not a number: " + words[1]));
    }
    if ((cmd == u"tap" || cmd == u"press") && words.size() == 4) {
        bool okX = false, okY = false;
        const int x = words[2].toInt(&okX), y = words[3].toInt(&okY);
        // Returns before the driver is touched, so this answer has no "hit" key.
        if (!okX || !okY)
            return answer(failure("not a point"));
        // "tap" and "press" differ only in the last argument, which is false for "press". The tap
        // must come before `lastHit`, which tells where the latest press landed.
        QJsonObject o = answer(driver.tap(words[1], {x, y}, cmd == u"tap"));
        o["hit"] = text(driver.lastHit());
        return o;
    }
    if (cmd == u"dump" && words.size() == 1) {
        // An empty Result has `ok` true, so this starts as a plain success to which the state is
        // added.
        QJsonObject o = answer({});
        o["state"] = toJson(driver.snapshot());
        return o;
    }
    // The state in one short line, for comparing long runs step by step.
    if (cmd == u"digest" && words.size() == 1) {
        // The hash covers the state alone, not the "cmd" and "ok" around it.
        QJsonObject o = answer({});
        o["sha256"] = digest(driver.snapshot());
        return o;
    }
    if (cmd == u"shot" && words.size() == 3) {
        const auto names = driver.screenNames();
        // The name and the end of the program are checked before the shot is taken, so that each
        // gets its own reason instead of "cannot write".
        if (std::find(names.begin(), names.end(), words[1]) == names.end())
            return answer(failure("unknown screen " + words[1]));
        if (driver.ended())
            return answer(failure("ended"));
        // The format is PNG whatever the file's extension says.
        const bool saved = driver.shot(words[1]).save(words[2], "PNG");
        return answer(saved ? Result{} : failure("cannot write " + words[2]));
    }
    // Quotes the whole line, since a known command with the wrong number of words ends here too:
    // "click" alone gives "unknown command: click".
    return answer(failure("unknown command: " + line));
}

} // namespace testek::probe
