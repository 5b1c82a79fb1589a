// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets.h"

#include "appearance.h"
#include "spoken_text.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTabBar>
#include <QtMath>

#include <algorithm>

namespace testek::view {

namespace {

// The view constructors below call this to set name, box and state. A child hidden explicitly here
// stays hidden when its parent is shown, while one left alone appears with the parent.
void applyInitialState(QWidget* widget, const model::Control& declaration)
{
    widget->setObjectName(declaration.name);
    widget->setGeometry(declaration.box);
    if (declaration.hidden())
        widget->hide();
    if (declaration.disabled())
        widget->setEnabled(false);
}

// The colour is set for the active and inactive groups only, so a disabled widget keeps the greyed
// colour its palette already had.
void setTextColour(QWidget* widget, const model::Font& font, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, qtColour(font.colour));
    palette.setColor(QPalette::Inactive, role, qtColour(font.colour));
    widget->setPalette(palette);
}

} // namespace

// ---- AnswerButton

AnswerButton::AnswerButton(const QString& text, const model::Font& font, QWidget* parent)
    : QRadioButton(text, parent), m_font(font)
{
    // The style measures the button's contents with this widget font, and textOrigin() centres by
    // it; the characters themselves are drawn in the layout's font.
    setFont(qtFont(font));
}

// The layout is kept until the text differs from the one it was made for.
// RadioGroupView::setItems() reuses buttons through setText(), and this comparison is what picks
// up their new texts. The test for no lines forces the first layout even when the text is empty.
const TextLayout& AnswerButton::layout() const
{
    if (m_laidOut != text() || m_layout.lines.empty()) {
        m_laidOut = text();
        m_layout = layOutText({.text = m_laidOut, .font = m_font});
    }
    return m_layout;
}

// The style draws only the round indicator. The text is drawn glyph by glyph from the layout,
// because the style's own label would set an exponent such as the 2 of "cm2" on the baseline.
void AnswerButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator(option);
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const TextLayout& layout = this->layout();
    const QPointF at = textOrigin();
    painter.setFont(layout.font);
    for (const TextLayout::Line& line : layout.lines)
        for (const TextLayout::Glyph& glyph : layout.glyphs(line))
            drawGlyph(painter, glyph, at);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Round the raised exponents too.
        QRectF ink;
        for (const QRectF& letter : inkBoxes(layout))
            ink = ink.isNull() ? letter : ink.united(letter);
        // The ink is moved from layout coordinates into the button's, given 2 px of room and
        // rounded outwards, so the frame grows beyond the style's rectangle only where the letters
        // need it.
        focus.rect = style()
                         ->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this)
                         .united(ink.translated(at).adjusted(-2, -2, 2, 2).toAlignedRect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The result is the top left of the layout within the button; glyph origins are added to it.
// Contents 21 px high from top 0 with a font 15 px high start the text at 3.
QPointF AnswerButton::textOrigin() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Centred in the button's contents as the style centres its text.
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    return {qreal(contents.left()), contents.top() + (contents.height() - QFontMetricsF(font()).height()) / 2};
}

// ---- AnnouncementView

AnnouncementView::AnnouncementView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void AnnouncementView::say(const QString& message)
{
    // Shown anew with each message: a screen reader speaks a notification
    // as it appears.
    hide();
    // The text changes while the widget is hidden, so whoever reacts to its appearing finds the
    // new message and not the last one.
    m_message = message;
    show();
    // Beneath its siblings, so that its single pixel covers none of them.
    lower();
}

void AnnouncementView::clear()
{
    hide();
    m_message.clear();
}

// ---- LabelView

LabelView::LabelView(const model::Control& declaration, const model::Font& font, QWidget* parent)
    : QWidget(parent), m_decl(declaration), m_font(font), m_background(declaration.background()),
      m_caption(declaration.text)
{
    // paintEvent() fills the whole rectangle, so Qt need not erase it first. A paintEvent() that
    // left part of it unpainted would show stale pixels there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    applyInitialState(this, declaration);
    relayout();
}

// An unchanged caption returns early, which keeps the cached layouts and sends no second name
// change to a screen reader. Otherwise the box is settled first, then the background, the text
// layer and the spoken name follow.
void LabelView::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    relayout();
    update();
    textChanged();
    nameChanged();
}

// The sentence of the label beneath changes as a label read within it
// comes and goes.
void LabelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The label's text is painted by the layer and not by the label, so the layer has to be told
    // when the label comes or goes.
    textChanged();
    if (m_beneath)
        m_beneath->nameChanged();
}

void LabelView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    textChanged();
    if (m_beneath)
        m_beneath->nameChanged();
}

// paintText() draws a disabled label in two greys, so a change of the enabled state needs the text
// layer repainted as well as the label.
void LabelView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        textChanged();
}

// The whole layer is repainted, not just this label's box, since a caption may run past its box
// and its overlays may be drawn away from theirs. Before a layer is set this does nothing.
void LabelView::textChanged()
{
    if (m_layer)
        m_layer->update();
}

// The change is handed down from label to label until one has none beneath it. Only that one
// raises the accessibility event, as its sentence includes the labels laid over it.
void LabelView::nameChanged()
{
    if (m_beneath) {
        m_beneath->nameChanged();
        return;
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// A fixed spoken text wins. Otherwise the caption is joined with the spoken captions of its
// overlays, which are built by the same method and so may have overlays of their own. The test is
// isHidden(), not isVisible(): an overlay counts even while the page that holds both labels is not
// on screen.
QString LabelView::spokenCaption() const
{
    if (!m_spoken.isEmpty())
        return m_spoken;
    std::vector<OverlayText> overlays;
    for (const LabelView* over : m_overlays)
        if (!over->isHidden()) {
            // Its box where it is drawn, at the size it is drawn.
            const Placement placed = placementOf(over);
            QRectF box(over->geometry().translated(-pos()));
            // An overlay drawn at another size gets a box in proportion: 20 by 16 px declared at
            // font size 10 and drawn at 7 becomes 14 by 11.2. The top left stays, and the shift is
            // added afterwards.
            if (placed.size > 0)
                box.setSize(box.size() * placed.size / over->m_font.size);
            overlays.push_back({over->spokenCaption(), box.translated(placed.shift)});
        }
    std::vector<CaptionLine> lines;
    // The lines serve only to find where the overlays fall in the caption, so without overlays no
    // layout is made.
    if (!overlays.empty()) {
        const TextLayout& layout = this->layout();
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back({line.start, line.y, layout.lineHeight, line.xs});
    }
    return view::spokenCaption(m_caption, lines, std::move(overlays));
}

// The positions of the overlays are part of the cached layout, so a new list must drop it. The
// order given here is also the order of the layout's placements, which placementOf() relies on.
void LabelView::setOverlays(std::vector<const LabelView*> overlays)
{
    m_overlays = std::move(overlays);
    relayout();
}

// An overlay is found by its index, the same in m_overlays and in the layout's placements. A label
// not in the list, or a caption other than the declared one, for which no overlays are passed on,
// gives the default placement: no shift, Role::Apart and size 0.
Placement LabelView::placementOf(const LabelView* over) const
{
    const auto it = std::find(m_overlays.begin(), m_overlays.end(), over);
    const TextLayout& layout = declaredLayout();
    const size_t k = size_t(it - m_overlays.begin());
    return it != m_overlays.end() && k < layout.overlays.size() ? layout.overlays[k] : Placement{};
}

// Shifts add up through the labels beneath: an overlay moved by (3, 0) on a label itself moved by
// (2, 1) is drawn (5, 1) from its declared place. Role, line and size stay those within the label
// directly beneath. The lowest label takes its shift from lineShift().
Placement LabelView::placement() const
{
    if (!m_beneath)
        return {.shift = lineShift()};
    Placement placed = m_beneath->placementOf(this);
    placed.shift += m_beneath->placement().shift;
    return placed;
}

// Makes this label carry on the line that `before` ends; `before` must not be null. Both labels
// drop their layouts, the earlier one first.
void LabelView::setContinues(LabelView* before)
{
    m_before = before;
    before->m_continued = true;
    before->relayout();
    relayout();
}

// How far this label moves so that its first glyph follows the last glyph of the label before it.
// It applies only while both show their declared captions, as another caption may have changed the
// box. The label before may itself be shifted, so the method calls itself along the chain, which
// must not form a ring.
QPointF LabelView::lineShift() const
{
    if (!m_before || m_caption != m_decl.text || m_before->m_caption != m_before->m_decl.text)
        return {};
    const TextLayout& own = layout();
    const TextLayout& previous = m_before->layout();
    if (own.lines.empty() || previous.lines.empty())
        return {};
    const auto glyphs = own.glyphs(own.lines.front());
    const auto before = previous.glyphs(previous.lines.back());
    // Past this point both captions have a visible character, so taking the last character of one
    // and the first of the other below is valid.
    if (glyphs.empty() || before.empty())
        return {};
    // Where the pen of the line before ends (past the labels set at its
    // end) and this one's starts, in the face.
    const QPointF from = QPointF(m_before->pos()) + m_before->lineShift();
    // The right end of an overlay's first line, given the place where the overlay is drawn. A
    // glyph stores only where it starts, so the width of the last one is added.
    auto penEnd = [](const LabelView* label, QPointF at) {
        const TextLayout& layout = label->layout();
        const auto glyphs = layout.glyphs(layout.lines.front());
        return glyphs.empty() ? at.x()
                              : at.x() + glyphs.back().origin.x()
                                    + QFontMetricsF(layout.font).horizontalAdvance(glyphs.back().character);
    };
    qreal end = from.x() + before.back().origin.x()
                + QFontMetricsF(previous.font).horizontalAdvance(before.back().character);
    // An overlay counts only when it is set in the last line of the label before; one left apart
    // does not push this label on. Its placement already contains the shift of the label before,
    // so it can be compared with `end`.
    for (size_t k = 0; k < m_before->m_overlays.size() && k < previous.overlays.size(); ++k) {
        const LabelView* over = m_before->m_overlays[k];
        if (previous.overlays[k].role != Role::Apart && previous.overlays[k].line == int(previous.lines.size()) - 1)
            end = qMax(end, penEnd(over, QPointF(over->pos()) + over->placement().shift));
    }
    const qreal penStart = x() + glyphs.front().origin.x();
    // Two boxes that touch with letters on both sides of the join hold one
    // word (set in two colours).
    const bool oneWord = m_before->m_caption.back().isLetterOrNumber() && m_caption.front().isLetterOrNumber()
                         && x() <= m_before->geometry().right() + 2;
    // If the line before ends at 100, a word space is 4 and this caption's pen starts at 107, the
    // label moves by -3. Within one word no space is added, so it would move by -7. The test for
    // one word accepts a gap of up to 1 px between the boxes, since right() is the last pixel
    // inside a box.
    const qreal dx = end + (oneWord ? 0 : previous.wordSpace) - penStart;
    // On the baseline of the line before, when the boxes differ by a little.
    const qreal dy = from.y() + before.back().origin.y() - (y() + glyphs.front().origin.y());
    // A baseline 3 px off is brought into line; one 6 px off keeps its declared height, and only
    // the horizontal move applies.
    return {dx, qAbs(dy) <= 4 ? dy : 0};
}

// The layout is passed in so that declaredLayout() can ask for the ink of a label at its own size,
// whatever size the label is drawn at. The result is in this label's coordinates, overlays
// included, and null when nothing visible is drawn.
QRectF LabelView::inkOf(const TextLayout& layout) const
{
    QRectF ink;
    for (const QRectF& letter : inkBoxes(layout))
        ink = ink.isNull() ? letter : ink.united(letter);
    for (const LabelView* over : m_overlays) {
        const QRectF own = over->ink();
        if (!own.isNull())
            ink = ink.united(own.translated(QPointF(over->pos() - pos()) + placementOf(over).shift));
    }
    return ink;
}

// Both cached layouts go, because text, overlays or neighbours may have changed. Going back to the
// declared caption also restores the declared box. An auto-size box is kept at least 1 by 1 px, so
// an empty caption still has a valid rectangle.
void LabelView::relayout()
{
    m_layout.reset();
    m_resized.reset();
    // The declared caption keeps the declared box, so its layout can wait
    // for the first paint; another caption sizes an auto-size box now.
    const bool declared = m_caption == m_decl.text;
    if (declared || !autoSize())
        setGeometry(m_decl.box);
    else
        setGeometry(QRect(m_decl.box.topLeft(), layout().size.expandedTo(QSize(1, 1))));
    textChanged();
}

// The box a caption would take, worked out from the declaration alone. It follows the same cases
// as relayout(), so a change to one of them belongs in both.
QRect LabelView::boxFor(const model::Control& declaration, const model::Font& font, const QString& caption)
{
    if (caption == declaration.text || (declaration.state & model::fixedSize))
        return declaration.box;
    const QSize size = layOutText(request(declaration, font, caption, {})).size;
    return QRect(declaration.box.topLeft(), size.expandedTo(QSize(1, 1)));
}

// Turns a declaration and a caption into a layout request. The declared height binds a declared
// caption or a fixed-size label; another caption in an auto-size label passes 0 and may grow. The
// declared line breaks are character positions in the declared text, so they are dropped for
// another caption, and a single negative one drops the whole list.
TextRequest LabelView::request(const model::Control& declaration, const model::Font& font, const QString& caption,
                               std::vector<Overlay> overlays)
{
    const bool declared = caption == declaration.text;
    const bool autoSize = !(declaration.state & model::fixedSize);
    const bool wordWrap = declaration.state & model::wordWrap;
    return TextRequest{.text = caption,
                       .font = font,
                       .width = declaration.box.width(),
                       .height = declared || !autoSize ? declaration.box.height() : 0,
                       .wordWrap = wordWrap,
                       .centred = bool(declaration.state & model::centred),
                       .inDeclaredBox = declared && autoSize && !wordWrap,
                       .lineStarts = declared
                                             && std::all_of(declaration.lineStarts.begin(),
                                                            declaration.lineStarts.end(), [](int s) { return s >= 0; })
                                         ? declaration.lineStarts
                                         : std::vector<int>{},
                       .overlays = std::move(overlays)};
}

// The layout the label is drawn with. For an overlay the label beneath decides the size: an
// exponent declared at 10 px but placed at 7 is laid out again at 7 and kept until the size
// changes or relayout() runs. Size 0 means the label's own size.
const TextLayout& LabelView::layout() const
{
    const int size = m_beneath ? m_beneath->placementOf(this).size : 0;
    if (size <= 0 || size == m_font.size)
        return declaredLayout();
    if (!m_resized || m_resized->font.pixelSize() != size) {
        model::Font font = m_font;
        font.size = size;
        TextRequest request = LabelView::request(m_decl, font, m_caption, {});
        // The declared box was made for the declared size, so text at another size is not centred
        // in it.
        request.inDeclaredBox = false;
        m_resized = layOutText(request);
    }
    return *m_resized;
}

// The layout at the label's own font size, made on first use and kept until relayout(). Overlays
// are passed on only with the declared caption, since their declared places make sense only over
// that text.
const TextLayout& LabelView::declaredLayout() const
{
    if (!m_layout) {
        std::vector<Overlay> overlays;
        if (m_caption == m_decl.text) {
            for (const LabelView* over : m_overlays) {
                const QPointF offset = over->pos() - pos();
                // This must be declaredLayout() and not layout(): layout() asks the label beneath
                // for a placement, which needs the very layout being made here, and the calls
                // would never end.
                const TextLayout& own = over->declaredLayout();
                Overlay overlay{.box = QRectF(over->geometry()).translated(-QPointF(pos())),
                                .font = over->m_font,
                                .text = over->m_caption};
                const QRectF ink = over->inkOf(own);
                // An overlay with nothing visible is represented by its whole box.
                overlay.ink = ink.isNull() ? overlay.box : ink.translated(offset);
                overlay.baseline = offset.y() + own.ascent;
                // Starting values for an overlay without a visible glyph: both pen positions at
                // its left edge and the baseline one ascent below its top. The first line, if it
                // has glyphs, replaces them below.
                overlay.penLeft = overlay.penRight = offset.x();
                if (!own.lines.empty()) {
                    const auto glyphs = own.glyphs(own.lines.front());
                    overlay.baseline = offset.y() + own.lines.front().y + own.ascent;
                    if (!glyphs.empty()) {
                        const QFontMetricsF metrics(own.font);
                        overlay.penLeft = offset.x() + glyphs.front().origin.x();
                        overlay.penRight = offset.x() + glyphs.back().origin.x()
                                           + metrics.horizontalAdvance(glyphs.back().character);
                        overlay.last = glyphs.back().character;
                    }
                }
                overlays.push_back(overlay);
            }
        }
        TextRequest request = LabelView::request(m_decl, m_font, m_caption, std::move(overlays));
        // A label laid over a caption is centred in no box of its own: the
        // caption's line places it.
        request.inDeclaredBox = request.inDeclaredBox && !m_beneath;
        m_layout = layOutText(request);
    }
    return *m_layout;
}

// Only the background is painted here. The text comes from the TextLayer, so the background of one
// label cannot cover letters of another that run into its box.
void LabelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(m_background));
}

// Draws the caption with its top left at `origin`, in the painter's coordinates. The underline is
// taken out of the font first, or each separately drawn glyph would bring its own piece of line;
// `layout` still has it for underlinePieces().
void LabelView::paintText(QPainter& painter, QPointF origin) const
{
    const TextLayout& layout = this->layout();
    QFont font = layout.font;
    const bool underline = font.underline();
    font.setUnderline(false);
    painter.setFont(font);
    auto drawLines = [&](QPointF offset, const QColor& colour) {
        painter.setPen(colour);
        for (const auto& line : layout.lines) {
            for (const auto& glyph : layout.glyphs(line))
                drawGlyph(painter, glyph, offset);
            // One underline under the whole line, the gaps between words
            // included, broken where a descender crosses it.
            if (underline)
                for (const QRectF& piece : underlinePieces(layout, line))
                    painter.fillRect(piece.translated(offset), colour);
        }
    };
    if (isEnabled()) {
        drawLines(origin, qtColour(m_font.colour));
    } else {
        // The light copy, one pixel down and right, goes first so that the dark one lies over it
        // and gives the engraved look of disabled text.
        drawLines(origin + QPointF(1, 1), buttonHighlight);
        drawLines(origin, buttonShadow);
    }
}

// ---- TextLayer

TextLayer::TextLayer(QWidget* face, std::vector<LabelView*> labels) : QWidget(face), m_labels(std::move(labels))
{
    // The layer covers the whole face and lets the mouse through to the widgets below. Being
    // created after the labels, it lies above them. It watches the face for resizes and makes
    // itself known to each label, which then calls back through textChanged().
    setObjectName(face->objectName() + QStringLiteral("Text"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(face->rect());
    face->installEventFilter(this);
    for (LabelView* label : m_labels)
        label->setTextLayer(this);
}

bool TextLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The face still has to handle its own events, so none is swallowed.
    return false;
}

void TextLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Label positions are used directly as layer coordinates, which holds while the labels are
    // children of the face, as the layer starts at the face's top left. Labels later in the list
    // are drawn over earlier ones.
    for (const LabelView* label : m_labels)
        if (label->isVisibleTo(parentWidget()))
            label->paintText(painter, QPointF(label->pos()) + label->placement().shift);
}

// ---- ButtonView

ButtonView::ButtonView(const model::Control& declaration, const model::Font& font, QWidget* parent)
    : QPushButton(declaration.text, parent), m_font(font)
{
    setFont(qtFont(font));
    setTextColour(this, font, QPalette::ButtonText);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    applyInitialState(this, declaration);
}

// Enter clicks the button as Space does, but a held key clicks only once: its repeats are consumed
// without effect. Other keys, Space among them, go to QPushButton.
void ButtonView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isEnabled() && isVisible() && !event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Only Tab moves the focus from a button: an arrow pressed to pick
        // an answer must not carry it on to a button that leaves the screen.
        event->ignore();
        return;
    default: QPushButton::keyPressEvent(event);
    }
}

// ---- FigureView

FigureView::FigureView(const model::Control& declaration, QWidget* parent)
    : QWidget(parent), m_resource(declaration.figure)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyInitialState(this, declaration);
}

// Defined here, where QSvgRenderer is a complete type, as the deleter of std::unique_ptr requires.
FigureView::~FigureView() = default;

// The drawing is loaded on first use, and again on the first use after release().
QSvgRenderer& FigureView::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/figures/%1.svg").arg(m_resource));
    return *m_renderer;
}

// An unreadable drawing gives an empty size; prepare() then leaves the cache alone and nothing is
// rasterised.
QSize FigureView::naturalSize()
{
    return renderer().isValid() ? renderer().defaultSize() : QSize();
}

// Rasterises the figure in advance of painting, or does nothing if the cache still fits. A figure
// of 300 by 200 in a box of 200 by 200 at ratio 1.5 needs 300 by 300 pixels. A new box size or a
// move to a screen with another ratio makes a new picture.
void FigureView::prepare()
{
    const qreal ratio = devicePixelRatioF();
    const QSize natural = naturalSize();
    if (natural.isEmpty())
        return;
    // Only the part that the box shows is ever rasterised.
    const QSize visible = natural.boundedTo(size());
    const QSize pixels = (QSizeF(visible) * ratio).toSize();
    if (m_cache.size() == pixels && qFuzzyCompare(m_cache.devicePixelRatio(), ratio))
        return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Set before the painter starts, so that it draws in device-independent units. The figure is
    // then rendered at its natural size and cut off at the image's edge, not shrunk to the box.
    image.setDevicePixelRatio(ratio);
    QPainter imagePainter(&image);
    renderer().render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(natural)));
    // The painter has to let go of the image before the image is moved into the pixmap.
    imagePainter.end();
    m_cache = QPixmap::fromImage(std::move(image));
    m_cache.setDevicePixelRatio(ratio);
}

// Frees both the picture and the parsed drawing; the next paint builds them again through
// prepare().
void FigureView::release()
{
    m_cache = QPixmap();
    m_renderer.reset();
}

void FigureView::paintEvent(QPaintEvent*)
{
    prepare();
    if (m_cache.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
}

// ---- TabStripView

namespace {

// Tabs as wide as their text (trailing spaces included) with the classic
// padding, so that every tab of a hub fits the strip's width.
class ClassicTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // A text 40.3 px wide gives a tab 53 px wide: 41 after rounding up, plus 12. The minimum below
    // is the same, so tabs are not squeezed to fit.
    QSize tabSizeHint(int index) const override
    {
        const qreal text = QFontMetricsF(font()).horizontalAdvance(tabText(index));
        return {qCeil(text) + 12, 20};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    // Classic tabs: raised edges, the selected one taller and joined to the face.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        const QFontMetricsF metrics(font());
        auto paintTab = [&](int i) {
            const bool selected = i == currentIndex();
            QRect r = tabRect(i);
            // With a tab 20 px high the selected one keeps its height and reaches 2 px over each
            // neighbour, while the others start 2 px lower and end 1 px higher, 17 px in all.
            if (selected)
                r.adjust(-2, 0, 2, 0);
            else
                r.adjust(0, 2, 0, -1);
            painter.fillRect(r.adjusted(1, 1, -1, selected ? 1 : 0), buttonFace);
            painter.setPen(buttonHighlight);
            painter.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
            painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 2, r.top());
            painter.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
            painter.setPen(buttonDarkShadow);
            painter.drawLine(r.right() - 1, r.top() + 1, r.right(), r.top() + 2);
            painter.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
            painter.setPen(buttonShadow);
            painter.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
            painter.setPen(Qt::black);
            // Centres the text's height in the tab: a tab 20 px high with ascent 11 and descent 3
            // has its baseline 14 px below its top, leaving 3 px above and below.
            const qreal baseline = r.top() + (r.height() + metrics.ascent() - metrics.descent()) / 2;
            // The selected tab's left edge was moved 2 px out, so 8 there and 6 elsewhere put the
            // text at the same place; it does not jump sideways when a tab is selected.
            painter.drawText(QPointF(r.left() + (selected ? 8 : 6), baseline), tabText(i));
            if (selected && hasFocus()) {
                QRect focus(r.left() + 5, r.top() + 3, qCeil(metrics.horizontalAdvance(tabText(i).trimmed())) + 6,
                            r.height() - 6);
                drawFocusFrame(painter, focus.adjusted(-1, -1, 1, 1));
            }
        };
        // The selected tab is painted last, because it overlaps the edges of its neighbours.
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex())
                paintTab(i);
        if (currentIndex() >= 0)
            paintTab(currentIndex());
    }
};

} // namespace

TabStripView::TabStripView(const model::Control& declaration, const model::Font& font, QWidget* parent)
    : QWidget(parent), m_bar(new ClassicTabBar(this)), m_font(font)
{
    applyInitialState(this, declaration);
    m_bar->setObjectName(declaration.name + QStringLiteral("Tabs"));
    m_bar->setFont(qtFont(font));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    // More tabs than the strip has room for scroll, with arrows at its right
    // end; tabs that fit show no arrows and lie as they always have.
    m_bar->setUsesScrollButtons(true);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    // The tab shows its text with any trailing spaces, which count towards its width; a screen
    // reader gets it trimmed.
    for (const QString& tab : declaration.items)
        m_bar->setAccessibleTabName(m_bar->addTab(tab), tab.trimmed());
    m_bar->setCurrentIndex(0);
    m_bar->move(2, 0);
    // The bar keeps 2 px free at either side: a strip 300 px wide allows it 296. The limit of 1000
    // only leaves the height as hinted.
    m_bar->resize(m_bar->sizeHint().boundedTo(QSize(width() - 4, 1000)));
    setFocusProxy(m_bar);
    // Connected after the tabs are added and the first one selected, so building the strip does
    // not emit changed().
    connect(m_bar, &QTabBar::currentChanged, this, [this] {
        update();
        emit changed();
    });
}

int TabStripView::tabIndex() const
{
    return m_bar->currentIndex();
}

// A real change goes through the bar's currentChanged and so emits changed(), just as a click on a
// tab does.
void TabStripView::setTabIndex(int index)
{
    if (index != m_bar->currentIndex())
        m_bar->setCurrentIndex(index);
}

QStringList TabStripView::tabs() const
{
    QStringList texts;
    for (int i = 0; i < m_bar->count(); ++i)
        texts << m_bar->tabText(i);
    return texts;
}

void TabStripView::paintEvent(QPaintEvent*)
{
    // The classic face: button face inside a raised edge, below the row of tabs.
    QPainter painter(this);
    // The face starts 2 px above the bar's lower edge, so the tabs, painted later as a child
    // widget, overlap its top line.
    const QRect face = rect().adjusted(0, m_bar->height() - 2, 0, 0);
    painter.fillRect(face, buttonFace);
    painter.setPen(buttonHighlight);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    // The selected tab joins the face: no edge below it.
    const QRect selected = m_bar->tabRect(m_bar->currentIndex()).translated(m_bar->pos()).adjusted(-1, 0, 1, 0);
    if (m_bar->currentIndex() >= 0)
        painter.fillRect(QRect(selected.left(), face.top(), selected.width(), 1), buttonFace);
    painter.setPen(buttonDarkShadow);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    painter.setPen(buttonShadow);
    painter.drawLine(face.bottomLeft() + QPoint(1, -1), face.bottomRight() + QPoint(-1, -1));
    painter.drawLine(face.topRight() + QPoint(-1, 1), face.bottomRight() + QPoint(-1, -1));
}

// ---- RadioGroupView

RadioGroupView::RadioGroupView(const model::Control& declaration, const model::Font& font, QWidget* parent)
    : QWidget(parent), m_caption(declaration.text), m_font(font), m_tag(declaration.tag),
      m_group(new QButtonGroup(this))
{
    setFont(qtFont(font));
    setFocusPolicy(Qt::NoFocus);
    // The box must be set before setItems() below, as placeItems() divides the height of the group
    // among the answers.
    applyInitialState(this, declaration);
    m_group->setExclusive(true);
    // Changing the answer toggles two buttons, one off and one on. Passing on only the one
    // switched on gives a single chosen() for each change, and none when the selection is cleared.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit chosen(id);
    });
    QStringList items;
    for (const QString& item : declaration.items)
        items << item;
    setItems(items);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setCurrent(id); });
}

QStringList RadioGroupView::items() const
{
    QStringList texts;
    for (const QRadioButton* item : m_items)
        texts << item->text();
    return texts;
}

void RadioGroupView::setItems(const QStringList& items)
{
    // The items are kept and given their new texts, so that they keep their
    // place in the keyboard order; only a change of their number adds or
    // removes some. None is selected afterwards.
    while (m_items.size() > size_t(items.size())) {
        m_group->removeButton(m_items.back());
        delete m_items.back();
        m_items.pop_back();
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the selection is cleared.
    m_group->setExclusive(false);
    for (QRadioButton* item : m_items)
        item->setChecked(false);
    m_group->setExclusive(true);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (size_t(i) < m_items.size()) {
            m_items[size_t(i)]->setText(items[i]);
            continue;
        }
        auto* item = new AnswerButton(items[i], m_font, this);
        setTextColour(item, m_font, QPalette::WindowText);
        item->installEventFilter(this);
        // A new item follows the others in the keyboard order.
        if (!m_items.empty())
            QWidget::setTabOrder(m_items.back(), item);
        // The button's id is its index in m_items. Items are added and removed only at the end,
        // which keeps the two equal; itemIndex() and the handlers of the group's signals depend on
        // it.
        m_group->addButton(item, int(m_items.size()));
        m_items.push_back(item);
        // A child added to a parent that is already on screen stays hidden until it is shown
        // itself.
        item->show();
    }
    // Each answer is read with its place among them: "6, 1. az 5-ből".
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setAccessibleName(spokenMaths(m_items[i]->text()) + QStringLiteral(", ") + QString::number(i + 1)
                                      + QStringLiteral(". ") + outOf(int(m_items.size())));
    placeItems();
    // The first answer becomes the group's Tab stop without being selected.
    setCurrent(0);
}

// The id is the index of the answer, or -1 when none is selected.
int RadioGroupView::itemIndex() const
{
    return m_group->checkedId();
}

// Selecting an answer here emits chosen() but leaves the focus and the Tab stop alone, since
// nothing was clicked. An index outside the list, such as -1, clears the selection.
void RadioGroupView::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (QRadioButton* selected = item(index)) {
        selected->setChecked(true);
        return;
    }
    m_group->setExclusive(false);
    for (QRadioButton* item : m_items)
        item->setChecked(false);
    m_group->setExclusive(true);
}

QRadioButton* RadioGroupView::item(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : nullptr;
}

// The window's focus widget is remembered while the window is inactive, so this still holds after
// switching to another program, when hasFocus() would not.
bool RadioGroupView::holdsFocus() const
{
    const QWidget* focus = window()->focusWidget();
    return focus && focus->parentWidget() == this && qobject_cast<const QRadioButton*>(focus);
}

void RadioGroupView::takeFocus(Qt::FocusReason reason)
{
    if (QRadioButton* current = currentItem())
        current->setFocus(reason);
}

// Exactly the answer at `index` can be reached with Tab, so the group is one stop in the keyboard
// order; the others take the focus by a click or from step().
void RadioGroupView::setCurrent(int index)
{
    m_current = index;
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setFocusPolicy(int(i) == index ? Qt::StrongFocus : Qt::ClickFocus);
}

// Selects the item `delta` places from the current one, round the ends.
void RadioGroupView::step(int delta)
{
    const int n = int(m_items.size());
    if (n == 0)
        return;
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder: from the first of 5 answers, a step of -1 gives -1, then 4, the last one.
    const int next = ((m_current + delta) % n + n) % n;
    // Focus comes before the click: the FocusIn seen by eventFilter() makes the answer current, so
    // handlers of chosen() already find the focus on it.
    m_items[size_t(next)]->setFocus(delta < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    m_items[size_t(next)]->click();
}

// Sees the events of the answer buttons before they do. Returning true keeps a key from the
// button, which replaces QRadioButton's own arrow handling; false lets the button handle it. Focus
// changes are only noted, never held back.
bool RadioGroupView::eventFilter(QObject* watched, QEvent* event)
{
    auto* item = qobject_cast<QRadioButton*>(watched);
    if (!item)
        return false;
    if (event->type() == QEvent::FocusIn) {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end())
            setCurrent(int(it - m_items.begin()));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key with Ctrl, Alt, Shift or Meta is left to others; the keypad flag is allowed so that
    // the keypad's Enter and arrows work.
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step(-1); return true;
    case Qt::Key_Down:
    case Qt::Key_Right: step(+1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter chooses the answer that has the focus, as Space does; on
        // the chosen one it goes on.
        if (key->isAutoRepeat())
            return true;
        // The first press selects the answer and a second one emits entered(). Repeats were
        // consumed above, so holding Enter cannot run through both.
        if (!item->isChecked())
            chooseInPlace(item);
        else
            emit entered();
        return true;
    case Qt::Key_Space:
        if (item->isChecked() || key->isAutoRepeat())
            return false;
        chooseInPlace(item);
        return true;
    default: return false;
    }
}

// The flag is set only during the click, so a slot called directly by chosen() can tell a choice
// made with Enter or Space from one made by an arrow key or the mouse.
void RadioGroupView::chooseInPlace(QRadioButton* item)
{
    m_choosingInPlace = true;
    item->click();
    m_choosingInPlace = false;
}

// Shares the height below the title equally and halves what is left over. A group 105 px high with
// a title of 13 has 87 px for 4 answers: 21 each, 3 over, so the first starts at 14 + 1 = 15 and
// the others at 36, 57 and 78.
void RadioGroupView::placeItems()
{
    const int n = int(m_items.size());
    if (n == 0)
        return;
    const int h = textHeight(m_font);
    const int space = height() - h - 5;
    const int itemHeight = space / n;
    const int top = h + 1 + (space % n) / 2;
    for (int i = 0; i < n; ++i)
        m_items[size_t(i)]->setGeometry(8, top + i * itemHeight, width() - 10, itemHeight);
}

void RadioGroupView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont font = qtFont(m_font);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int h = textHeight(m_font);
    // The frame's top edge runs through the middle of the title.
    const int y = h / 2;
    // Etched frame: a shadow line with a highlight line beside it.
    const QRect frame(0, y, width() - 1, height() - y - 1);
    painter.setPen(buttonShadow);
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the reduced sizes; the two outlines together just fill the widget's width.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(buttonHighlight);
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    // The title on the group's background, breaking the top edge.
    const int titleWidth = metrics.horizontalAdvance(m_caption);
    // The title's background is filled after the frame is drawn, which is what cuts the gap in its
    // top edge.
    painter.fillRect(QRect(8, 0, titleWidth, h), buttonFace);
    painter.setPen(qtColour(m_font.colour));
    painter.drawText(QPoint(8, metrics.ascent()), m_caption);
}

} // namespace testek::view
