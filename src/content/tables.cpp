// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

namespace testek::content::tables {

// Turns the packed tables back into screens, lessons, hubs, the main menu and question banks.
// Every method reads from the shared position m_at and moves it on, so larger records are read by
// calling the smaller readers in turn. Nothing in the data marks where a field begins: the order
// of the calls is the format, and a read added, dropped or moved shifts everything after it.
QString Reader::text()
{
    // Two statements fix the order, place before length; as arguments of one call the two reads
    // could happen in either order.
    const int at = number();
    const int length = number();
    return QString::fromUtf8(m_texts + at, length);
}

std::vector<QString> Reader::texts()
{
    // The count is read while the vector is sized, before the loop reads the first item. A count
    // of 0 gives an empty list and reads no further.
    std::vector<QString> all(static_cast<size_t>(number()));
    for (QString& t : all)
        t = text();
    return all;
}

QSize Reader::size()
{
    const int width = number();
    return {width, number()};
}

model::Font Reader::font()
{
    model::Font f;
    f.size = number();
    f.bold = number();
    f.italic = number();
    f.underline = number();
    f.colour = model::Colour(number());
    return f;
}

std::vector<model::Control> Reader::controls()
{
    std::vector<model::Control> all(static_cast<size_t>(number()));
    for (model::Control& c : all) {
        c.kind = model::Kind(number());
        c.name = text();
        const int x = number();
        const int y = number();
        const QSize extent = size();
        c.box = {x, y, extent.width(), extent.height()};
        c.text = text();
        // A flag comes first. When it is 0 no font follows, and c.font stays empty, which means
        // the screen's font.
        if (number())
            c.font = font();
        c.state = model::State(number());
        c.figure = text();
        c.items = texts();
        c.tag = number();
        c.parent = text();
        c.breaksBefore = texts();
        // This list has a count of its own, apart from that of breaksBefore. An entry may be -1
        // for a text not found: number() decodes the byte 1 as 0 ^ -1 = -1.
        c.lineStarts.resize(static_cast<size_t>(number()));
        for (int& start : c.lineStarts)
            start = number();
    }
    return all;
}

model::Screen Reader::screen()
{
    // The record holds no menu and no lesson step, so those fields keep their defaults.
    model::Screen s;
    s.name = text();
    s.caption = text();
    s.size = size();
    s.resizable = number();
    s.font = font();
    s.controls = controls();
    return s;
}

std::vector<model::lessons::Change> Reader::changes()
{
    std::vector<model::lessons::Change> all(static_cast<size_t>(number()));
    for (model::lessons::Change& c : all) {
        c.op = model::lessons::Change::Op(number());
        c.control = text();
    }
    return all;
}

model::lessons::LessonScreen Reader::lessonScreen()
{
    model::lessons::LessonScreen s;
    s.name = text();
    s.caption = text();
    s.size = size();
    s.font = font();
    s.controls = controls();
    s.navigation.resize(static_cast<size_t>(number()));
    for (model::lessons::Navigation& n : s.navigation) {
        n.button = text();
        n.role = model::lessons::Role(number());
        n.target = text();
    }
    s.steps.resize(static_cast<size_t>(number()));
    for (model::lessons::Step& step : s.steps) {
        step.button = text();
        step.changes = changes();
    }
    s.reset = changes();
    return s;
}

model::hubs::Hub Reader::hub()
{
    model::hubs::Hub h;
    h.screen = screen();
    h.strip = text();
    h.nextButton = text();
    h.backButton = text();
    h.exitButton = text();
    h.generalCaption = text();
    h.tabs.resize(static_cast<size_t>(number()));
    for (model::hubs::HubTab& tab : h.tabs) {
        tab.caption = text();
        tab.figure = text();
        tab.lesson = text();
    }
    return h;
}

model::menu::MainMenu Reader::mainMenu()
{
    model::menu::MainMenu m;
    m.screen = screen();
    m.links.resize(static_cast<size_t>(number()));
    for (model::menu::MenuLink& link : m.links) {
        link.button = text();
        link.target = text();
    }
    m.closeButton = text();
    return m;
}

model::exercises::QuestionBank Reader::bank()
{
    model::exercises::QuestionBank b;
    b.topic = text();
    b.menu = text();
    b.menuCaption = text();
    b.command = text();
    b.commandCaption = text();
    // The list texts() returns lives until the loop ends, so its strings can be moved out instead
    // of copied.
    for (QString& record : texts())
        b.records << std::move(record);
    b.solutions.resize(size_t(number()));
    for (model::exercises::Solution& s : b.solutions) {
        s.kind = model::exercises::Solution::Kind(number());
        s.symbol = text();
        s.expression = text();
        s.unit = text();
        s.value = text().toDouble();
    }
    return b;
}

} // namespace testek::content::tables
