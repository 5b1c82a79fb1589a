#include "ui/widgets.h"

#include "ui/appearance.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabBar>

namespace testek::ui {

namespace {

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    applyInitialState(this, declaration);
    relayout();
}

void LabelView::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    relayout();
    update();
}

void LabelView::relayout()
{
    const bool declared = m_caption == m_decl.text;
    TextRequest request{.text = m_caption,
                        .font = m_font,
                        .width = m_decl.box.width(),
                        .wordWrap = wordWrap(),
                        .centred = centred(),
                        .fitWidth = declared && autoSize() && !wordWrap(),
                        .lineStarts = declared ? m_decl.lineStarts : std::vector<int>{}};
    m_layout = layOutText(request);
    if (declared || !autoSize())
        setGeometry(m_decl.box);
    else
        setGeometry(QRect(m_decl.box.topLeft(), m_layout.size.expandedTo(QSize(1, 1))));
}

void LabelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(m_background));
    auto drawLines = [&](QPointF offset, const QColor& colour) {
        painter.setPen(colour);
        for (const auto& line : m_layout.lines) {
            painter.setFont(m_layout.lineFont(line));
            for (const auto& run : m_layout.runs(line))
                painter.drawText(run.origin + offset, run.text);
        }
    };
    if (isEnabled()) {
        drawLines({0, 0}, qtColour(m_font.colour));
    } else {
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

FigureView::~FigureView() = default;

QSvgRenderer& FigureView::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/figures/%1.svg").arg(m_resource));
    return *m_renderer;
}

QSize FigureView::naturalSize()
{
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
    const QSize pixels = (QSizeF(visible) * ratio).toSize();
    if (m_cache.size() != pixels || !qFuzzyCompare(m_cache.devicePixelRatio(), ratio)) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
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

TabStripView::TabStripView(const Control& declaration, const Font& font, QWidget* parent)
    : QWidget(parent), m_bar(new QTabBar(this)), m_font(font)
{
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
    connect(m_bar, &QTabBar::currentChanged, this, &TabStripView::changed);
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
    for (QRadioButton* item : m_items) {
        m_group->removeButton(item);
        delete item;
    }
    m_items.clear();
    for (const QString& text : items) {
        auto* item = new QRadioButton(text, this);
        item->setFont(qtFont(m_font));
        setTextColour(item, m_font, QPalette::WindowText);
        item->setFocusPolicy(Qt::StrongFocus);
        m_group->addButton(item, int(m_items.size()));
        m_items.push_back(item);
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
