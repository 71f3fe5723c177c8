/*
 * Builds a popup of check boxes bound to a GestureOptions that it holds by reference and that must
 * outlive it. Each box writes its own flag straight into that object when toggled and then runs
 * onChanged, so there is no separate apply step. Opening the popup first copies the flags back
 * into the boxes.
 */
#include "app/drawing_options.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace crayonix {

DrawingOptions::DrawingOptions(GestureOptions& options, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_options(options) {
    setObjectName(QStringLiteral("drawingOptions"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    // field is captured by value in the handler, so each box still knows its flag after this
    // lambda has returned.
    auto box = [this, layout](const char* name, const QString& text, const QString& hint,
                              bool GestureOptions::*field) {
        auto* check = new QCheckBox(text, this);
        check->setObjectName(QString::fromLatin1(name));
        check->setToolTip(hint);
        layout->addWidget(check);
        connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
            m_options.*field = on;
            if (onChanged) onChanged();
        });
        return check;
    };
    m_pressure = box("pressureBox", tr("Pen pressure sets the width"),
                     tr("A light touch of the pen draws a thin line"), &GestureOptions::pressure);
    m_clickLock = box("clickLockBox", tr("Click to start, click again to stop"),
                      tr("For children who cannot hold a button down"), &GestureOptions::clickLock);
    m_keyboard = box("keyboardDrawingBox", tr("Draw with the keyboard"),
                     tr("Arrow keys move the cross, Alt moves faster, Space puts the pen down "
                        "and lifts it, Enter stamps or fills"),
                     &GestureOptions::keyboardDrawing);
}

void DrawingOptions::popUpBelow(const QWidget* anchor) {
    // setChecked emits toggled only when the state differs, so a box that was out of date writes
    // the same value back and runs onChanged too.
    m_pressure->setChecked(m_options.pressure);
    m_clickLock->setChecked(m_options.clickLock);
    m_keyboard->setChecked(m_options.keyboardDrawing);
    adjustSize();
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
}

} // namespace crayonix
