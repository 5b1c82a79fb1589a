// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables.h"

namespace testek::content::tables {

QString Reader::text()
{
    const int at = number();
    const int length = number();
    return QString::fromUtf8(m_texts + at, length);
}

std::vector<QString> Reader::texts()
{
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

ui::Font Reader::font()
{
    ui::Font f;
    f.size = number();
    f.bold = number();
    f.italic = number();
    f.underline = number();
    f.colour = ui::Colour(number());
    return f;
}

std::vector<ui::Control> Reader::controls()
{
    std::vector<ui::Control> all(static_cast<size_t>(number()));
    for (ui::Control& c : all) {
        c.kind = ui::Kind(number());
        c.name = text();
        const int x = number();
        const int y = number();
        const QSize extent = size();
        c.box = {x, y, extent.width(), extent.height()};
        c.text = text();
        if (number())
            c.font = font();
        c.state = ui::State(number());
        c.figure = text();
        c.items = texts();
        c.tag = number();
        c.parent = text();
        c.breaksBefore = texts();
        c.lineStarts.resize(static_cast<size_t>(number()));
        for (int& start : c.lineStarts)
            start = number();
    }
    return all;
}

ui::Screen Reader::screen()
{
    ui::Screen s;
    s.name = text();
    s.caption = text();
    s.size = size();
    s.resizable = number();
    s.font = font();
    s.controls = controls();
    return s;
}

std::vector<lessons::Change> Reader::changes()
{
    std::vector<lessons::Change> all(static_cast<size_t>(number()));
    for (lessons::Change& c : all) {
        c.op = lessons::Change::Op(number());
        c.control = text();
    }
    return all;
}

lessons::LessonScreen Reader::lessonScreen()
{
    lessons::LessonScreen s;
    s.name = text();
    s.caption = text();
    s.size = size();
    s.font = font();
    s.controls = controls();
    s.navigation.resize(static_cast<size_t>(number()));
    for (lessons::Navigation& n : s.navigation) {
        n.button = text();
        n.role = lessons::Role(number());
        n.target = text();
    }
    s.steps.resize(static_cast<size_t>(number()));
    for (lessons::Step& step : s.steps) {
        step.button = text();
        step.changes = changes();
    }
    s.reset = changes();
    return s;
}

hubs::Hub Reader::hub()
{
    hubs::Hub h;
    h.screen = screen();
    h.strip = text();
    h.nextButton = text();
    h.backButton = text();
    h.exitButton = text();
    h.generalCaption = text();
    h.tabs.resize(static_cast<size_t>(number()));
    for (hubs::HubTab& tab : h.tabs) {
        tab.caption = text();
        tab.figure = text();
        tab.lesson = text();
    }
    return h;
}

menu::MainMenu Reader::mainMenu()
{
    menu::MainMenu m;
    m.screen = screen();
    m.links.resize(static_cast<size_t>(number()));
    for (menu::MenuLink& link : m.links) {
        link.button = text();
        link.target = text();
    }
    m.closeButton = text();
    return m;
}

QuestionBank Reader::bank()
{
    QuestionBank b;
    b.topic = text();
    b.menu = text();
    b.menuCaption = text();
    b.command = text();
    b.commandCaption = text();
    for (QString& record : texts())
        b.records << std::move(record);
    b.solutions.resize(size_t(number()));
    for (exercises::Solution& s : b.solutions) {
        s.kind = exercises::Solution::Kind(number());
        s.symbol = text();
        s.expression = text();
        s.unit = text();
        s.value = text().toDouble();
    }
    return b;
}

} // namespace testek::content::tables
