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

} // namespace

Content readContent(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens)
{
    QStringList faults;
    std::optional<menu::MainMenu> mainMenu;
    Where mainMenuAt;
    std::vector<std::pair<HubFile, QString>> hubFiles;
    std::vector<std::pair<LessonFile, QString>> lessonFiles;
    std::vector<std::pair<BankFile, QString>> bankFiles;
    for (const SourceFile& file : files) {
        const QString kind = QFileInfo(file.name).suffix();
        try {
            if (kind == u"lesson") {
                lessonFiles.emplace_back(parseLesson(file.name, file.text), file.name);
            } else if (kind == u"hub") {
                hubFiles.emplace_back(parseHub(file.name, file.text), file.name);
            } else if (kind == u"bank") {
                bankFiles.emplace_back(parseBank(file.name, file.text), file.name);
            } else if (kind == u"menu") {
                if (mainMenu)
                    faults << at({file.name},
                                 QStringLiteral("a second main menu; the first is %1").arg(mainMenuAt.file));
                mainMenu = parseMainMenu(file.name, file.text);
                mainMenuAt = {file.name};
            } else {
                faults << at({file.name}, QStringLiteral("not a content file: .lesson, .hub, .bank or .menu"));
            }
        } catch (const ContentError& e) {
            faults << e.faults();
        }
    }
    if (!mainMenu)
        faults << QStringLiteral("the content has no main menu (a .menu file)");
    if (!faults.isEmpty())
        throw ContentError(faults);

    // Every screen, where it is declared.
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
    declare(mainMenu->screen.name, mainMenuAt);
    for (const auto& [hub, file] : hubFiles)
        declare(hub.hub.screen.name, {file, hub.line});
    for (const auto& [lesson, file] : lessonFiles)
        for (const lessons::LessonScreen& screen : lesson.lesson.screens)
            declare(screen.name, {file, lesson.lines.at(screen.name)});
    std::vector<QString> known(otherScreens);
    for (const auto& [name, where] : screens)
        known.push_back(name);

    for (const menu::MenuLink& link : mainMenu->links)
        if (std::find(known.begin(), known.end(), link.target) == known.end())
            faults << at(mainMenuAt,
                         QStringLiteral("%1 leads to \"%2\", which is no screen").arg(link.button, link.target));

    // Each lesson, checked against every screen; a fault names its screen's line.
    for (const auto& [lesson, file] : lessonFiles) {
        for (const QString& fault : lessons::validateLesson(lesson.lesson, known)) {
            Where where{file};
            const QString screen = fault.section(u':', 0, 0);
            if (auto line = lesson.lines.find(screen); line != lesson.lines.end())
                where.line = line->second;
            faults << at(where, fault);
        }
    }

    // The hubs' tab rows and the lessons they lead to.
    std::sort(hubFiles.begin(), hubFiles.end(), [](const auto& a, const auto& b) {
        return screenNumber(a.first.hub.screen.name) < screenNumber(b.first.hub.screen.name);
    });
    std::map<QString, std::pair<const LessonFile*, QString>> lessonByFirst;
    for (const auto& [lesson, file] : lessonFiles)
        if (!lesson.lesson.screens.empty())
            lessonByFirst[lesson.lesson.screens.front().name] = {&lesson, file};
    std::map<const LessonFile*, int> rows;
    std::map<const LessonFile*, std::pair<size_t, size_t>> place;
    for (size_t h = 0; h < hubFiles.size(); ++h) {
        const HubFile& hub = hubFiles[h].first;
        for (size_t t = 0; t < hub.hub.tabs.size(); ++t) {
            const hubs::HubTab& tab = hub.hub.tabs[t];
            auto it = lessonByFirst.find(tab.lesson);
            if (it == lessonByFirst.end()) {
                faults << at({hubFiles[h].second, hub.line},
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
    for (const auto& [lesson, file] : lessonFiles)
        if (rows[&lesson] != 1)
            faults << at({file, 1}, rows[&lesson] == 0 ? QStringLiteral("no hub's tab leads to the lesson")
                                                       : QStringLiteral("more than one tab leads to the lesson"));

    // The banks' places on the menu bar.
    std::map<int, std::pair<QString, QString>> menus; // place: name, caption
    std::map<std::pair<int, int>, QString> commands;  // (menu place, command place): file
    std::map<QString, QString> commandNames;
    for (const auto& [bank, file] : bankFiles) {
        const exercises::QuestionBank& b = bank.bank;
        auto [menu, added] = menus.try_emplace(bank.menuPlace, b.menu, b.menuCaption);
        if (!added && menu->second != std::pair{b.menu, b.menuCaption})
            faults << at({file}, QStringLiteral("menu place %1 holds %2 \"%3\" elsewhere")
                                     .arg(bank.menuPlace)
                                     .arg(menu->second.first, menu->second.second));
        for (const auto& [p, m] : menus)
            if (p != bank.menuPlace && m.first == b.menu)
                faults << at({file}, QStringLiteral("the menu %1 stands at place %2 elsewhere").arg(b.menu).arg(p));
        if (auto [c, fresh] = commands.try_emplace({bank.menuPlace, bank.commandPlace}, file); !fresh)
            faults << at(
                {file},
                QStringLiteral("command place %1 of %2 is taken by %3").arg(bank.commandPlace).arg(b.menu, c->second));
        if (auto [c, fresh] = commandNames.try_emplace(b.command, file); !fresh)
            faults << at({file}, QStringLiteral("the command %1 is %2's too").arg(b.command, c->second));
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
    if (!faults.isEmpty())
        throw ContentError(faults);

    Content content;
    content.mainMenu = std::move(*mainMenu);
    for (auto& [hub, file] : hubFiles)
        content.hubs.push_back(hub.hub);
    std::vector<const LessonFile*> lessonsInOrder;
    for (const auto& [lesson, file] : lessonFiles)
        lessonsInOrder.push_back(&lesson);
    std::sort(lessonsInOrder.begin(), lessonsInOrder.end(),
              [&](const LessonFile* a, const LessonFile* b) { return place[a] < place[b]; });
    for (const LessonFile* lesson : lessonsInOrder)
        content.lessons.push_back(lesson->lesson);
    std::sort(bankFiles.begin(), bankFiles.end(), [](const auto& a, const auto& b) {
        return std::pair{a.first.menuPlace, a.first.commandPlace} < std::pair{b.first.menuPlace, b.first.commandPlace};
    });
    for (auto& [bank, file] : bankFiles)
        content.banks.push_back(bank.bank);
    return content;
}

} // namespace testek::model::reader
