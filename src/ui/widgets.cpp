/*
 * Paints and runs the controls of a screen: labels, push buttons, drawings, tab strips and radio
 * groups, drawn in the classic desktop look. Each constructor takes its name, box and hidden or
 * disabled state from the declaration through one helper, and code that places inner parts needs
 * that box set first. Labels and figures put off costly work until it is needed and keep the
 * result: a label its text layout, which also reads the layouts of labels over it, a figure its
 * rendered image.
 */
#include "ui/widgets.h"

#include "ui/appearance.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QtMath>

#include <algorithm>

namespace testek::ui {

namespace {

// The tests run in order of precedence: with several background flags set, red wins over green and
// green over fuchsia.
Colour labelBackground(State state)
{
    if (state & backgroundRed)
        return red;
    if (state & backgroundGreen)
        return green;
    if (state & backgroundFuchsia)
        return fuchsia;
    return Colour::ButtonFace;
}

void applyInitialState(QWidget* widget, const Control& declaration)
{
    widget->setObjectName(declaration.name);
    widget->setGeometry(declaration.box);
    if (declaration.hidden())
        widget->hide();
    if (declaration.disabled())
        widget->setEnabled(false);
}

void setTextColour(QWidget* widget, const Font& font, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    // The Disabled group is left alone, so a disabled control keeps the text colour its palette
    // has for that state.
    palette.setColor(QPalette::Active, role, qtColour(font.colour));
    palette.setColor(QPalette::Inactive, role, qtColour(font.colour));
    widget->setPalette(palette);
}

} // namespace

// ---- LabelView

LabelView::LabelView(const Control& declaration, const Font& font, QWidget* parent)
    : QWidget(parent), m_decl(declaration), m_font(font), m_background(labelBackground(declaration.state)),
      m_caption(declaration.text)
{
    // Qt no longer clears the area first, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    applyInitialState(this, declaration);
    relayout();
}

void LabelView::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    // The declared text in m_decl stays untouched, so setting that caption again brings back the
    // declared box.
    m_caption = caption;
    relayout();
    update();
}

// The label keeps plain pointers and reads them when it lays out its declared caption, so the
// labels over it have to live that long.
void LabelView::setOverlays(std::vector<const LabelView*> overlays)
{
    m_overlays = std::move(overlays);
    relayout();
}

void LabelView::relayout()
{
    // The old result must go first, or layout() below would hand back the size of the previous
    // caption.
    m_layout.reset();
    // The declared caption keeps the declared box, so its layout can wait
    // for the first paint; another caption sizes an auto-size box now.
    const bool declared = m_caption == m_decl.text;
    // An empty caption can measure zero wide, hence the minimum of one pixel each way for an
    // auto-size box.
    if (declared || !autoSize())
        setGeometry(m_decl.box);
    else
        setGeometry(QRect(m_decl.box.topLeft(), layout().size.expandedTo(QSize(1, 1))));
}

// Computes the layout on first demand and keeps it until relayout() drops it. For the declared
// caption it calls layout() on the labels above, which may do the same in turn, so the overlay
// relation must have no cycles.
const TextLayout& LabelView::layout() const
{
    if (!m_layout) {
        const bool declared = m_caption == m_decl.text;
        std::vector<Overlay> overlays;
        if (declared) {
            for (const LabelView* over : m_overlays) {
                // Siblings share a parent, so subtracting this label's position gives coordinates
                // within it: with this label at (10, 20), one at (50, 20) that is 30 wide covers
                // 40 to 70.
                const QPointF offset = over->pos() - pos();
                const QRectF box = QRectF(over->geometry()).translated(-QPointF(pos()));
                QRectF ink;
                for (const QRectF& letter : inkBoxes(over->layout()))
                    ink = ink.isNull() ? letter : ink.united(letter);
                overlays.push_back({box, ink.isNull() ? box : ink.translated(offset), over->m_font.size});
            }
        }
        // Declared line breaks are indexes into the declared text and apply to no other; one
        // negative entry discards the whole list, and wrapped text then breaks by width.
        // Stretching to the exact box width is likewise kept for the declared caption. A changed
        // auto-size caption passes height 0, which sets no limit.
        const TextRequest request{.text = m_caption,
                                  .font = m_font,
                                  .width = m_decl.box.width(),
                                  .height = declared || !autoSize() ? m_decl.box.height() : 0,
                                  .wordWrap = wordWrap(),
                                  .centred = centred(),
                                  .fitWidth = declared && autoSize() && !wordWrap(),
                                  .lineStarts = declared && std::ranges::all_of(m_decl.lineStarts, [](int s) { return s >= 0; })
                                                    ? m_decl.lineStarts
                                                    : std::vector<int>{},
                                  .overlays = std::move(overlays)};
        m_layout = layOutText(request);
    }
    return *m_layout;
}

void LabelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TextLayout& layout = this->layout();
    painter.fillRect(rect(), qtColour(m_background));
    auto drawLines = [&](QPointF offset, const QColor& colour) {
        painter.setPen(colour);
        for (const auto& line : layout.lines) {
            QFont font = layout.lineFont(line);
            const bool underline = font.underline();
            // Glyphs are drawn one by one and spaces are left out, so an underline in the font
            // would break at every gap.
            font.setUnderline(false);
            painter.setFont(font);
            for (const auto& glyph : layout.glyphs(line))
                drawGlyph(painter, glyph, offset);
            // One underline under the whole line, the gaps between words included.
            if (underline && !line.text.isEmpty()) {
                const QFontMetricsF metrics(font);
                const qreal y = line.y + layout.ascent + metrics.underlinePos() + offset.y();
                const qreal width = line.xs.back() - line.xs.front() - layout.spacing;
                painter.fillRect(QRectF(line.xs.front() + offset.x(), y, width, qMax<qreal>(1, metrics.lineWidth())),
                                 colour);
            }
        }
    };
    if (isEnabled()) {
        drawLines({0, 0}, qtColour(m_font.colour));
    } else {
        // Disabled text looks engraved: a light copy one pixel down and right, then the dark text.
        // The order matters, as the second pass covers the first.
        drawLines({1, 1}, buttonHighlight);
        drawLines({0, 0}, buttonShadow);
    }
}

// ---- ButtonView

ButtonView::ButtonView(const Control& declaration, const Font& font, QWidget* parent)
    : QPushButton(declaration.text, parent), m_font(font)
{
    setFont(qtFont(font));
    setTextColour(this, font, QPalette::ButtonText);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    applyInitialState(this, declaration);
}

void ButtonView::keyPressEvent(QKeyEvent* event)
{
    // Only the first press clicks, so a held key does not click again and again. The event ends
    // here even if the button cannot be clicked.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (isEnabled() && isVisible())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// ---- FigureView

FigureView::FigureView(const Control& declaration, QWidget* parent)
    : QWidget(parent), m_resource(declaration.figure)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyInitialState(this, declaration);
}

// Defined here because destroying the owned renderer needs the complete QSvgRenderer type.
FigureView::~FigureView() = default;

QSvgRenderer& FigureView::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/figures/%1.svg").arg(m_resource));
    return *m_renderer;
}

QSize FigureView::naturalSize()
{
    // A drawing that fails to load gives an invalid size, which paintEvent takes as nothing to
    // draw.
    return renderer().isValid() ? renderer().defaultSize() : QSize();
}

void FigureView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize natural = naturalSize();
    if (natural.isEmpty())
        return;
    // Only the part that the box shows is ever rasterised.
    const QSize visible = natural.boundedTo(size());
    // A 500 by 400 drawing in a 200 by 100 box at ratio 2 needs an image of 400 by 200 pixels.
    const QSize pixels = (QSizeF(visible) * ratio).toSize();
    if (m_cache.size() != pixels || !qFuzzyCompare(m_cache.devicePixelRatio(), ratio)) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Set before the painter starts, so that the drawing is placed in logical units. It is
        // rendered at its natural size and cut off at the image edge, not shrunk.
        image.setDevicePixelRatio(ratio);
        QPainter imagePainter(&image);
        renderer().render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(natural)));
        imagePainter.end();
        m_cache = QPixmap::fromImage(image);
        m_cache.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
}

// ---- TabStripView

namespace {

// Tabs as wide as their text (trailing spaces included) with the classic
// padding, so that the seven tabs of a hub fit the strip's width.
class ClassicTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const qreal text = QFontMetricsF(font()).horizontalAdvance(tabText(index));
        // Six pixels of padding on each side: text 40.3 wide gives a tab of 41 + 12 = 53.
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
            // The selected tab reaches two pixels over each neighbour. Its text starts 8 pixels
            // from its edge instead of 6, which cancels the widening and keeps the text from
            // shifting sideways on selection.
            if (selected)
                r.adjust(-2, 0, 2, 0);
            else
                r.adjust(0, 2, 0, -1);
            painter.fillRect(r.adjusted(1, 1, -1, selected ? 1 : 0), buttonFace);
            painter.setPen(buttonHighlight);
            painter.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
            painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 2, r.top());
            painter.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
            painter.setPen(QColor(64, 64, 64));
            painter.drawLine(r.right() - 1, r.top() + 1, r.right(), r.top() + 2);
            painter.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
            painter.setPen(buttonShadow);
            painter.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom());
            painter.setPen(Qt::black);
            const qreal baseline = r.top() + (r.height() + metrics.ascent() - metrics.descent()) / 2;
            painter.drawText(QPointF(r.left() + (selected ? 8 : 6), baseline), tabText(i));
            if (selected && hasFocus()) {
                QRect focus(r.left() + 5, r.top() + 3, qCeil(metrics.horizontalAdvance(tabText(i).trimmed())) + 6,
                            r.height() - 6);
                painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                painter.drawRect(focus);
            }
        };
        // The selected tab comes last because it overlaps its neighbours.
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex())
                paintTab(i);
        if (currentIndex() >= 0)
            paintTab(currentIndex());
    }
};

} // namespace

TabStripView::TabStripView(const Control& declaration, const Font& font, QWidget* parent)
    : QWidget(parent), m_bar(new ClassicTabBar(this)), m_font(font)
{
    // Comes first because width() limits the bar's size below.
    applyInitialState(this, declaration);
    m_bar->setObjectName(declaration.name + QStringLiteral("Tabs"));
    m_bar->setFont(qtFont(font));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    m_bar->setFocusPolicy(Qt::StrongFocus);
    for (const QString& tab : declaration.items)
        m_bar->addTab(tab);
    m_bar->setCurrentIndex(0);
    m_bar->move(2, 0);
    m_bar->resize(m_bar->sizeHint().boundedTo(QSize(width() - 4, 1000)));
    setFocusProxy(m_bar);
    // Connected after the tabs are in place, so that filling the bar does not emit changed(). The
    // strip repaints too, since the gap in its top edge follows the selected tab.
    connect(m_bar, &QTabBar::currentChanged, this, [this] {
        update();
        emit changed();
    });
}

int TabStripView::tabIndex() const
{
    return m_bar->currentIndex();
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
    const QRect face = rect().adjusted(0, m_bar->height() - 2, 0, 0);
    painter.fillRect(face, buttonFace);
    painter.setPen(buttonHighlight);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    // The selected tab joins the face: no edge below it.
    const QRect selected = m_bar->tabRect(m_bar->currentIndex()).translated(m_bar->pos()).adjusted(-1, 0, 1, 0);
    if (m_bar->currentIndex() >= 0)
        painter.fillRect(QRect(selected.left(), face.top(), selected.width(), 1), buttonFace);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    painter.setPen(buttonShadow);
    painter.drawLine(face.bottomLeft() + QPoint(1, -1), face.bottomRight() + QPoint(-1, -1));
    painter.drawLine(face.topRight() + QPoint(-1, 1), face.bottomRight() + QPoint(-1, -1));
}

// ---- RadioGroupView

RadioGroupView::RadioGroupView(const Control& declaration, const Font& font, QWidget* parent)
    : QWidget(parent), m_caption(declaration.text), m_font(font), m_tag(declaration.tag),
      m_group(new QButtonGroup(this))
{
    setFont(qtFont(font));
    setFocusPolicy(Qt::NoFocus);
    // The box has to be set before setItems, which divides its height among the items.
    applyInitialState(this, declaration);
    m_group->setExclusive(true);
    QStringList items;
    for (const QString& item : declaration.items)
        items << item;
    setItems(items);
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
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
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
        auto* item = new QRadioButton(items[i], this);
        item->setFont(qtFont(m_font));
        setTextColour(item, m_font, QPalette::WindowText);
        item->setFocusPolicy(Qt::StrongFocus);
        // The id equals the item's index, which itemIndex() relies on. Removing only from the end
        // keeps it so.
        m_group->addButton(item, int(m_items.size()));
        m_items.push_back(item);
        // A child added to a parent already on screen stays hidden until shown.
        item->show();
    }
    placeItems();
}

int RadioGroupView::itemIndex() const
{
    return m_group->checkedId();
}

QRadioButton* RadioGroupView::item(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : nullptr;
}

void RadioGroupView::placeItems()
{
    const int n = int(m_items.size());
    if (n == 0)
        return;
    const int h = textHeight(m_font);
    const int space = height() - h - 5;
    const int itemHeight = space / n;
    // With height 100, line height 16 and 3 items, space is 79 and itemHeight 26; half the one
    // pixel left over rounds to 0, so the items start at 17, 43 and 69.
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
    const int y = h / 2;
    // Etched frame: a shadow line with a highlight line beside it.
    const QRect frame(0, y, width() - 1, height() - y - 1);
    painter.setPen(buttonShadow);
    // drawRect reaches one pixel past the given width and height, hence the smaller rectangles: in
    // a 200 by 100 group the shadow ends at (198, 98) and the highlight at (199, 99), the last
    // pixel.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(buttonHighlight);
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    // The title on the group's background, breaking the top edge.
    const int titleWidth = metrics.horizontalAdvance(m_caption);
    painter.fillRect(QRect(8, 0, titleWidth, h), buttonFace);
    painter.setPen(qtColour(m_font.colour));
    painter.drawText(QPoint(8, metrics.ascent()), m_caption);
}

} // namespace testek::ui
