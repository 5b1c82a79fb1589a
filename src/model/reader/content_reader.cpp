// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/content_reader.h"

#include "lessons/validation.h"

#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace testek::model::reader {

namespace {

// The number of a screen's name: 11 of "Form11"; 0 for no such name.
int screenNumber(const QString& name)
{
    bool ok = false;
    const int n = name.mid(4).toInt(&ok);
    return name.startsWith(u"Form") && ok && n > 0 && name.mid(4) == QString::number(n) ? n : 0;
}

// A place in one of the files.
struct Where {
    QString file;
    Place at{1, 1};
};

QString at(const QString& file, const Place& place, const QString& message)
{
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(place.line).arg(place.column).arg(message);
}

QString at(const Where& w, const QString& message)
{
    return at(w.file, w.at, message);
}

// Where a lesson's screen is named; the lesson's hub for no screen of its.
Place screenAt(const LessonFile& lesson, const QString& screen)
{
    auto place = lesson.places.find(screen + QStringLiteral("|screen"));
    return place == lesson.places.end() ? lesson.hubAt : place->second;
}

// A lesson's fault where it is: at the name on its row, else at its row,
// else at its screen's name (a fault of the whole lesson: at its hub).
QString located(const LessonFile& lesson, const QString& file, const lessons::LessonFault& fault)
{
    const QString row = fault.screen + u'|' + fault.row;
    for (const QString& key : {row + u'|' + fault.field, row}) {
        if (fault.row.isEmpty())
            break;
        if (auto place = lesson.places.find(key); place != lesson.places.end())
            return at(file, place->second, fault.message);
    }
    return at(file, screenAt(lesson, fault.screen), fault.message);
}

// The files of each kind as read, each with its file's name.
struct ReadFiles {
    std::optional<MenuFile> mainMenu;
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
                    faults << at({file.name}, QStringLiteral("a second main menu; the first is %1; expected one .menu "
                                                             "file")
                                                  .arg(read.mainMenuAt.file));
                read.mainMenu = parseMainMenu(file.name, file.text);
                read.mainMenuAt = {file.name, read.mainMenu->at};
            } else {
                faults << at({file.name},
                             QStringLiteral("not a content file; expected a .lesson, .hub, .bank or .menu file"));
            }
        } catch (const ContentError& e) {
            faults << e.faults();
        }
    }
    if (!read.mainMenu)
        faults << QStringLiteral("the content has no main menu; expected a .menu file among the content files");
    return read;
}

// Every screen name declared once, as Form<number>, and the screens
// numbered 1, 2, … without gaps, as the program makes them in number order;
// returns every screen there is, those of `otherScreens` included.
std::vector<QString> declareScreens(const ReadFiles& read, const std::vector<QString>& otherScreens,
                                    QStringList& faults)
{
    std::map<QString, Where> screens;
    auto declare = [&](const QString& name, const Where& where) {
        if (auto it = screens.find(name); it != screens.end())
            faults << at(where, QStringLiteral("%1 is declared already, at %2:%3:%4; expected a name of its own")
                                    .arg(name, it->second.file)
                                    .arg(it->second.at.line)
                                    .arg(it->second.at.column));
        else if (!screenNumber(name))
            faults << at(where, QStringLiteral("\"%1\" is no screen name; expected Form<number>").arg(name));
        else
            screens[name] = where;
    };
    declare(read.mainMenu->menu.screen.name, read.mainMenuAt);
    for (const auto& [hub, file] : read.hubs)
        declare(hub.hub.screen.name, {file, hub.at});
    for (const auto& [lesson, file] : read.lessons)
        for (const lessons::LessonScreen& screen : lesson.lesson.screens)
            declare(screen.name, {file, screenAt(lesson, screen.name)});
    std::vector<QString> known(otherScreens);
    for (const auto& [name, where] : screens)
        known.push_back(name);
    // With every number distinct and none past the count, none is missing.
    const int count = int(known.size());
    QStringList free;
    for (int n = 1; n <= count; ++n)
        if (std::find(known.begin(), known.end(), QStringLiteral("Form%1").arg(n)) == known.end())
            free << QStringLiteral("Form%1").arg(n);
    for (const auto& [name, where] : screens)
        if (screenNumber(name) > count)
            faults << at(where, QStringLiteral("%1 is numbered past the %2 screens there are; expected a free "
                                               "number: %3")
                                    .arg(name)
                                    .arg(count)
                                    .arg(free.join(QStringLiteral(", "))));
    return known;
}

// The main menu's links, and each lesson against every screen there is; a
// lesson's fault names the row and the name on it at fault.
void checkLinks(const ReadFiles& read, const std::vector<QString>& known, QStringList& faults)
{
    const std::vector<menu::MenuLink>& links = read.mainMenu->menu.links;
    for (size_t i = 0; i < links.size(); ++i)
        if (std::find(known.begin(), known.end(), links[i].target) == known.end())
            faults << at(read.mainMenuAt.file, read.mainMenu->targetAt[i],
                         QStringLiteral("%1 leads to \"%2\", which is no screen; expected the name of a screen")
                             .arg(links[i].button, links[i].target));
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
                faults << at(read.hubs[h].second, hub.tabLessonAt[t],
                             QStringLiteral("the tab \"%1\" leads to %2, which starts no lesson; expected the first "
                                            "screen of a lesson")
                                 .arg(tab.caption.trimmed(), tab.lesson));
                continue;
            }
            const LessonFile* lesson = it->second.first;
            if (lesson->lesson.hub != hub.hub.screen.name)
                faults << at(it->second.second, lesson->hubAt,
                             QStringLiteral("the lesson's hub is %1, but the tab \"%2\" of %3 leads to it; expected "
                                            "%3")
                                 .arg(lesson->lesson.hub, tab.caption.trimmed(), hub.hub.screen.name));
            ++rows[lesson];
            place[lesson] = {t, h};
        }
    }
    for (const auto& [lesson, file] : read.lessons) {
        if (rows[&lesson] == 1 || lesson.lesson.screens.empty())
            continue;
        const QString& first = lesson.lesson.screens.front().name;
        faults << at(file, screenAt(lesson, first),
                     QStringLiteral("%1 tabs lead to the lesson; expected one tab row of %2 to lead to %3")
                         .arg(rows[&lesson] == 0 ? QStringLiteral("no") : QString::number(rows[&lesson]),
                              lesson.lesson.hub, first));
    }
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
    for (const auto& [p, m] : menus) {
        if (p != expectedMenu)
            for (const auto& [bank, file] : read.banks)
                if (bank.menuPlace == p)
                    faults << at(file, bank.menuAt,
                                 QStringLiteral("the menus' places have a gap: %1 stands at %2; expected %3")
                                     .arg(m.first)
                                     .arg(p)
                                     .arg(expectedMenu));
        expectedMenu = p + 1;
    }
    for (const auto& [p, m] : menus) {
        int expected = 1;
        for (const auto& [key, file] : commands) {
            if (key.first != p)
                continue;
            if (key.second != expected)
                for (const auto& [bank, bankFile] : read.banks)
                    if (bankFile == file)
                        faults << at(file, bank.commandAt,
                                     QStringLiteral("the commands' places in %1 have a gap before %2; expected %3")
                                         .arg(m.first)
                                         .arg(key.second)
                                         .arg(expected));
            expected = key.second + 1;
        }
    }
}

// The letters of a caption that are plain ASCII: "Téglatest" gives "Tglatest".
QString plainLetters(const QString& caption)
{
    QString letters;
    for (const QChar c : caption)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            letters += c;
    return letters;
}

// Every menu and command is named as the menu bar names its items: the
// caption's plain-ASCII letters, then a number counting that stem on the
// menu bar up to the item, menus and commands together in menu order, each
// menu before its commands ("Kocka1" under Felszín, "Kocka2" under
// Térfogat; the menu Térfogat is "Trfogat1", a command Térfogat after it
// "Trfogat2"). The names are the handlers' and the question sheet's topics.
void checkItemNames(const ReadFiles& read, QStringList& faults)
{
    std::vector<const std::pair<BankFile, QString>*> order;
    for (const auto& bank : read.banks)
        order.push_back(&bank);
    std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return std::pair{a->first.menuPlace, a->first.commandPlace}
               < std::pair{b->first.menuPlace, b->first.commandPlace};
    });
    std::map<QString, int> stems;
    std::set<int> menusNamed;
    const auto expect = [&](const QString& caption, const QString& name, const QString& file, const Place& place,
                            const char* what) {
        const QString stem = plainLetters(caption);
        const QString expected = stem + QString::number(++stems[stem]);
        if (name != expected)
            faults << at(file, place,
                         QStringLiteral("the %1 \"%2\" is named %3; expected %4, its caption's plain-ASCII letters "
                                        "and the count of that name on the menu bar up to it")
                             .arg(QString::fromLatin1(what), caption, name, expected));
    };
    for (const auto* entry : order) {
        const BankFile& bank = entry->first;
        if (menusNamed.insert(bank.menuPlace).second)
            expect(bank.bank.menuCaption, bank.bank.menu, entry->second, bank.menuNameAt, "menu");
        expect(bank.bank.commandCaption, bank.bank.command, entry->second, bank.commandNameAt, "command");
    }
}

// The checked files as the content: the hubs in screen order, the lessons
// in tab order, the banks in menu bar order.
Content assemble(ReadFiles& read, const TabPlaces& place)
{
    Content content;
    content.mainMenu = std::move(read.mainMenu->menu);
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

// A figure's drawing against its box: the box shows all of it, or the
// figure says that its box cuts it.
void checkNaturalSize(const NamedDrawing& named, QSize size, const QString& file, QStringList& faults)
{
    const bool fits = size.width() <= named.box.width() && size.height() <= named.box.height();
    const QString shows = QStringLiteral("%1 shows %2.svg, %3 × %4 px, in a box of %5 × %6")
                              .arg(named.figure, named.name)
                              .arg(size.width())
                              .arg(size.height())
                              .arg(named.box.width())
                              .arg(named.box.height());
    if (!fits && !named.cut)
        faults << at(file, named.at,
                     QStringLiteral("%1, which cuts it off; expected a drawing no larger than its box (width, height "
                                    "and viewBox at most %2 × %3), or \"cut\" among the figure's states where the "
                                    "box cuts it on purpose")
                         .arg(shows)
                         .arg(named.box.width())
                         .arg(named.box.height()));
    else if (fits && named.cut)
        faults << at(file, named.at,
                     QStringLiteral("%1, which it fits, but the figure says \"cut\"; expected no \"cut\"").arg(shows));
}

// Every figure's drawing is one there is, and fits its box.
void checkDrawings(const ReadFiles& read, const std::vector<Drawing>& drawings, QStringList& faults)
{
    const auto check = [&](const std::vector<NamedDrawing>& named, const QString& file) {
        for (const NamedDrawing& drawing : named) {
            const auto there = std::find_if(drawings.begin(), drawings.end(),
                                            [&](const Drawing& d) { return d.name == drawing.name; });
            if (there == drawings.end())
                faults << at(file, drawing.at,
                             QStringLiteral("there is no drawing %1.svg; expected the name of a drawing in the "
                                            "drawings' folder")
                                 .arg(drawing.name));
            else if (there->size.isValid())
                checkNaturalSize(drawing, there->size, file, faults);
        }
    };
    for (const auto& [hub, file] : read.hubs)
        check(hub.drawings, file);
    for (const auto& [lesson, file] : read.lessons)
        check(lesson.drawings, file);
}

Content readChecked(const std::vector<SourceFile>& files, const std::vector<QString>& otherScreens,
                    const std::vector<Drawing>* drawings)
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
    const qsizetype before = faults.size();
    checkMenuPlaces(read, faults);
    // Names are counted in menu order, which needs sound places.
    if (faults.size() == before)
        checkItemNames(read, faults);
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
                    const std::vector<Drawing>& drawings)
{
    return readChecked(files, otherScreens, &drawings);
}

} // namespace testek::model::reader
