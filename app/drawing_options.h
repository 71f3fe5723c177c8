#pragma once

#include <QFrame>
#include <functional>

#include "tools/canvas_gestures.h"

class QCheckBox;

namespace crayonix {

/// drawingOptions: the small popup under the Draw caption where a parent turns on pen
/// pressure, click-lock and keyboard drawing for a child.
class DrawingOptions : public QFrame {
    Q_OBJECT
public:
    DrawingOptions(GestureOptions& options, QWidget* parent);
    /// Runs after a box was changed.
    std::function<void()> onChanged;
    /// Shows the boxes as the options are now, below the widget.
    void popUpBelow(const QWidget* anchor);

private:
    GestureOptions& m_options;
    QCheckBox* m_pressure;
    QCheckBox* m_clickLock;
    QCheckBox* m_keyboard;
};

} // namespace crayonix
