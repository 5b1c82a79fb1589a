// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One widget class per control kind; each is built from its declaration.

#include "declarations.h"
#include "text_layout.h"

#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <memory>
#include <optional>

class QButtonGroup;
class QSvgRenderer;
class QTabBar;

namespace testek::view {

// An opaque box filled with its background. Its caption is drawn by the
// text layer of its face, above every label's background, at the place its
// layout gives (and, for a label laid over another's caption, where that
// caption's line sets it).
class LabelView : public QWidget {
    Q_OBJECT
public:
    LabelView(const model::Control& declaration, const model::Font& font, QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const model::Font& labelFont() const { return m_font; }
    model::Colour background() const { return m_background; }
    bool wordWrap() const { return m_decl.state & model::wordWrap; }
    bool autoSize() const { return !(m_decl.state & model::fixedSize); }
    bool centred() const { return m_decl.state & model::centred; }
    // Where its caption goes, as drawn; worked out when first needed. A
    // label laid over a caption that sets it at another size (a script, a
    // base letter) is laid out at that size.
    const TextLayout& layout() const;
    // Its caption laid out in its declared font, as the caption beneath measures it.
    const TextLayout& declaredLayout() const;
    // The box a label of this declaration takes for a caption: the declared
    // one, or at the declared place the caption's own size when the label
    // sizes itself to a caption other than the declared.
    static QRect boxFor(const model::Control& declaration, const model::Font& font, const QString& caption);
    // The labels laid over this one's caption (exponents, indices, words over
    // runs of spaces): they are set within its lines and read within its
    // sentence.
    void setOverlays(std::vector<const LabelView*> overlays);
    // The label whose caption this one is laid over, or none.
    const LabelView* beneath() const { return m_beneath; }
    void setBeneath(LabelView* beneath) { m_beneath = beneath; }
    // The label whose line this one continues, or none; while both show
    // their declared captions, this one's text follows that one's at one
    // word space (none where the two boxes touch within a word).
    const LabelView* continues() const { return m_before; }
    void setContinues(LabelView* before);
    bool continued() const { return m_continued; }
    // How the caption beneath sets this label: its role and how far its
    // text is moved from the declared place (the moves of the captions
    // beneath that one included).
    Placement placement() const;
    // The extent of its ink as drawn, its overlays' as set included, in its
    // own coordinates before any move.
    QRectF ink() const { return inkOf(layout()); }
    // Draws its text with its top-left at `origin` (in its face's coordinates).
    void paintText(QPainter& painter, QPointF origin) const;
    void setTextLayer(QWidget* layer) { m_layer = layer; }

    // What a screen reader hears: the caption with the shown labels read
    // within it in their places (each with those read within it).
    QString spokenCaption() const;
    // What is heard in place of the caption; empty: the caption.
    void setSpokenInstead(const QString& spoken) { m_spoken = spoken; }
    // A label read within the sentence of the label beneath it, not on its own.
    bool readWithin() const { return m_beneath != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();
    void nameChanged();
    void textChanged();
    // The placement of one of its overlays in its own layout.
    Placement placementOf(const LabelView* over) const;
    // The extent of the ink of a layout of its caption, its overlays' included.
    QRectF inkOf(const TextLayout& layout) const;
    // How far its text moves to follow the label whose line it continues.
    QPointF lineShift() const;
    static TextRequest request(const model::Control& declaration, const model::Font& font, const QString& caption,
                               std::vector<Overlay> overlays);

    model::Control m_decl;
    std::vector<const LabelView*> m_overlays;
    LabelView* m_beneath = nullptr; // the label this one is laid over
    LabelView* m_before = nullptr;  // the label whose line this one continues
    bool m_continued = false;       // another label continues its line
    QWidget* m_layer = nullptr;     // draws its text
    model::Font m_font;
    model::Colour m_background;
    QString m_caption;
    QString m_spoken;
    mutable std::optional<TextLayout> m_layout;
    mutable std::optional<TextLayout> m_resized; // at the size the caption beneath sets it
};

// Draws the captions of the labels of one face (the client area or a tab
// strip) over all of them, in declaration order: every label's background
// is painted before any text, so that no box hides another label's glyphs.
class TextLayer : public QWidget {
    Q_OBJECT
public:
    TextLayer(QWidget* face, std::vector<LabelView*> labels);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<LabelView*> m_labels;
};

// A push button: its caption centred in its own font and colour; a click, or
// Space or Enter while it has the focus, runs its handler. Arrow keys do
// nothing on it.
class ButtonView : public QPushButton {
    Q_OBJECT
public:
    ButtonView(const model::Control& declaration, const model::Font& font, QWidget* parent);
    const model::Font& buttonFont() const { return m_font; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    model::Font m_font;
};

// An SVG drawing at its natural size from the control's top-left, clipped to
// the control, never scaled. It is parsed on first paint and kept as a pixmap
// at the screen's device pixel ratio.
class FigureView : public QWidget {
    Q_OBJECT
public:
    FigureView(const model::Control& declaration, QWidget* parent);
    ~FigureView() override;

    QString resource() const { return m_resource; }
    QSize naturalSize();
    // Rasterises the drawing for the window's device pixel ratio now, so
    // that its first paint only copies it.
    void prepare();
    // Gives back the parsed drawing and its pixels; both are made again
    // when it is next painted or made ready.
    void release();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSvgRenderer& renderer();

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QPixmap m_cache;
};

// A row of tabs along the top of a face that holds labels and figures.
class TabStripView : public QWidget {
    Q_OBJECT
public:
    TabStripView(const model::Control& declaration, const model::Font& font, QWidget* parent);

    int tabIndex() const;
    void setTabIndex(int index);
    QStringList tabs() const;
    QTabBar* tabBar() const { return m_bar; }
    const model::Font& stripFont() const { return m_font; }

signals:
    // The user selected another tab (TabControl1Change).
    void changed();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTabBar* m_bar;
    model::Font m_font;
};

// An answer of a radio group. Its text is set by the text layout, as every
// caption is, so that a unit's exponent is raised; the button keeps its
// text as given for the toolkit and assistive technology.
class AnswerButton : public QRadioButton {
    Q_OBJECT
public:
    AnswerButton(const QString& text, const model::Font& font, QWidget* parent);
    const TextLayout& layout() const;
    // Where the layout's origin lies in the button.
    QPointF textOrigin() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    model::Font m_font;
    mutable QString m_laidOut;
    mutable TextLayout m_layout;
};

// An etched frame with its title and a column of radio items. The group is
// one stop in the keyboard order: only its current item (the selected one,
// else the one last focused, else the first) takes the focus by Tab; the
// arrow keys select the item before or after it, Space selects it, and
// Enter emits entered().
class RadioGroupView : public QWidget {
    Q_OBJECT
public:
    RadioGroupView(const model::Control& declaration, const model::Font& font, QWidget* parent);

    QString caption() const { return m_caption; }
    QStringList items() const;
    void setItems(const QStringList& items);
    int itemIndex() const;
    // Selects an item, or none for -1.
    void setItemIndex(int index);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QRadioButton* item(int index) const;
    const model::Font& groupFont() const { return m_font; }

    // The labels above it that ask the question its items answer, in
    // reading order (the question's number, then the question).
    void setQuestion(std::vector<const LabelView*> question) { m_question = std::move(question); }
    const std::vector<const LabelView*>& question() const { return m_question; }

    // The item that stands for the group in the keyboard order.
    QRadioButton* currentItem() const { return item(m_current); }
    // Whether the keyboard focus is on one of the items.
    bool holdsFocus() const;
    // Gives the keyboard focus to the current item.
    void takeFocus(Qt::FocusReason reason = Qt::OtherFocusReason);
    // Whether the item being chosen is the one that keeps the focus (Space
    // or Enter on it), which a screen reader does not hear of by itself.
    bool choosingInPlace() const { return m_choosingInPlace; }

signals:
    // An item became the selected one.
    void chosen(int index);
    // Enter or Return on an item.
    void entered();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeItems();
    void setCurrent(int index);
    void step(int delta);
    void chooseInPlace(QRadioButton* item);

    QString m_caption;
    model::Font m_font;
    int m_tag;
    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_items;
    int m_current = 0;
    std::vector<const LabelView*> m_question;
    bool m_choosingInPlace = false;
};

// An empty, unseen control through which a message reaches a screen reader
// without the focus moving: it appears as a notification carrying the message.
class AnnouncementView : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementView(QWidget* parent);
    QString message() const { return m_message; }
    void say(const QString& message);
    // Hidden and empty: nothing of it is found again.
    void clear();

private:
    QString m_message;
};

} // namespace testek::view
