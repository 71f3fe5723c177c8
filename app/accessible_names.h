#pragma once

class QWidget;

namespace crayonix {

/// Gives every control under root that has no accessible name one from its caption, text or
/// hint, translated, and its hint as the description: what a screen reader says for the tool
/// bars, panels, scales and dialogs. Names set before are kept.
void nameControls(QWidget* root);

} // namespace crayonix
