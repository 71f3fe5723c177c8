/*
 * Builds the small widgets of a tool panel: a grid of action buttons, a title bar with widgets at
 * both ends, and a clickable text. The grid shows one button per action and packs them again
 * whenever an action is shown or hidden. The title bar derives its caption's place and font size
 * at each paint from the room its two side layouts leave. The clickable text underlines itself
 * under the pointer and emits a signal on a left click.
 */
#include "app/tool_grid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace crayonix {

ToolGrid::ToolGrid(int columns, QWidget* parent) : QWidget(parent), m_columns(columns) {}

QToolButton* ToolGrid::addAction(QAction* action) {
    auto* button = new QToolButton(this);
    // The name is copied once, so the action needs its object name before it is added.
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setDefaultAction(action);
    button->setToolTipDuration(3000);
    m_buttons.push_back(button);
    connect(action, &QAction::visibleChanged, this, &ToolGrid::relayout);
    relayout();
    return button;
}

void ToolGrid::relayout() {
    // Counts visible buttons only, so hidden ones leave no gap. With 3 columns, the fifth visible
    // button has k = 4 and lands in column 1 of row 1, both counted from 0.
    int k = 0;
    for (QToolButton* b : m_buttons) {
        const bool visible = b->defaultAction()->isVisible();
        b->setVisible(visible);
        if (!visible) continue;
        b->move(1 + (k % m_columns) * CellWidth, 2 + (k / m_columns) * ButtonSize);
        ++k;
    }
}

TitleBar::TitleBar(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {
    setFixedHeight(BarHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_left = new QHBoxLayout;
    m_right = new QHBoxLayout;
    m_left->setSpacing(0);
    m_right->setSpacing(0);
    row->addLayout(m_left);
    row->addStretch(1);
    row->addLayout(m_right);
}

void TitleBar::addLeft(QWidget* widget) {
    m_left->addWidget(widget);
}

void TitleBar::addRight(QWidget* widget) {
    m_right->addWidget(widget);
}

QRect TitleBar::captionRect() const {
    // QRect::right() is the last pixel inside, hence the + 1: a left group 32 wide ends at 31 and
    // the caption starts at 32.
    const int left = m_left->isEmpty() ? 0 : m_left->geometry().right() + 1;
    const int right = m_right->isEmpty() ? width() : m_right->geometry().left();
    return QRect(left, 0, std::max(0, right - left), height());
}

QFont TitleBar::captionFont() const {
    QFont f = font();
    f.setBold(true);
    // A caption wider than its room (a long translation, a large desktop font) is drawn
    // smaller rather than running under the pictures or past the edges.
    const int room = captionRect().width();
    if (room <= 0) return f;
    const bool points = f.pointSizeF() > 0; // else the font is sized in pixels
    // Each step takes 3% off a point size (10, 9.7, 9.41) or one pixel off a pixel size. After 64
    // steps the font is used even if still too wide.
    for (int step = 0; step < 64 && QFontMetrics(f).horizontalAdvance(m_caption) > room; ++step) {
        if (points && f.pointSizeF() > 1)
            f.setPointSizeF(f.pointSizeF() * 0.97);
        else if (!points && f.pixelSize() > 1)
            f.setPixelSize(f.pixelSize() - 1);
        else
            break;
    }
    return f;
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(TitleGreen));
    painter.setFont(captionFont());
    painter.setPen(Qt::white);
    painter.drawText(captionRect(), Qt::AlignCenter, m_caption);
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(TitleGreen));
    QFont f = font();
    f.setUnderline(m_hover);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void LinkLabel::enterEvent(QEnterEvent*) {
    m_hover = true;
    update();
}

void LinkLabel::leaveEvent(QEvent*) {
    m_hover = false;
    update();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, so dragging off before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace crayonix
