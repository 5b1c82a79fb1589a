// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver.h"

#include "program.h"
#include "catalogue.h"
#include "appearance.h"
#include "figure_texts.h"
#include "screen_window.h"
#include "widgets.h"
#include "zoom.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <private/qhighdpiscaling_p.h>

#include <cmath>
#include <optional>

namespace testek {

// The exercise screen's draws: from the clock, as in the program, until a
// seed is given.
struct Driver::Draws {
    // Null until seed() puts a source here. From then on it is used in place of the clock, since
    // nothing here sets it back to null.
    std::unique_ptr<model::exercises::RandomSource> fixed;
    model::exercises::ClockSeededSource clock;

    // The choice is made anew at each call, so a seed given in the middle of a run takes effect
    // with the next draw.
    model::exercises::RandomSource& source() { return fixed ? *fixed : clock; }
};

// The name of what holds the screen's keyboard focus: a control, the menu
// bar, or the menu open on it; empty when nothing does.
QString focusName(const view::ScreenWindow& screen)
{
    // The menu bar is asked before the controls, so an open menu is named even while focusWidget()
    // still points at a control.
    if (QMenuBar* bar = screen.menuBar()) {
        for (const QAction* action : bar->actions())
            if (action->menu() && action->menu()->isVisible())
                return action->menu()->objectName();
        if (screen.focusWidget() == bar)
            return bar->objectName();
    }
    const QWidget* focus = screen.focusWidget();
    const auto& decls = screen.declaration().controls;
    // The window keeps its widgets in the order of the declared controls, so one index serves both
    // lists. With no focus widget the loop ends before its first turn, which also keeps a null
    // focus from matching a control that has no proxy.
    for (size_t i = 0; focus && i < decls.size(); ++i) {
        QWidget* w = screen.controls()[i];
        // A radio group is asked itself, because the focus lies on something inside it. Other
        // controls match directly or through the proxy they hand their focus to.
        const auto* group = qobject_cast<view::RadioGroupView*>(w);
        if (group ? group->holdsFocus() : focus == w || focus == w->focusProxy())
            return decls[i].name;
    }
    return {};
}

namespace {

// Passes each draw on to the shared Draws. The program owns the sources it is given, so each is
// only a thin front, and a seed set later reaches those already handed out. The shared pointer
// keeps Draws alive for as long as any source exists.
class DriverSource final : public model::exercises::RandomSource {
public:
    explicit DriverSource(std::shared_ptr<Driver::Draws> draws) : m_draws(std::move(draws)) {}
    void startDraw() override { m_draws->source().startDraw(); }
    int below(int bound) override { return m_draws->source().below(bound); }

private:
    std::shared_ptr<Driver::Draws> m_draws;
};

// Fills in what the declaration alone settles, as the common start of fromModel() and
// fromWidget(), which then overwrite what can change while the program runs. A control that names
// no parent gets the screen's name as its parent.
ControlSnapshot fromDeclaration(const model::Screen& screen, const model::Control& decl)
{
    ControlSnapshot c{.name = decl.name,
                      .parent = decl.parent.isEmpty() ? screen.name : decl.parent,
                      .kind = decl.kind,
                      .box = decl.box};
    // A figure's font stays unset, while any other control falls back to the screen's font.
    // fromModel() relies on this when it dereferences a label's font.
    if (decl.kind != model::Kind::Figure)
        c.font = decl.font.value_or(screen.font);
    return c;
}

// Describes control i without a window, from its declaration and the model's state. The index must
// be valid for both lists, which run in the same order.
ControlSnapshot fromModel(const model::ScreenModel& screen, size_t i)
{
    const model::Control& decl = screen.declaration().controls[i];
    const model::ControlState& state = screen.controls()[i];
    ControlSnapshot c = fromDeclaration(screen.declaration(), decl);
    c.visible = state.shown;
    c.enabled = state.enabled;
    switch (decl.kind) {
    case model::Kind::Label:
        c.text = state.caption;
        // The box is worked out from the caption of the moment, so a label whose caption has
        // changed does not keep its declared box.
        c.box = view::LabelView::boxFor(decl, *c.font, state.caption);
        c.wordWrap = decl.state & model::wordWrap;
        // The declaration holds the opposite flag: a label sizes itself unless fixedSize is set.
        c.autoSize = !(decl.state & model::fixedSize);
        c.centred = decl.state & model::centred;
        c.background = decl.background();
        break;
    case model::Kind::Button: c.text = state.caption; break;
    case model::Kind::Figure:
        c.figure = decl.figure;
        c.naturalSize = view::figureNaturalSize(decl.figure);
        break;
    case model::Kind::TabStrip:
        for (const QString& tab : decl.items)
            c.tabs << tab;
        c.tabIndex = state.tabIndex;
        break;
    case model::Kind::RadioGroup:
        c.text = state.caption;
        c.items = state.items;
        c.itemIndex = state.itemIndex;
        c.tag = state.tag;
        break;
    }
    return c;
}

// Describes control i as its widget now stands. The type of the widget, not the declared kind,
// decides which fields are read, and the values replace those taken from the declaration.
ControlSnapshot fromWidget(const view::ScreenWindow& screen, size_t i)
{
    const model::Control& decl = screen.declaration().controls[i];
    QWidget* w = screen.controls()[i];
    ControlSnapshot c = fromDeclaration(screen.declaration(), decl);
    c.box = w->geometry();
    // isHidden() tells the control's own setting, so a control left showing in a window that was
    // hidden still counts as visible. isVisible() would be false for it.
    c.visible = !w->isHidden();
    c.enabled = !w->testAttribute(Qt::WA_Disabled);
    if (auto* label = qobject_cast<view::LabelView*>(w)) {
        c.text = label->caption();
        c.font = label->labelFont();
        c.wordWrap = label->wordWrap();
        c.autoSize = label->autoSize();
        c.centred = label->centred();
        c.background = label->background();
    } else if (auto* button = qobject_cast<view::ButtonView*>(w)) {
        c.text = button->text();
        c.font = button->buttonFont();
        c.focused = screen.focusWidget() == button;
    } else if (auto* figure = qobject_cast<view::FigureView*>(w)) {
        c.figure = figure->resource();
        c.naturalSize = view::figureNaturalSize(figure->resource());
    } else if (auto* strip = qobject_cast<view::TabStripView*>(w)) {
        c.font = strip->stripFont();
        c.tabs = strip->tabs();
        c.tabIndex = strip->tabIndex();
    } else if (auto* group = qobject_cast<view::RadioGroupView*>(w)) {
        c.text = group->caption();
        c.font = group->groupFont();
        c.items = group->items();
        c.itemIndex = group->itemIndex();
        c.tag = group->tag();
    }
    // A widget without an accessible interface leaves both texts empty. The description is read
    // only for those that present themselves as graphics.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w)) {
        c.accessibleName = accessible->text(QAccessible::Name);
        if (accessible->role() == QAccessible::Graphic)
            c.accessibleDescription = accessible->text(QAccessible::Description);
    }
    return c;
}

// Takes a screen from its window when there is one, and from the model alone when window is null.
// The exercise state comes from the model in both cases.
ScreenSnapshot screenSnapshot(const model::ScreenModel& model, const view::ScreenWindow* window)
{
    const model::Screen& decl = model.declaration();
    ScreenSnapshot s{.name = decl.name,
                     .caption = decl.caption,
                     .shown = model.shown(),
                     .place = model::screenPlace,
                     .clientSize = model::clientSize(decl),
                     .resizable = decl.resizable,
                     .menu = decl.menu,
                     .exercise = model::exercises::exerciseState(model)};
    s.controls.reserve(decl.controls.size());
    if (window) {
        // These three replace the model's values set above, so the snapshot tells what the window
        // really shows, even where it differs from the model.
        s.caption = window->windowTitle();
        s.shown = window->isVisible();
        s.clientSize = window->client()->size();
        for (size_t i = 0; i < decl.controls.size(); ++i)
            s.controls.push_back(fromWidget(*window, i));
    } else {
        for (size_t i = 0; i < decl.controls.size(); ++i)
            s.controls.push_back(fromModel(model, i));
    }
    // Focus exists only in a window, so a screen read from its model has an empty focus name and
    // no focus frame.
    s.focus = window ? focusName(*window) : QString();
    s.focusFrame = window && window->showsFocusFrame();
    return s;
}

Driver::Result failure(const QString& reason)
{
    // The counterpart is a Result made with {}, which the actions return for success and which
    // find() leaves in place when nothing is wrong.
    return {false, reason};
}

} // namespace

namespace {

// The headless platform has no stacking order and no size limits, and says
// so at every raise() and every change of a window's fixed size; those
// messages are dropped, every other goes where it went.
QtMessageHandler previousHandler = nullptr;

void quietHeadlessRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings with exactly these texts are dropped. The same words at another level, or with
    // anything added, are passed on.
    if (type == QtWarningMsg
        && (message == u"This plugin does not support raise()"
            || message == u"This plugin does not support propagateSizeHints()"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

Driver::Driver() : m_draws(std::make_shared<Draws>())
{
    // Installed once for the whole process, however many drivers are made. A second installation
    // would return quietHeadlessRaise itself as the previous handler, and it would then call
    // itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(quietHeadlessRaise);
        return true;
    }();
    Q_UNUSED(installed);
    content::CatalogueOptions options;
    // The factory holds its own share of m_draws rather than the driver, so it does not depend on
    // the driver's lifetime. It must be in the options before the catalogue is built from them.
    options.exerciseRandomSource = [draws = m_draws] { return std::make_unique<DriverSource>(draws); };
    m_program = std::make_unique<view::Program>(content::catalogue(options));
    m_program->start();
    settle();
}

// Defined here because destroying m_program needs view::Program as a complete type.
Driver::~Driver() = default;

bool Driver::ended() const
{
    return m_program->ended();
}

void Driver::settle()
{
    // Handles the events that are already waiting and returns. It does not wait for timers due
    // later.
    QCoreApplication::processEvents();
}

// The last step of each action that may end the program. The events are handled first, since the
// end may come about only while they run.
void Driver::afterAction()
{
    settle();
    if (m_program->ended() && m_program->session().screenCount() > 0) {
        const int before = m_program->destroyedScreens();
        m_program->destroyScreens();
        // The program counts destroyed screens over its whole run, so the difference gives those
        // of this step: 5 before and 8 after make 3. The second settle() then handles what the
        // destruction has queued.
        m_destroyed = m_program->destroyedScreens() - before;
        settle();
    }
}

// Resolves "screen" or "screen.control" and reports the first obstacle in t.result. With
// mustBeUsable, the screen must be shown and the control visible and enabled, as for a pupil who
// wants to use it.
Driver::Target Driver::find(const QString& target, bool mustBeUsable) const
{
    Target t;
    if (m_program->ended()) {
        t.result = failure("ended");
        return t;
    }
    // Only the first dot divides: "Main.Start" has it at 4, giving "Main" and "Start". Without a
    // dot t.control stays null, and callers that need a control must test for that.
    const qsizetype dot = target.indexOf(u'.');
    const QString screenName = dot < 0 ? target : target.left(dot);
    const QString controlName = dot < 0 ? QString() : target.mid(dot + 1);
    const model::ScreenModel* model = m_program->session().screen(screenName);
    if (!model) {
        t.result = failure("unknown screen " + screenName);
        return t;
    }
    // Checked on the model, so the window is asked only for controls that are declared.
    if (dot >= 0 && model->indexOf(controlName) < 0) {
        t.result = failure("unknown control " + target);
        return t;
    }
    if (mustBeUsable && !model->shown()) {
        t.result = failure("screen not shown: " + screenName);
        return t;
    }
    // Only a shown screen, or one asked for without acting on it, needs its window.
    t.screen = m_program->screen(*model);
    if (dot >= 0)
        t.control = t.screen->control(controlName);
    if (!mustBeUsable)
        return t;
    // The model has already said that the screen is shown. This asks the window too, since events
    // can be delivered sensibly only to one that is really visible.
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

// Closes one popup per turn, because a menu and its submenu can be open together.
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
    // A bare screen name passes find(), so it has to be turned away here.
    if (!t.control)
        return failure("not a control: " + target);
    dismissMenus();
    t.screen->activateWindow();
    // The click is sent straight to the control, whatever may lie over it. tap() is the way to let
    // the position decide what is hit.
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
    // The names are matched exactly, case included, so "F10" is unknown while "f10" is found.
    static const std::map<QString, KeyPress> keys{
        {"space", {Qt::Key_Space, {}}},
        {"enter", {Qt::Key_Return, {}}},
        {"tab", {Qt::Key_Tab, {}}},
        {"backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"left", {Qt::Key_Left, {}}},
        {"right", {Qt::Key_Right, {}}},
        {"up", {Qt::Key_Up, {}}},
        {"down", {Qt::Key_Down, {}}},
        {"f10", {Qt::Key_F10, {}}},
        {"escape", {Qt::Key_Escape, {}}},
        {"f2", {Qt::Key_F2, {}}},
        {"f11", {Qt::Key_F11, {}}},
        {"ctrl+plus", {Qt::Key_Plus, Qt::ControlModifier}},
        {"ctrl+minus", {Qt::Key_Minus, Qt::ControlModifier}},
        {"ctrl+0", {Qt::Key_0, Qt::ControlModifier}},
    };
    const auto it = keys.find(name);
    return it == keys.end() ? std::nullopt : std::optional(it->second);
}

} // namespace

// Leaves open menus alone, unlike key(), so that arrows, enter and escape can work a menu that an
// earlier key opened.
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
        // The cast gives null both when no window is active and when the active one is not a
        // screen, so one test covers both.
        auto* active = qobject_cast<view::ScreenWindow*>(QApplication::activeWindow());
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
    // The word "focus" in place of a target sends the key to wherever the focus already is,
    // without moving it.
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
    // The key must go to the widget that really takes the focus: the proxy if there is one, or the
    // current item of a radio group. A group may have no current item, hence the null test below.
    QWidget* focusTarget = t.control->focusProxy() ? t.control->focusProxy() : t.control;
    if (auto* group = qobject_cast<view::RadioGroupView*>(t.control))
        focusTarget = group->currentItem();
    if (!focusTarget || focusTarget->focusPolicy() == Qt::NoFocus)
        return failure("takes no focus: " + target);
    dismissMenus();
    // The order matters: setFocus() gives a widget the keyboard focus only in the active window,
    // so the window is activated first, and the key comes last.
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
    // The cast also gives null for a bare screen name, which is therefore refused with the same
    // message.
    auto* strip = qobject_cast<view::TabStripView*>(t.control);
    if (!strip)
        return failure("not a tab strip: " + target);
    // Indexes count from 0, so a strip of three tabs takes 0 to 2.
    if (index < 0 || index >= strip->tabBar()->count())
        return failure("no tab " + QString::number(index));
    dismissMenus();
    t.screen->activateWindow();
    // tabRect() is in the tab bar's own coordinates, so the click goes to the bar and not to the
    // strip around it.
    QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(index).center());
    afterAction();
    return {};
}

Driver::Result Driver::choose(const QString& target, int index)
{
    Target t = find(target, true);
    if (!t.result.ok)
        return t.result;
    auto* group = qobject_cast<view::RadioGroupView*>(t.control);
    if (!group)
        return failure("not a radio group: " + target);
    QRadioButton* item = group->item(index);
    if (!item)
        return failure("no item " + QString::number(index));
    dismissMenus();
    t.screen->activateWindow();
    // A radio button reacts only on its mark and caption. The centre of a wide item with a short
    // caption could miss both, so the click lands near the left end, at half height: (8, 10) for
    // an item 20 high.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    afterAction();
    return {};
}

Driver::Result Driver::menu(const QString& target)
{
    // Only the part before the first dot goes to find(), which would otherwise look for the
    // command among the controls. Everything after that dot is the command's name, further dots
    // included.
    Target t = find(target.section(u'.', 0, 0), true);
    if (!t.result.ok)
        return t.result;
    QAction* action = t.screen->command(target.section(u'.', 1));
    if (!action)
        return failure("unknown command " + target);
    // Tested beforehand because trigger() returns nothing that would tell whether the command ran.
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
    // If this was the close that ended the program, the screens still left are destroyed here.
    afterAction();
    return {};
}

Driver::Result Driver::seed(quint32 value)
{
    if (m_program->ended())
        return failure("ended");
    // Sources already handed out reach this through the shared Draws, so no screen has to be built
    // again. Each call makes a new source, so giving the same value again starts it afresh.
    m_draws->fixed = std::make_unique<model::exercises::FixedSeedSource>(value);
    return {};
}
Driver::Result Driver::pause()
{
    if (m_program->ended())
        return failure("ended");
    m_program->prepareAhead();
    settle();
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
    // The size is that of the whole window, menu bar included, while a snapshot's clientSize
    // covers the client area only.
    t.screen->resize(width, height);
    afterAction();
    return {};
}

Driver::Result Driver::zoom(int percent)
{
    if (m_program->ended())
        return failure("ended");
    // Past the keys' largest, as far as the fitting zoom of an 8K display.
    constexpr int largest = 1100;
    // Both ends are allowed, and a value outside is refused rather than brought into range: 1100
    // is accepted and 1101 is not.
    if (percent < view::minZoom || percent > largest)
        return failure(QString("zoom from %1 to %2").arg(view::minZoom).arg(largest));
    m_program->setZoom(percent);
    settle();
    return {};
}

Driver::Result Driver::zoomToFit()
{
    if (m_program->ended())
        return failure("ended");
    m_program->zoomToFit();
    settle();
    return {};
}

namespace {

// Notes the widget the next mouse press goes to.
class PressWatch : public QObject {
public:
    // A filter on the application sees events before their receivers do, whichever widget they are
    // for. It is in place exactly as long as this object lives.
    PressWatch() { qApp->installEventFilter(this); }
    ~PressWatch() override { qApp->removeEventFilter(this); }
    QWidget* pressed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press reaches the native window object first, which is no widget, so pressed stays
        // null and the next receiver is tried. A widget that ignores the press passes it to its
        // parent, and the test on pressed keeps the first one.
        if (event->type() == QEvent::MouseButtonPress && !pressed)
            pressed = qobject_cast<QWidget*>(watched);
        // False lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
};

// The control a widget is part of, by its declared name.
QString controlOf(const view::ScreenWindow& screen, const QWidget* widget)
{
    // Climbs from the widget to its ancestors, so a button inside a radio group gives the group's
    // name, as in "Main.Choice". If the screen is reached before any control, its name alone is
    // returned, and a null widget gives an empty string.
    for (; widget; widget = widget->parentWidget()) {
        const auto& controls = screen.controls();
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == widget)
                return screen.name() + u'.' + screen.declaration().controls[i].name;
        if (widget == &screen)
            return screen.name();
    }
    return {};
}

} // namespace

// Presses at a device pixel of the client area by way of the window system, so Qt itself finds the
// widget under that point. With release false, the button is let go far away, and the press does
// not become a click.
Driver::Result Driver::tap(const QString& screen, QPoint pixel, bool release)
{
    // Cleared before any check, so a tap that fails does not leave the hit of an earlier one.
    m_lastHit.clear();
    Target t = find(screen, true);
    if (!t.result.ok)
        return t.result;
    if (t.control)
        return failure("not a screen: " + screen);
    dismissMenus();
    t.screen->activateWindow();
    QWindow* window = t.screen->windowHandle();
    const qreal ratio = t.screen->devicePixelRatioF();
    const QRect client = t.screen->client()->geometry();
    // The limits are in device pixels: a client of 400 by 300 at ratio 1.5 has 600 by 450, so x
    // runs from 0 to 599.
    const QSize pixels = client.size() * ratio;
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= pixels.width() || pixel.y() >= pixels.height())
        return failure("outside the client area");
    // The pixel's place in the window, in the program's pixels, then as the
    // window system gives it: in device pixels of the window and the desktop.
    const QPointF local = QPointF(client.topLeft()) + QPointF(pixel) / ratio + QPointF(0.5, 0.5) / ratio;
    // The half pixel in local aims at the middle of the device pixel and not at its edge. At ratio
    // 2, with the client at (0, 20), pixel (10, 10) becomes (5.25, 25.25).
    const QPointF nativeLocal = QHighDpi::toNativeLocalPosition(local, window);
    const QPointF nativeGlobal = QHighDpi::toNativeGlobalPosition(window->mapToGlobal(local), window);
    PressWatch watch;
    // Synchronous delivery handles the press before the call returns. Were it queued,
    // watch.pressed would still be null on the next line.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, nativeLocal, nativeGlobal, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // Worked out before the release, which may set off an action that closes the screen or deletes
    // the pressed widget.
    m_lastHit = controlOf(*t.screen, watch.pressed);
    const QPointF away = release ? QPointF() : QPointF(-10000, -10000);
    // The release is sent in both cases, so the button is not left held down for the next action.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, nativeLocal + away, nativeGlobal + away, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    afterAction();
    return {};
}

Snapshot Driver::snapshot() const
{
    Snapshot snap;
    snap.ended = m_program->ended();
    for (const auto& model : m_program->session().screens()) {
        // A screen with a built window is read from it, and one without falls back to its model.
        snap.screens.push_back(screenSnapshot(*model, m_program->builtScreen(*model)));
        // Goes by the finished snapshot, so for a built screen it is the window's visibility that
        // counts.
        if (snap.screens.back().shown)
            snap.shown << model->name();
    }
    auto* active = qobject_cast<view::ScreenWindow*>(QApplication::activeWindow());
    // Once the program has ended no screen is named as active, even if a window still is.
    if (active && !m_program->ended())
        snap.active = active->name();
    return snap;
}

// Reads the model even when the screen has a window, so the result can be set against what
// snapshot() reads from the widgets. An unknown name gives an empty snapshot.
ScreenSnapshot Driver::modelSnapshot(const QString& screen) const
{
    const model::ScreenModel* model = m_program->session().screen(screen);
    return model ? screenSnapshot(*model, nullptr) : ScreenSnapshot{};
}

QImage Driver::shot(const QString& screen) const
{
    view::ScreenWindow* s = m_program->screen(screen);
    if (!s)
        return {};
    // The client area as its window draws it: where the menu bar's height
    // is no whole number of device pixels, the client lies between pixels,
    // and the desktop shows it drawn there.
    const QImage whole = s->grab().toImage();
    const qreal ratio = whole.devicePixelRatio();
    const QPointF at = QPointF(s->client()->pos()) * ratio;
    const QSize size = (QSizeF(s->client()->size()) * ratio).toSize();
    // The corner is rounded down to the pixel it lies in: a client 21 down at ratio 1.5 starts at
    // 31.5, so row 31 is the first. The small addition keeps a product such as 29.9999999, meant
    // as 30, from being cut to 29.
    return whole.copy(QRect(QPoint(int(std::floor(at.x() + 1e-6)), int(std::floor(at.y() + 1e-6))), size));
}

std::vector<QString> Driver::screenNames() const
{
    std::vector<QString> names;
    const model::Session& session = m_program->session();
    // The names come in the session's own index order, and no window is asked for.
    for (int i = 0; i < session.screenCount(); ++i)
        names.push_back(session.screenName(i));
    return names;
}

} // namespace testek
