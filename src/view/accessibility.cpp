// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include "figure_texts.h"
#include "screen_window.h"
#include "spoken_text.h"
#include "widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace testek::view {

namespace {

// The shown labels of a tab's face by lines, each left to right.
std::vector<std::vector<const LabelView*>> faceLines(const QWidget* face)
{
    std::vector<const LabelView*> labels;
    std::vector<QRect> boxes;
    for (const QObject* object : face->children())
        if (const auto* label = qobject_cast<const LabelView*>(object);
            label && !label->isHidden() && !label->readWithin()) {
            labels.push_back(label);
            boxes.push_back(label->geometry());
        }
    std::vector<std::vector<const LabelView*>> lines;
    for (const std::vector<size_t>& line : readingLines(boxes)) {
        lines.emplace_back();
        for (size_t i : line)
            lines.back().push_back(labels[i]);
    }
    return lines;
}

// A label read on a line of its own, or the line it reads.
QString readingOfLine(const LabelView* label)
{
    if (lineReader(label) != label)
        return spokenMaths(label->spokenCaption());
    QStringList words;
    for (const std::vector<const LabelView*>& line : faceLines(label->parentWidget()))
        if (line.front() == label)
            for (const LabelView* on : line)
                words << spokenMaths(on->spokenCaption()).trimmed();
    words.removeAll(QString());
    return words.join(u' ');
}

// True when the label is heard within another's name: laid over its
// sentence, or on its line on a tab's face.
bool readInAnother(const LabelView* label)
{
    const LabelView* reader = label->readWithin() ? nullptr : lineReader(label);
    return label->readWithin() || (reader && reader != label);
}

// A container whose children are read in order, without the labels laid
// over other labels: those are read within the sentence beneath them.
class AccessibleFace : public QAccessibleWidget {
public:
    AccessibleFace(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Count, lookup and index each build the list afresh through readChildren(), so they agree as
    // long as the widget's children do not change between the calls. Filter children there, not
    // here, or the three drift apart.
    int childCount() const override { return int(readChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = readChildren();
        // Any index outside 0 to size - 1 gives nullptr, so an index left over from a longer list
        // is harmless.
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Gives -1 for null, for an object that is not a direct child, and for a label that
        // readChildren() leaves out.
        return child ? int(readChildren().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> readChildren() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow())
                continue;
            if (auto* label = qobject_cast<LabelView*>(child); label && readInAnother(label))
                continue;
            children << child;
        }
        return children;
    }
};

class AccessibleScreen : public AccessibleFace {
public:
    explicit AccessibleScreen(ScreenWindow* screen) : AccessibleFace(screen, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        // The cast needs no check, because the constructor accepts nothing but a ScreenWindow.
        return t == QAccessible::Name ? static_cast<ScreenWindow*>(widget())->spokenTitle() : AccessibleFace::text(t);
    }
};

// The face of a tab strip, named by its selected tab.
class AccessibleTabFace : public AccessibleFace {
public:
    explicit AccessibleTabFace(TabStripView* strip) : AccessibleFace(strip, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return AccessibleFace::text(t);
        const auto* strip = static_cast<TabStripView*>(widget());
        // Looked up at each query, so the name follows the selection. With no tab selected,
        // tabText() gives an empty string.
        return strip->tabBar()->tabText(strip->tabIndex()).trimmed();
    }
};

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelView* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<LabelView*>(widget());
        if (t == QAccessible::Name)
            return readInAnother(label) ? QString() : readingOfLine(label);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // A label read within another is not read on its own.
        QAccessible::State s = QAccessibleWidget::state();
        if (readInAnother(static_cast<LabelView*>(widget())))
            s.invisible = true;
        return s;
    }
};

class AccessibleFigure : public QAccessibleWidget {
public:
    explicit AccessibleFigure(FigureView* figure) : QAccessibleWidget(figure, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        // A resource without an entry in the table leaves both name and description empty.
        const FigureText* figure = figureText(static_cast<FigureView*>(widget())->resource());
        if (t == QAccessible::Name)
            return figure ? QString::fromUtf8(figure->title) : QString();
        if (t == QAccessible::Description)
            return figure ? QString::fromUtf8(figure->description) : QString();
        return QAccessibleWidget::text(t);
    }
};

// The group's name is its title without the frame's padding and colon.
class AccessibleRadioGroup : public QAccessibleWidget {
public:
    explicit AccessibleRadioGroup(RadioGroupView* group) : QAccessibleWidget(group, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* group = static_cast<RadioGroupView*>(widget());
        QString title = group->caption().trimmed();
        if (title.endsWith(u':'))
            title.chop(1);
        title = title.trimmed();
        // Heard first when the focus enters the group: the question it
        // answers, with its number.
        QStringList asked;
        for (const LabelView* question : group->question())
            if (!question->isHidden())
                if (const QString text = spokenMaths(question->spokenCaption()).trimmed(); !text.isEmpty())
                    asked << text;
        asked << title;
        return asked.join(u' ');
    }
};

class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(AnnouncementView* view) : QAccessibleWidget(view, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        // Texts other than the name are empty, without asking the base class, so the message is
        // all there is to read.
        return t == QAccessible::Name ? static_cast<AnnouncementView*>(widget())->message() : QString();
    }
};

// Qt calls this when it needs an interface for an object, and owns what is returned. The class
// name is ignored, since the casts decide. The client area is tested last because that test
// accepts any widget type; nullptr leaves the object to Qt's other factories.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* announcement = qobject_cast<AnnouncementView*>(object))
        return new AccessibleAnnouncement(announcement);
    if (auto* screen = qobject_cast<ScreenWindow*>(object))
        return new AccessibleScreen(screen);
    if (auto* label = qobject_cast<LabelView*>(object))
        return new AccessibleLabel(label);
    if (auto* figure = qobject_cast<FigureView*>(object))
        return new AccessibleFigure(figure);
    if (auto* group = qobject_cast<RadioGroupView*>(object))
        return new AccessibleRadioGroup(group);
    if (auto* strip = qobject_cast<TabStripView*>(object))
        return new AccessibleTabFace(strip);
    // A screen's client area holds its controls.
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && qobject_cast<ScreenWindow*>(widget->parentWidget())
        && static_cast<ScreenWindow*>(widget->parentWidget())->client() == widget)
        return new AccessibleFace(widget, QAccessible::Pane);
    return nullptr;
}

bool withinMenus(QObject* object)
{
    for (; object; object = object->parent())
        if (qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object))
            return true;
    return false;
}

// Hands what the toolkit tells assistive technology to the platform, as the
// toolkit does without a handler, less what must not reach it.
void passOn(QAccessibleEvent* event)
{
    if (!QAccessible::isActive() || !reachesAssistiveTechnology(event))
        return;
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = platform->accessibility())
            accessibility->notifyAccessibilityUpdate(event);
}

} // namespace

std::vector<std::vector<size_t>> readingLines(const std::vector<QRect>& boxes)
{
    std::vector<size_t> byTop(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        byTop[i] = i;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&boxes](size_t a, size_t b) { return boxes[a].top() < boxes[b].top(); });
    std::vector<std::vector<size_t>> lines;
    for (size_t i : byTop) {
        const int middle = boxes[i].center().y();
        if (!lines.empty() && middle >= boxes[lines.back().front()].top()
            && middle <= boxes[lines.back().front()].bottom())
            lines.back().push_back(i);
        else
            lines.push_back({i});
    }
    for (std::vector<size_t>& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [&boxes](size_t a, size_t b) { return boxes[a].left() < boxes[b].left(); });
    return lines;
}

const LabelView* lineReader(const LabelView* label)
{
    const QWidget* face = label->parentWidget();
    if (!qobject_cast<const TabStripView*>(face) || label->isHidden() || label->readWithin())
        return nullptr;
    for (const std::vector<const LabelView*>& line : faceLines(face))
        if (std::find(line.begin(), line.end(), label) != line.end())
            return line.front();
    return nullptr;
}

// Moving from one menu of the menu bar to the next, the toolkit gives the
// window's focused control the focus again while the next menu is already
// open, and the screen reader would name that control as if the pupil had
// left the menus.
bool reachesAssistiveTechnology(QAccessibleEvent* event)
{
    return event->type() != QAccessible::Focus || !qobject_cast<QMenu*>(QApplication::activePopupWidget())
           || withinMenus(event->object());
}

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace testek::view
