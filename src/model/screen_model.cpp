// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_model.h"

#include <stdexcept>

namespace testek::model {

namespace {

// Keeps one screen's control states in a vector parallel to the declaration's controls, so one
// index serves both. The setters look a control up by name, throw when the declaration lacks it,
// write the state and then tell the view if one is set. The pupil's actions take the other path:
// they answer false when the screen is not shown or the target cannot be used, and otherwise
// change the state or run the handler registered under that name.
ControlState initialState(const model::Control& c)
{
    ControlState s{.shown = !c.hidden(), .enabled = !c.disabled(), .caption = c.text, .tag = c.tag};
    if (c.kind == model::Kind::TabStrip)
        s.tabIndex = 0;
    // Only a radio group gets its own copy of the items, since setItems can replace them; a tab
    // strip's items stay in the declaration, where selectTab takes its upper bound.
    if (c.kind == model::Kind::RadioGroup)
        for (const QString& item : c.items)
            s.items << item;
    return s;
}

} // namespace

ScreenModel::ScreenModel(model::Screen declaration) : m_decl(std::move(declaration))
{
    m_controls.reserve(m_decl.controls.size());
    for (const model::Control& c : m_decl.controls) {
        // indexOf looks only as far as m_controls has grown, so the test must come before the
        // push: for the third control it compares with the first two and never with the control
        // itself.
        if (indexOf(c.name) >= 0)
            throw std::invalid_argument(qPrintable(m_decl.name + QStringLiteral(": two controls named ") + c.name));
        m_controls.push_back(initialState(c));
    }
}

ScreenModel::~ScreenModel() = default;

int ScreenModel::indexOf(const QString& control) const
{
    // A screen has a few dozen controls at most: a look along them is
    // cheaper than building an index for every screen.
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_decl.controls[i].name == control)
            return int(i);
    return -1;
}

int ScreenModel::checkedIndex(const QString& control) const
{
    const int i = indexOf(control);
    if (i < 0)
        throw std::invalid_argument(qPrintable(m_decl.name + QStringLiteral(" has no control ") + control));
    return i;
}

void ScreenModel::changed(int index)
{
    if (m_view)
        m_view->controlChanged(index);
}

void ScreenModel::setShown(const QString& control, bool shown)
{
    const int i = checkedIndex(control);
    if (m_controls[size_t(i)].shown == shown)
        return;
    m_controls[size_t(i)].shown = shown;
    changed(i);
}

void ScreenModel::setEnabled(const QString& control, bool enabled)
{
    const int i = checkedIndex(control);
    if (m_controls[size_t(i)].enabled == enabled)
        return;
    m_controls[size_t(i)].enabled = enabled;
    changed(i);
}

void ScreenModel::setCaption(const QString& control, const QString& caption, const QString& spoken)
{
    const int i = checkedIndex(control);
    ControlState& s = m_controls[size_t(i)];
    // Both texts are compared, because a change of the spoken text alone must still reach the
    // view.
    if (s.caption == caption && s.spoken == spoken)
        return;
    s.caption = caption;
    s.spoken = spoken;
    changed(i);
}

void ScreenModel::setItems(const QString& control, const QStringList& items)
{
    const int i = checkedIndex(control);
    ControlState& s = m_controls[size_t(i)];
    s.items = items;
    // An index into the old list could lie past the end of the new one or pick another item.
    s.itemIndex = -1;
    changed(i);
}

void ScreenModel::setTag(const QString& control, int tag)
{
    const int i = checkedIndex(control);
    m_controls[size_t(i)].tag = tag;
    changed(i);
}

void ScreenModel::requestFocus(const QString& control)
{
    const int i = checkedIndex(control);
    // The name is kept even without a view, so focus() answers the same either way.
    m_focus = control;
    if (m_view)
        m_view->focusRequested(i);
}

void ScreenModel::requestFirstFocus()
{
    for (const model::Control& c : m_decl.controls) {
        const bool windowed = c.kind == model::Kind::Button || c.kind == model::Kind::TabStrip
                              || c.kind == model::Kind::RadioGroup;
        // Asking usable() rather than the control's own flags passes over a button whose parent is
        // hidden or disabled. When no control qualifies, the focus stays as it was.
        if (windowed && usable(c.name)) {
            requestFocus(c.name);
            return;
        }
    }
}

void ScreenModel::announce(const QString& message)
{
    if (m_view)
        m_view->announced(message);
}

// Climbs from the control through its parents until one has an empty parent name; a single hidden,
// disabled or undeclared control on the way makes the answer false.
bool ScreenModel::usable(const QString& control) const
{
    const int i = indexOf(control);
    if (i < 0)
        return false;
    const ControlState& s = m_controls[size_t(i)];
    if (!s.shown || !s.enabled)
        return false;
    const QString& parent = m_decl.controls[size_t(i)].parent;
    return parent.isEmpty() || usable(parent);
}

int ScreenModel::pupilCanUse(const QString& control, model::Kind kind) const
{
    const int i = indexOf(control);
    if (!m_shown || i < 0 || m_decl.controls[size_t(i)].kind != kind || !usable(control))
        return -1;
    return i;
}

bool ScreenModel::click(const QString& button)
{
    if (pupilCanUse(button, model::Kind::Button) < 0)
        return false;
    // A button without a handler still counts as clicked.
    auto it = m_clicks.find(button);
    if (it != m_clicks.end())
        it->second();
    return true;
}

bool ScreenModel::selectTab(const QString& strip, int index)
{
    const int i = pupilCanUse(strip, model::Kind::TabStrip);
    if (i < 0)
        return false;
    ControlState& s = m_controls[size_t(i)];
    if (index < 0 || index >= int(m_decl.controls[size_t(i)].items.size()))
        return false;
    // The tab already selected is a success, but neither the view nor the handler hears of it.
    if (s.tabIndex == index)
        return true;
    s.tabIndex = index;
    changed(i);
    // The change handler runs after the selected tab has changed.
    auto it = m_tabChanges.find(strip);
    if (it != m_tabChanges.end())
        it->second();
    return true;
}

bool ScreenModel::chooseItem(const QString& group, int index)
{
    const int i = pupilCanUse(group, model::Kind::RadioGroup);
    if (i < 0)
        return false;
    ControlState& s = m_controls[size_t(i)];
    if (index < 0 || index >= s.items.size())
        return false;
    if (s.itemIndex != index) {
        s.itemIndex = index;
        changed(i);
    }
    return true;
}

bool ScreenModel::trigger(const QString& command)
{
    auto it = m_commands.find(command);
    if (!m_shown || it == m_commands.end())
        return false;
    // Stored before the handler runs, so that the handler can read lastCommand() to learn which
    // command called it.
    m_lastCommand = command;
    it->second();
    return true;
}

bool ScreenModel::enter(const QString& control)
{
    auto it = m_enters.find(control);
    if (!m_shown || it == m_enters.end() || !usable(control))
        return false;
    it->second();
    return true;
}

void ScreenModel::onEnter(const QString& control, std::function<void()> handler)
{
    checkedIndex(control);
    // A second registration for the same control replaces the first.
    m_enters[control] = std::move(handler);
}

void ScreenModel::onClick(const QString& button, std::function<void()> handler)
{
    checkedIndex(button);
    m_clicks[button] = std::move(handler);
}

// Commands belong to the menus and not to the controls, so the name is sought there instead of
// through checkedIndex.
void ScreenModel::onCommand(const QString& command, std::function<void()> handler)
{
    bool declared = false;
    for (const model::Menu& menu : m_decl.menu)
        for (const model::MenuCommand& c : menu.commands)
            declared = declared || c.name == command;
    if (!declared)
        throw std::invalid_argument(qPrintable(m_decl.name + QStringLiteral(" has no menu command ") + command));
    m_commands[command] = std::move(handler);
}

void ScreenModel::onTabChange(const QString& strip, std::function<void()> handler)
{
    checkedIndex(strip);
    m_tabChanges[strip] = std::move(handler);
}

} // namespace testek::model
