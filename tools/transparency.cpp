#include "tools/transparency.h"

#include <QWidget>
#include <algorithm>

namespace crayonix {

int opacityFromBlend(int position) {
    return std::clamp(383 - position, 128, 255);
}

void applyBlend(QWidget* window, int position) {
    const int opacity = opacityFromBlend(position);
    // Opacity 1.0 is Qt's "not translucent": the window is composed as an opaque surface.
    window->setWindowOpacity(opacity == 255 ? 1.0 : opacity / 255.0);
}

bool isTranslucent(const QWidget* window) {
    return window->windowOpacity() < 1.0;
}

} // namespace crayonix
