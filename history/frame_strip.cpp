/*
 * Shows a row of frame pictures that mirrors a FrameList and turns mouse input on it into signals.
 * FrameStrip listens to the list's signals, creates, refreshes or deletes its Thumbnail widgets to
 * match, and passes on their presses, releases and pointer entries with the tag each was created
 * with. Since widgets are added and removed only at the end of the row, a tag stays equal to the
 * index in m_thumbnails. SlideHandle shows or hides the strip on a left click.
 */
#include "history/frame_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "engine/colors.h"
#include "tools/input_events.h"

namespace crayonix {

namespace {
const QColor Silver(0xC0, 0xC0, 0xC0);
}

Thumbnail::Thumbnail(int tag, QWidget* parent)
    : QWidget(parent), m_tag(tag), m_picture(Width, Height, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("frameThumbnail%1").arg(tag));
    setFixedSize(Width, Height);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_picture.fill(Silver);
}

void Thumbnail::showPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void Thumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent means Qt does not erase the widget first, so the picture is stretched
    // over the whole rect.
    painter.drawImage(rect(), m_picture);
}

void Thumbnail::enterEvent(QEnterEvent*) {
    emit entered(m_tag);
}

void Thumbnail::mousePressEvent(QMouseEvent* event) {
    // Without a call to the base class the event stays accepted, so a press here does not go on to
    // the strip and raise areaPressed.
    const QPoint p = event->position().toPoint();
    emit mouseDown(m_tag, buttonOrdinal(event->button()),
                   shiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

void Thumbnail::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, so x and y may lie outside the
    // thumbnail.
    const QPoint p = event->position().toPoint();
    emit mouseUp(m_tag, buttonOrdinal(event->button()),
                 shiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

FrameStrip::FrameStrip(const FrameList& frames, QWidget* parent)
    : QScrollArea(parent), m_frames(frames), m_content(new QWidget) {
    setObjectName(QStringLiteral("frameStrip"));
    setFixedHeight(StripHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursor(Qt::CrossCursor);
    setWidgetResizable(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Silver);
    setPalette(pal);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    m_content->setPalette(pal);
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setWidget(m_content);
    resizeContent();
    hide();
    connect(&frames, &FrameList::reset, this, &FrameStrip::showAll);
    connect(&frames, &FrameList::appended, this,
            [this](int index) { addThumbnail(m_frames.picture(index)); });
    connect(&frames, &FrameList::pictureChanged, this, [this](int index) {
        if (index < count()) m_thumbnails[size_t(index)]->showPicture(m_frames.picture(index));
    });
    connect(&frames, &FrameList::truncated, this, &FrameStrip::removeFrom);
}

void FrameStrip::resizeContent() {
    const int n = count();
    // Gaps lie only between thumbnails: three take 3 * Width + 2. Without the empty case the width
    // would be -1.
    const int width = n == 0 ? 0 : n * (Thumbnail::Width + Gap) - Gap;
    m_content->resize(width, Thumbnail::Height);
}

void FrameStrip::addThumbnail(const QImage& picture) {
    // count() is read before push_back, so the first thumbnail gets tag 0 and the name "Frame 1".
    auto* thumb = new Thumbnail(count(), m_content);
    thumb->setAccessibleName(tr("Frame %1").arg(count() + 1)); // read by screen readers
    const int left = m_thumbnails.empty() ? 0 : m_thumbnails.back()->x() + Thumbnail::Width + Gap;
    thumb->move(left, 0);
    connect(thumb, &Thumbnail::mouseDown, this, &FrameStrip::thumbnailPressed);
    connect(thumb, &Thumbnail::mouseUp, this, &FrameStrip::thumbnailReleased);
    connect(thumb, &Thumbnail::entered, this, &FrameStrip::thumbnailEntered);
    m_thumbnails.push_back(thumb);
    resizeContent();
    thumb->showPicture(picture);
    thumb->show();
}

void FrameStrip::showAll() {
    const int n = m_frames.count();
    // With five widgets and three frames this deletes the last two; with fewer widgets than frames
    // it does nothing and the loop adds the rest.
    removeFrom(n);
    for (int i = 0; i < n; ++i) {
        if (i < count())
            m_thumbnails[size_t(i)]->showPicture(m_frames.picture(i));
        else
            addThumbnail(m_frames.picture(i));
    }
}

void FrameStrip::removeFrom(int first) {
    if (first < 0 || first >= count()) return;
    for (auto it = m_thumbnails.begin() + first; it != m_thumbnails.end(); ++it) delete *it;
    m_thumbnails.resize(size_t(first));
    resizeContent();
}

void FrameStrip::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit areaPressed(buttonOrdinal(event->button()),
                     shiftState(event->modifiers(), event->buttons()), p.x(), p.y());
}

SlideHandle::SlideHandle(FrameStrip& strip, QWidget* parent) : QWidget(parent), m_strip(strip) {
    setObjectName(QStringLiteral("frameStripHandle"));
    setFixedHeight(HandleHeight);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlideHandle::toggleStrip() {
    // isHidden is the strip's own flag; isVisible would also be false while a parent is hidden.
    m_strip.setVisible(m_strip.isHidden());
    update();
}

void SlideHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With h = 10, dot 0 covers pixels 3 to 6, as QRect includes both corners; the last dot may
    // pass the right edge and is clipped.
    const int w = width(), h = height();
    painter.fillRect(rect(), Silver);
    // 4 x 4 white dots every 10 px (for a 10 px handle).
    for (int i = 0; i <= w / h; ++i)
        painter.fillRect(QRect(QPoint(i * h + 3, 3), QPoint((i + 1) * h - 3 - 1, h - 3 - 1)),
                         Qt::white);
}

void SlideHandle::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so the left release no
    // longer toggles.
    m_pressed = event->button() == Qt::LeftButton;
}

void SlideHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (m_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        toggleStrip();
    m_pressed = false;
}

} // namespace crayonix
