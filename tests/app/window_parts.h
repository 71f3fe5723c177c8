#pragma once

#include <QImage>
#include <QObject>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace crayonix::testing {

/// The window's component with that name (its objectName, the component name of the
/// layout): part<QScrollBar>(*window, "playPositionBar"). A missing one ends the test with a
/// failure naming it.
template <typename T> T* part(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no component ") + name);
    return found;
}

/// Waits until the window's timer of that name (paintTimer, tickTimer, ...) has fired count more
/// times; false when it does not within five seconds.
inline bool waitForTick(const QObject& window, const char* timer, int count = 1) {
    QSignalSpy ticks(part<QTimer>(window, timer), &QTimer::timeout);
    return QTest::qWaitFor([&] { return ticks.count() >= count; }, 5000);
}

/// Waits until tickTimer and, while it runs, paintTimer have fired: what their ticks keep in
/// place (the overlay, the play-position bar, the mirror panel, the multi-colour marker) is
/// in place. (A pointer left over the palette by an earlier test stops paintTimer.)
inline bool waitForTicks(const QObject& window) {
    const QTimer* paintTimer = part<QTimer>(window, "paintTimer");
    QSignalSpy paint(paintTimer, &QTimer::timeout);
    QSignalSpy main(part<QTimer>(window, "tickTimer"), &QTimer::timeout);
    return QTest::qWaitFor(
        [&] { return (paint.count() > 0 || !paintTimer->isActive()) && main.count() > 0; }, 5000);
}

/// Whether what reached the screen where the canvas view (canvasView) shows equals picture
/// there. The window's own pixels are grabbed, so a picture that changed without a repaint
/// shows as it was last painted.
inline bool screenShows(QWidget& window, const QImage& picture) {
    QWidget* view = part<QWidget>(window, "canvasView");
    QWidget* port = part<QScrollArea>(window, "canvasArea")->viewport();
    const QRect visible = QRect(view->mapTo(port, QPoint()), view->size()) & port->rect();
    const QPoint at = port->mapTo(&window, visible.topLeft());
    const QImage shot =
        window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), visible.width(), visible.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QRect inView(view->mapFrom(port, visible.topLeft()), visible.size());
    return shot == picture.copy(inView).convertToFormat(QImage::Format_RGB32);
}

} // namespace crayonix::testing
