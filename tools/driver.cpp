#include "driver.h"

#include "app/program.h"
#include "exercises/exercise_screen.h"
#include "ui/appearance.h"
#include "ui/screen_window.h"
#include "ui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <optional>

namespace testek {

// The name of what holds the screen's keyboard focus: a control, the menu
// bar, or the menu open on it; empty when nothing does.
QString focusName(const ui::ScreenWindow& screen)
{
    if (QMenuBar* bar = screen.menuBar()) {
        for (const QAction* action : bar->actions())
            if (action->menu() && action->menu()->isVisible())
                return action->menu()->objectName();
        if (screen.focusWidget() == bar)
            return bar->objectName();
    }
    const QWidget* focus = screen.focusWidget();
    const auto& decls = screen.declaration().controls;
    for (size_t i = 0; focus && i < decls.size(); ++i) {
        QWidget* w = screen.controls()[i];
        const auto* group = qobject_cast<ui::RadioGroupView*>(w);
        if (group ? group->holdsFocus() : focus == w || focus == w->focusProxy())
            return decls[i].name;
    }
    return {};
}

namespace {

QJsonValue text(const QString& s)
{
    return s.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

QJsonValue colour(ui::Colour c)
{
    const QString name = ui::colourName(c);
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

QJsonObject font(const ui::Font& f)
{
    return {{"size", f.size}, {"bold", f.bold}, {"italic", f.italic}, {"underline", f.underline},
            {"color", colour(f.colour)}};
}

QJsonObject controlState(const ui::ScreenWindow& screen, QWidget* w, const ui::Control& decl)
{
    QJsonObject c{{"name", decl.name},
                  {"parent", decl.parent.isEmpty() ? screen.name() : decl.parent},
                  {"left", w->x()},
                  {"top", w->y()},
                  {"width", w->width()},
                  {"height", w->height()},
                  {"visible", !w->isHidden()},
                  {"enabled", !w->testAttribute(Qt::WA_Disabled)}};
    if (auto* label = qobject_cast<ui::LabelView*>(w)) {
        c["kind"] = "label";
        c["text"] = text(label->caption());
        c["font"] = font(label->labelFont());
        c["wordWrap"] = label->wordWrap();
        c["autoSize"] = label->autoSize();
        c["alignment"] = label->centred() ? "centre" : "left";
        c["background"] = colour(label->background());
    } else if (auto* button = qobject_cast<ui::ButtonView*>(w)) {
        c["kind"] = "button";
        c["text"] = text(button->text());
        c["font"] = font(button->buttonFont());
        c["focused"] = screen.focusWidget() == button;
    } else if (auto* figure = qobject_cast<ui::FigureView*>(w)) {
        c["kind"] = "figure";
        c["text"] = QJsonValue::Null;
        c["font"] = QJsonValue::Null;
        c["figure"] = figure->resource();
        const QSize natural = figure->naturalSize();
        c["naturalWidth"] = natural.width();
        c["naturalHeight"] = natural.height();
    } else if (auto* strip = qobject_cast<ui::TabStripView*>(w)) {
        c["kind"] = "tabstrip";
        c["text"] = QJsonValue::Null;
        c["font"] = font(strip->stripFont());
        c["tabs"] = QJsonArray::fromStringList(strip->tabs());
        c["tabIndex"] = strip->tabIndex();
    } else if (auto* group = qobject_cast<ui::RadioGroupView*>(w)) {
        c["kind"] = "radiogroup";
        c["text"] = text(group->caption());
        c["font"] = font(group->groupFont());
        c["items"] = QJsonArray::fromStringList(group->items());
        c["itemIndex"] = group->itemIndex();
        c["tag"] = group->tag();
    }
    return c;
}

QJsonValue focusOf(const ui::ScreenWindow& screen)
{
    const QString name = focusName(screen);
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

QJsonObject screenState(const ui::ScreenWindow& screen)
{
    QJsonArray controls;
    const auto& decls = screen.declaration().controls;
    for (size_t i = 0; i < decls.size(); ++i)
        controls.append(controlState(screen, screen.controls()[i], decls[i]));
    QJsonArray menus;
    for (const ui::Menu& m : screen.declaration().menu) {
        QJsonArray commands;
        for (const ui::MenuCommand& command : m.commands)
            commands.append(QJsonObject{{"name", command.name}, {"caption", command.caption}});
        menus.append(QJsonObject{{"name", m.name}, {"caption", m.caption}, {"commands", commands}});
    }
    QJsonObject s{{"name", screen.name()},
                  {"caption", screen.windowTitle()},
                  {"shown", screen.isVisible()},
                  {"left", ui::ScreenWindow::place.x()},
                  {"top", ui::ScreenWindow::place.y()},
                  {"clientWidth", screen.client()->width()},
                  {"clientHeight", screen.client()->height()},
                  {"resizable", screen.declaration().resizable},
                  {"controls", controls},
                  {"menu", menus},
                  {"focus", focusOf(screen)},
                  {"focusFrame", screen.showsFocusFrame()}};
    const QJsonObject exercise = exercises::exerciseState(screen);
    if (!exercise.isEmpty())
        s["exercise"] = exercise;
    return s;
}

Driver::Result failure(const QString& reason)
{
    return {false, reason};
}

} // namespace

Driver::Driver() : m_program(std::make_unique<Program>())
{
    m_program->start();
    settle();
}

Driver::~Driver() = default;

bool Driver::ended() const
{
    return m_program->ended();
}

void Driver::settle()
{
    QCoreApplication::processEvents();
}

void Driver::afterAction()
{
    settle();
    if (m_program->ended() && !m_program->screens().empty()) {
        const int before = m_program->destroyedScreens();
        m_program->destroyScreens();
        m_destroyed = m_program->destroyedScreens() - before;
        settle();
    }
}

Driver::Target Driver::find(const QString& target, bool mustBeUsable) const
{
    Target t;
    if (m_program->ended()) {
        t.result = failure("ended");
        return t;
    }
    const qsizetype dot = target.indexOf(u'.');
    const QString screenName = dot < 0 ? target : target.left(dot);
    t.screen = m_program->screen(screenName);
    if (!t.screen) {
        t.result = failure("unknown screen " + screenName);
        return t;
    }
    if (dot >= 0) {
        const QString controlName = target.mid(dot + 1);
        t.control = t.screen->control(controlName);
        if (!t.control) {
            t.result = failure("unknown control " + target);
            return t;
        }
    }
    if (!mustBeUsable)
        return t;
    if (!t.screen->isVisible()) {
        t.result = failure("screen not shown: " + screenName);
        return t;
    }
    if (t.control && !t.control->isVisible()) {
        t.result = failure("hidden: " + target);
        return t;
    }
    if (t.control && !t.control->isEnabled()) {
        t.result = failure("disabled: " + target);
        return t;
    }
    return t;
}

void Driver::dismissMenus()
{
    // A pupil's click or a key aimed at a control lands outside an open menu,
    // which closes it first.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

Driver::Result Driver::click(const QString& target)
{
    Target t = find(target, true);
    if (!t.result.ok)
        return t.result;
    if (!t.control)
        return failure("not a control: " + target);
    dismissMenus();
    t.screen->activateWindow();
    QTest::mouseClick(t.control, Qt::LeftButton, {}, t.control->rect().center());
    afterAction();
    return {};
}

namespace {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys a pupil presses, by their probe names; Shift+Tab arrives as Backtab.
std::optional<KeyPress> keyNamed(const QString& name)
{
    static const std::map<QString, KeyPress> keys{
        {"space", {Qt::Key_Space, {}}}, {"enter", {Qt::Key_Return, {}}},
        {"tab", {Qt::Key_Tab, {}}},     {"backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"left", {Qt::Key_Left, {}}},   {"right", {Qt::Key_Right, {}}},
        {"up", {Qt::Key_Up, {}}},       {"down", {Qt::Key_Down, {}}},
        {"f10", {Qt::Key_F10, {}}},     {"escape", {Qt::Key_Escape, {}}},
    };
    const auto it = keys.find(name);
    return it == keys.end() ? std::nullopt : std::optional(it->second);
}

} // namespace

Driver::Result Driver::keyAtFocus(const QString& keyName)
{
    const auto press = keyNamed(keyName);
    if (!press)
        return failure("unknown key " + keyName);
    if (m_program->ended())
        return failure("ended");
    // Keys go to an open menu first, then to the focused control of the
    // active window, or to the window itself when no control has the focus.
    QWidget* receiver = QApplication::activePopupWidget();
    if (!receiver) {
        auto* active = qobject_cast<ui::ScreenWindow*>(QApplication::activeWindow());
        if (!active || !active->isVisible())
            return failure("no screen is active");
        receiver = active->focusWidget() ? active->focusWidget() : active;
    }
    QTest::keyClick(receiver, press->key, press->modifiers);
    afterAction();
    return {};
}

Driver::Result Driver::key(const QString& target, const QString& keyName)
{
    if (target == u"focus")
        return keyAtFocus(keyName);
    const auto press = keyNamed(keyName);
    if (!press)
        return failure("unknown key " + keyName);
    Target t = find(target, true);
    if (!t.result.ok)
        return t.result;
    if (!t.control)
        return failure("not a control: " + target);
    QWidget* focusTarget = t.control->focusProxy() ? t.control->focusProxy() : t.control;
    if (auto* group = qobject_cast<ui::RadioGroupView*>(t.control))
        focusTarget = group->currentItem();
    if (!focusTarget || focusTarget->focusPolicy() == Qt::NoFocus)
        return failure("takes no focus: " + target);
    dismissMenus();
    t.screen->activateWindow();
    focusTarget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focusTarget, press->key, press->modifiers);
    afterAction();
    return {};
}

Driver::Result Driver::tab(const QString& target, int index)
{
    Target t = find(target, true);
    if (!t.result.ok)
        return t.result;
    auto* strip = qobject_cast<ui::TabStripView*>(t.control);
    if (!strip)
        return failure("not a tab strip: " + target);
    if (index < 0 || index >= strip->tabBar()->count())
        return failure("no tab " + QString::number(index));
    dismissMenus();
    t.screen->activateWindow();
    QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(index).center());
    afterAction();
    return {};
}

Driver::Result Driver::choose(const QString& target, int index)
{
    Target t = find(target, true);
    if (!t.result.ok)
        return t.result;
    auto* group = qobject_cast<ui::RadioGroupView*>(t.control);
    if (!group)
        return failure("not a radio group: " + target);
    QRadioButton* item = group->item(index);
    if (!item)
        return failure("no item " + QString::number(index));
    dismissMenus();
    t.screen->activateWindow();
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    afterAction();
    return {};
}

Driver::Result Driver::menu(const QString& target)
{
    Target t = find(target.section(u'.', 0, 0), true);
    if (!t.result.ok)
        return t.result;
    QAction* action = t.screen->command(target.section(u'.', 1));
    if (!action)
        return failure("unknown command " + target);
    if (!action->isEnabled())
        return failure("disabled: " + target);
    dismissMenus();
    action->trigger();
    afterAction();
    return {};
}

Driver::Result Driver::close(const QString& screen)
{
    Target t = find(screen, true);
    if (!t.result.ok)
        return t.result;
    dismissMenus();
    t.screen->close();
    afterAction();
    return {};
}

Driver::Result Driver::seed(quint32 value)
{
    if (m_program->ended())
        return failure("ended");
    ui::ScreenWindow* form4 = m_program->screen("Form4");
    if (!form4 || !exercises::useFixedSeed(*form4, value))
        return failure("no exercise screen");
    return {};
}

Driver::Result Driver::resize(const QString& screen, int width, int height)
{
    Target t = find(screen, true);
    if (!t.result.ok)
        return t.result;
    if (!t.screen->declaration().resizable)
        return failure("not resizable: " + screen);
    dismissMenus();
    t.screen->resize(width, height);
    afterAction();
    return {};
}

QJsonObject Driver::state() const
{
    QJsonArray shown;
    QJsonArray screens;
    for (ui::ScreenWindow* s : m_program->screens()) {
        if (s->isVisible())
            shown.append(s->name());
        screens.append(screenState(*s));
    }
    QWidget* active = QApplication::activeWindow();
    auto* activeScreen = qobject_cast<ui::ScreenWindow*>(active);
    return {{"ended", m_program->ended()},
            {"shown", shown},
            {"active", activeScreen && !m_program->ended() ? QJsonValue(activeScreen->name())
                                                           : QJsonValue(QJsonValue::Null)},
            {"screens", screens}};
}

QImage Driver::shot(const QString& screen) const
{
    ui::ScreenWindow* s = m_program->screen(screen);
    if (!s)
        return {};
    return s->client()->grab().toImage();
}

std::vector<QString> Driver::screenNames() const
{
    std::vector<QString> names;
    for (ui::ScreenWindow* s : m_program->screens())
        names.push_back(s->name());
    return names;
}

QJsonObject Driver::run(const QString& rawLine)
{
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return {};
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString cmd = words.value(0);
    auto answer = [&](const Result& r) {
        QJsonObject o{{"cmd", cmd}, {"ok", r.ok}};
        if (!r.ok)
            o["reason"] = r.reason;
        return o;
    };
    auto number = [&](int i, bool* ok) { return words.value(i).toInt(ok); };
    bool ok = false;
    if (cmd == u"click" && words.size() == 2)
        return answer(click(words[1]));
    if (cmd == u"key" && words.size() == 3)
        return answer(key(words[1], words[2]));
    if (cmd == u"tab" && words.size() == 3) {
        const int k = number(2, &ok);
        return answer(ok ? tab(words[1], k) : failure("not a number: " + words[2]));
    }
    if (cmd == u"choose" && words.size() == 3) {
        const int k = number(2, &ok);
        return answer(ok ? choose(words[1], k) : failure("not a number: " + words[2]));
    }
    if (cmd == u"menu" && words.size() == 2)
        return answer(menu(words[1]));
    if (cmd == u"close" && words.size() == 2)
        return answer(close(words[1]));
    if (cmd == u"seed" && words.size() == 2) {
        const uint n = words[1].toUInt(&ok);
        return answer(ok ? seed(n) : failure("not a number: " + words[1]));
    }
    if (cmd == u"resize" && words.size() == 4) {
        bool okW = false, okH = false;
        const int w = words[2].toInt(&okW), h = words[3].toInt(&okH);
        return answer(okW && okH ? resize(words[1], w, h) : failure("not a size"));
    }
    if (cmd == u"dump" && words.size() == 1) {
        QJsonObject o = answer({});
        o["state"] = state();
        return o;
    }
    if (cmd == u"shot" && words.size() == 3) {
        if (!m_program->screen(words[1]))
            return answer(failure("unknown screen " + words[1]));
        if (m_program->ended())
            return answer(failure("ended"));
        const bool saved = shot(words[1]).save(words[2], "PNG");
        return answer(saved ? Result{} : failure("cannot write " + words[2]));
    }
    return answer(failure("unknown command: " + line));
}

} // namespace testek
