// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/content_reader.h"

#include "lessons/validation.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace testek::model::reader {

namespace {

// The number of a screen's name: 11 of "Form11"; 0 for no such name.
int screenNumber(const QString& name)
{
    bool ok = false;
    const int n = name.mid(4).toInt(&ok);
    return name.startsWith(u"Form") && ok && n > 0 && name.mid(4) == QString::number(n) ? n : 0;
}

struct Where {
    QString file;
    int line = 1;
};

QString at(const Where& w, const QString& message)
{
    return QStringLiteral("%1:%2: %3").arg(w.file).arg(w.line).arg(message);
}

QString at(const QString& file, const Place& place, const QString& message)
{
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(place.line).arg(place.column).arg(message);
}

// A lesson's fault where it is: at the name on its row, else at its row,
// else at its screen's line.
QString located(const LessonFile& lesson, const QString& file, const lessons::LessonFault& fault)
{
    const QString row = fault.screen + u'|' + fault.row;
    for (const QString& key : {row + u'|' + fault.field, row}) {
        if (fault.row.isEmpty())
            break;
        if (auto place = lesson.places.find(key); place != lesson.places.end())
            return at(file, place->second, fault.message);
    }
    Where where{file};
    if (auto line = lesson.lines.find(fault.screen); line != lesson.lines.end())
        where.line = line->second;
    return at(where, fault.message);
}

// The files of each kind as read, each with its file's name.
struct ReadFiles {
    std::optional<menu::MainMenu> mainMenu;
    Where mainMenuAt;
    std::vector<std::pair<HubFile, QString>> hubs;
    std::vector<std::pair<LessonFile, QString>> lessons;
    std::vector<std::pair<BankFile, QString>> banks;
};

// Reads every file by its kind; the faults of all files are gathered.
ReadFiles readFiles(const std::vector<SourceFile>& files, QStringList& faults)
{
    ReadFiles read;
    for (const SourceFile& file : files) {
        const QString kind = QFileInfo(file.name).suffix();
        try {
            if (kind == u"lesson") {
                read.lessons.emplace_back(parseLesson(file.name, file.text), file.name);
            } else if (kind == u"hub") {
                read.hubs.emplace_back(parseHub(file.name, file.text), file.name);
            } else if (kind == u"bank") {
                read.banks.emplace_back(parseBank(file.name, file.text), file.name);
            } else if (kind == u"menu") {
                if (read.mainMenu)
                    faults << at({file.name},
                                 QStringLiteral("a second main menu; the first is %1").arg(read.mainMenuAt.file));
                read.mainMenu = parseMainMenu(file.name, file.text);
                read.mainMenuAt = {file.name};
            } else {
                faults << at({file.name}, QStringLiteral("not a content file: .lesson, .hub, .bank or .menu"));
            }
        } catch (const ContentError& e) {
            faults << e.faults();
        }
    }
    if (!read.mainMenu)
        faults << QStringLiteral("the content has no main menu (a .menu file)");
    return read;
}

// Every screen name declared once, as Form<number>; returns every screen
// there is, those of `otherScreens` included.
std::vector<QString> declareScreens(const ReadFiles& read, const std::vector<QString>& otherScreens,
                                    QStringList& faults)
{
    std::map<QString, Where> screens;
    auto declare = [&](const QString& name, const Where& where) {
        if (auto it = screens.find(name); it != screens.end())
            faults << at(
                where,
                QStringLiteral("%1 is declared already, at %2:%3").arg(name, it->second.file).arg(it->second.line));
        else if (!screenNumber(name))
            faults << at(where, QStringLiteral("\"%1\" is no screen name Form<number>").arg(name));
        else
            screens[name] = where;
    };
    declare(read.mainMenu->screen.name, read.mainMenuAt);
    for (const auto& [hub, file] : read.hubs)
        declare(hub.hub.screen.name, {file, hub.line});
    for (const auto& [lesson, file] : read.lessons)
        for (const lessons::LessonScreen& screen : lesson.lesson.screens)
            declare(screen.name, {file, lesson.lines.at(screen.name)});
    std::vector<QString> known(otherScreens);
    for (const auto& [name, where] : screens)
        known.push_back(name);
    return known;
}

// The main menu's links, and each lesson against every screen there is; a
// lesson's fault names its screen's line.
void checkLinks(const ReadFiles& read, const std::vector<QString>& known, QStringList& faults)
{
    for (const menu::MenuLink& link : read.mainMenu->links)
        if (std::find(known.begin(), known.end(), link.target) == known.end())
            faults << at(read.mainMenuAt,
                         QStringLiteral("%1 leads to \"%2\", which is no screen").arg(link.button, link.target));
    for (const auto& [lesson, file] : read.lessons)
        for (const lessons::LessonFault& fault : lessons::lessonFaults(lesson.lesson, known))
            faults << located(lesson, file, fault);
}

// Where each lesson's tab stands: (tab, hub), which orders the lessons.
using TabPlaces = std::map<const LessonFile*, std::pair<size_t, size_t>>;

// Every tab row leads to a lesson's first screen, the lesson names that hub,
// and every lesson is reached by exactly one row. The hubs are put in
// screen order.
TabPlaces checkTabRows(ReadFiles& read, QStringList& faults)
{
    std::sort(read.hubs.begin(), read.hubs.end(), [](const auto& a, const auto& b) {
        return screenNumber(a.first.hub.screen.name) < screenNumber(b.first.hub.screen.name);
    });
    std::map<QString, std::pair<const LessonFile*, QString>> lessonByFirst;
    for (const auto& [lesson, file] : read.lessons)
        if (!lesson.lesson.screens.empty())
            lessonByFirst[lesson.lesson.screens.front().name] = {&lesson, file};
    std::map<const LessonFile*, int> rows;
    TabPlaces place;
    for (size_t h = 0; h < read.hubs.size(); ++h) {
        const HubFile& hub = read.hubs[h].first;
        for (size_t t = 0; t < hub.hub.tabs.size(); ++t) {
            const hubs::HubTab& tab = hub.hub.tabs[t];
            auto it = lessonByFirst.find(tab.lesson);
            if (it == lessonByFirst.end()) {
                faults << at({read.hubs[h].second, hub.line},
                             QStringLiteral("the tab \"%1\" leads to %2, which starts no lesson")
                                 .arg(tab.caption.trimmed(), tab.lesson));
                continue;
            }
            const LessonFile* lesson = it->second.first;
            if (lesson->lesson.hub != hub.hub.screen.name)
                faults << at({it->second.second, 1},
                             QStringLiteral("the lesson's hub is %1, but the tab \"%2\" of %3 leads to it")
                                 .arg(lesson->lesson.hub, tab.caption.trimmed(), hub.hub.screen.name));
            ++rows[lesson];
            place[lesson] = {t, h};
        }
    }
    for (const auto& [lesson, file] : read.lessons)
        if (rows[&lesson] != 1)
            faults << at({file, 1}, rows[&lesson] == 0 ? QStringLiteral("no hub's tab leads to the lesson")
                                                       : QStringLiteral("more than one tab leads to the lesson"));
    return place;
}

// The banks' menus and commands stand in places 1, 2, … without gaps or
// twins, each menu in one place and each command name once.
void checkMenuPlaces(const ReadFiles& read, QStringList& faults)
{
    std::map<int, std::pair<QString, QString>> menus; // place: name, caption
    std::map<std::pair<int, int>, QString> commands;  // (menu place, command place): file
    std::map<QString, QString> commandNames;
    for (const auto& [bank, file] : read.banks) {
        const exercises::QuestionBank& b = bank.bank;
        auto [menu, added] = menus.try_emplace(bank.menuPlace, b.menu, b.menuCaption);
        if (!added && menu->second != std::pair{b.menu, b.menuCaption})
            faults << at(file, bank.menuAt,
                         QStringLiteral("menu place %1 holds %2 \"%3\" elsewhere; expected that menu here, "
                                        "or a place of its own")
                             .arg(bank.menuPlace)
                             .arg(menu->second.first, menu->second.second));
        for (const auto& [p, m] : menus)
            if (p != bank.menuPlace && m.first == b.menu)
                faults << at(file, bank.menuAt,
                             QStringLiteral("the menu %1 stands at place %2 elsewhere; expected %2 here too")
                                 .arg(b.menu)
                                 .arg(p));
        if (auto [c, fresh] = commands.try_emplace({bank.menuPlace, bank.commandPlace}, file); !fresh)
            faults << at(file, bank.commandAt,
                         QStringLiteral("command place %1 of %2 is taken by %3; expected a place of its own")
                             .arg(bank.commandPlace)
                             .arg(b.menu, c->second));
        if (auto [c, fresh] = commandNames.try_emplace(b.command, file); !fresh)
            faults << at(
                file, bank.commandNameAt,
                QStringLiteral("the command %1 is %2's too; expected a name of its own").arg(b.command, c->second));
    }
    int expectedMenu = 1;
    for (const auto& [p, m] : menus)
        if (p != expectedMenu++)
            faults << QStringLiteral("the menus' places have a gap: %1 stands at %2").arg(m.first).arg(p);
    for (const auto& [p, m] : menus) {
        int expected = 1;
        for (const auto& [key, file] : commands)
            if (key.first == p && key.second != expected++)
                faults << at(
                    {file},
                    QStringLiteral("the commands' places in %1 have a gap before %2").arg(m.first).arg(key.second));
    }
}

// The checked files as the content: the hubs in screen order, the lessons
// in tab order, the banks in menu bar order.
Content assemble(ReadFiles& read, const TabPlaces& place)
{
    Content content;
    content.mainMenu = std::move(*read.mainMenu);
    for (auto& [hub, file] : read.hubs)
        content.hubs.push_back(hub.hub);
    std::vector<const LessonFile*> lessonsInOrder;
    for (const auto& [lesson, file] : read.lessons)
        lessonsInOrder.push_back(&lesson);
    std::sort(lessonsInOrder.begin(), lessonsInOrder.end(),
              [&](const LessonFile* a, const LessonFile* b) { return place.at(a) < place.at(b); });
    for (const LessonFile* lesson : lessonsInOrder)
        content.lessons.push_back(lesson->lesson);
    std::sort(read.banks.begin(), read.banks.end(), [](const auto& a, const auto& b) {
        return std::pair{a.first.menuPlace, a.first.commandPlace} < std::pair{b.first.menuPlace, b.first.commandPlace};
    });
    for (auto& [bank, file] : read.banks)
        content.banks.push_back(bank.bank);
    return content;
}

// Every figure's drawing is one there is.
void checkDrawings(const ReadFiles& read, const std::vector<QString>& drawings, QStringList& faults)
{
    const auto check = [&](const std::vector<NamedDrawing>& named, const QString& file) {
        for (const NamedDrawing& drawing : named)
            if (std::find(drawings.begin(), drawings.end(), drawing.name) == drawings.end())
                faults << at(file, drawing.at,
                             QStringLiteral("there is no drawing %1.svg; expected the name of a drawing in the "
                                            "drawings' folder")
                                 .arg(drawing.name));
    };
    for (const auto& [hub, file] : read.hubs)
        check(hub.drawings, file);
    for (const auto& [lesson, file] : read.lessons)
        check(lesson.drawings, file);
}

Content readChecked(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens,
                    const std::vector<QString>* drawings)
{
    QStringList faults;
    ReadFiles read = readFiles(files, faults);
    if (!faults.isEmpty())
        throw ContentError(faults);
    if (drawings)
        checkDrawings(read, *drawings, faults);
    const std::vector<QString> known = declareScreens(read, otherScreens, faults);
    checkLinks(read, known, faults);
    const TabPlaces place = checkTabRows(read, faults);
    checkMenuPlaces(read, faults);
    if (!faults.isEmpty())
        throw ContentError(faults);
    return assemble(read, place);
}

} // namespace

Content readContent(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens)
{
    return readChecked(files, otherScreens, nullptr);
}

Content readContent(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens,
                    const std::vector<QString>& drawings)
{
    return readChecked(files, otherScreens, &drawings);
}

} // namespace testek::model::reader
