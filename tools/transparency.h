#pragma once

class QWidget;

namespace crayonix {

/// Window opacity (0..255) for a transparency bar position: 383 - position, within 128..255.
int opacityFromBlend(int position);
/// transparencyChanged: the whole window becomes see-through; translucency is on exactly when
/// the opacity is below 255.
void applyBlend(QWidget* window, int position);
/// Whether the window is drawn translucent.
bool isTranslucent(const QWidget* window);

} // namespace crayonix
