#include "tools/overlay_widget.h"

#include <QCursor>
#include <QGuiApplication>

namespace crayonix {

namespace {
bool platformHasCursor() {
    static const bool has = [] {
        const QString name = QGuiApplication::platformName();
        return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
    }();
    return has;
}
} // namespace

OverlayWidget::OverlayWidget(QWidget* parent) : PaintBox(parent) {
    setMouseTracking(true);
    setAutoFillBackground(false);
}

QPoint OverlayWidget::pointerPosition() const {
    if (!platformHasCursor()) return lastEventPos();
    return mapFromGlobal(QCursor::pos());
}

} // namespace crayonix
