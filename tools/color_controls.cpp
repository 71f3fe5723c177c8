/*
 * Handles colour choice from the palette picture, the colour buttons and a modal dialog. Pointer
 * positions are mapped from the stretched control to a pixel of m_palette, whose colour goes to
 * the settings on a press or to the input state's grabbedColor on a hover. Grabbing and hovering
 * both stop the paint timer, which makes the overlay show the swatch, so each handler that ends
 * one of them has to consider the other. The dialog class embeds Qt's own picker and adds its own
 * wells and buttons.
 */
#include "tools/color_controls.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "assets/pictures.h"
#include "engine/colors.h"

namespace crayonix {

QPoint paletteMap(QPoint pos, QSize control, QSize picture) {
    // Keeps the divisions below from dividing by zero and the clamps from getting an upper bound
    // below 0.
    if (control.isEmpty() || picture.isEmpty()) return {0, 0};
    // Whole-number scaling; the clamp keeps a pointer on the very edge inside the picture.
    const int x =
        static_cast<int>(static_cast<long long>(pos.x()) * picture.width() / control.width());
    // On a control 540 high showing 270 rows, y = 101 gives row 50, and y = 540 gives 270, clamped
    // to 269. The long long keeps the product from overflowing.
    const int y =
        static_cast<int>(static_cast<long long>(pos.y()) * picture.height() / control.height());
    return {std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1)};
}

ColorControls::ColorControls(ToolSettings& settings, InputState& input, ColorContext& context)
    : m_settings(settings), m_input(input), m_context(context) {
    m_palette = QImage(256, 270, QImage::Format_RGB32);
    // Gives pixel() defined colours to read before the first palette picture is drawn.
    m_palette.fill(Qt::white);
}

void ColorControls::setPaletteIndex(int index) {
    // Stored even when outside the list; the next double click then starts again at picture 0 if
    // the raised index is still outside.
    m_paletteIndex = index;
    showPalettePicture();
}

void ColorControls::showPalettePicture() {
    if (m_paletteIndex < 0 || m_paletteIndex >= pictures::PaletteCount) return;
    const QImage picture = pictures::paletteImage(m_paletteIndex);
    QPainter painter(&m_palette);
    painter.drawImage(0, 0, picture);
    // Ended first so that paletteChanged gets an image that no painter is active on.
    painter.end();
    m_context.paletteChanged(m_palette);
}

QRgb ColorControls::pixel(QPoint pos, QSize control) const {
    return m_palette.pixel(paletteMap(pos, control, m_palette.size()));
}

void ColorControls::palettePressed(int button, QPoint pos, QSize control) {
    const int c = fromRgb(pixel(pos, control));
    if (button == ButtonLeft) setForeground(c);
    if (button == ButtonRight) setBackground(c);
    // Any button ends a grab, even one that sets no colour. The timer is not restarted here: the
    // pointer is still over the palette, and paletteMouseLeave starts it once grabbing is off.
    m_input.grabbing = false;
    colorsChanged();
}

void ColorControls::paletteDoubleClicked() {
    ++m_paletteIndex;
    if (m_paletteIndex >= pictures::PaletteCount || m_paletteIndex < 0) m_paletteIndex = 0;
    showPalettePicture();
}

void ColorControls::paletteMouseEnter() {
    // Set before the repaint so that pointerOverPalette() already answers true while the overlay
    // is drawn; the overlay is also resized first.
    m_overPalette = true;
    m_context.setPaintTimerRunning(false);
    m_context.fitOverlayToViewport();
    m_context.repaintOverlay();
}

void ColorControls::paletteHovered(QPoint pos, QSize control) {
    m_input.grabbedColor = fromRgb(pixel(pos, control));
    m_context.repaintOverlay();
}

void ColorControls::paletteMouseLeave() {
    m_overPalette = false;
    // A grab begun with pickColorClicked outlasts the visit to the palette, so the timer stays
    // stopped for it.
    if (!m_input.grabbing) m_context.setPaintTimerRunning(true);
    m_context.repaintOverlay();
}

void ColorControls::randomColorsClicked() {
    // Read before the flag is cleared. Without a grab the timer is left alone, as something else
    // may have stopped it.
    const bool wasGrabbing = m_input.grabbing;
    m_settings.foreground = MultiColor;
    m_input.grabbing = false;
    // Ending a grab here brings the guides back at once instead of leaving the swatch up.
    if (wasGrabbing) {
        m_context.setPaintTimerRunning(true);
        m_context.repaintOverlay();
    }
    colorsChanged();
}

void ColorControls::pickColorClicked() {
    m_input.grabbing = !m_input.grabbing;
    m_context.setPaintTimerRunning(!m_input.grabbing);
    m_context.repaintOverlay();
}

void ColorControls::swapColorsClicked() {
    const int oldF = m_settings.foreground;
    m_settings.foreground = m_settings.background;
    // A negative foreground is no real colour, so the background gets 0 (black) instead. Swapping
    // again therefore does not bring multi-colour back.
    m_settings.background = oldF < 0 ? 0 : oldF;
    colorsChanged();
}

void ColorControls::colorDialog(bool foreground) {
    const int current = foreground ? m_settings.foreground : m_settings.background;
    // The dialog needs a real colour to start from, so a negative one is preset as black. On
    // cancel nothing changes and nothing is repainted.
    const std::optional<int> chosen = m_context.chooseColor(current < 0 ? 0 : current);
    if (!chosen) return;
    if (foreground)
        m_settings.foreground = *chosen;
    else
        m_settings.background = *chosen;
    colorsChanged();
}

// Only stores the colour; the caller has to run colorsChanged() to get the swatches and gauges
// redrawn.
void ColorControls::setForeground(int c) {
    m_settings.foreground = c;
}

void ColorControls::setBackground(int c) {
    m_settings.background = c;
}

void ColorControls::colorsChanged() {
    m_context.repaintSwatches();
    m_context.repaintGauges();
}

// ---- ColorDialog -------------------------------------------------------------

ColorDialog::ColorDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Color"));
    m_picker = new QColorDialog(this);
    // A QColorDialog is a window by default; this flag makes it an ordinary child that the layout
    // can hold. The Qt version of the dialog is required too, since the code below searches its
    // child widgets.
    m_picker->setWindowFlags(Qt::Widget);
    m_picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);

    // The platform dialog keeps only sixteen custom colours; the twenty live in a row here,
    // in place of its own custom colour section.
    for (QLabel* label : m_picker->findChildren<QLabel*>()) {
        // text() returns a copy, so removing the mnemonic marks for the comparison leaves the
        // label unchanged.
        if (!label->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Custom colors")))
            continue;
        label->hide();
        if (label->buddy()) label->buddy()->hide();
    }
    for (QPushButton* button : m_picker->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("Add to Custom Colors"))
            button->hide();
    auto* wells = new QGridLayout;
    wells->setSpacing(3);
    for (int i = 0; i < static_cast<int>(DialogCustomColors.size()); ++i) {
        auto* well = new QToolButton(this);
        const QColor color = toQColor(DialogCustomColors[static_cast<size_t>(i)]);
        well->setFixedSize(22, 18);
        well->setAutoRaise(false);
        well->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px "
                                           "solid #808080; }")
                                .arg(color.name()));
        well->setToolTip(color.name());
        well->setAccessibleName(color.name());
        // The colour is captured by value because the local is gone by the time of the click. A
        // click only presets the picker; OK is still needed.
        connect(well, &QToolButton::clicked, this,
                [this, color] { m_picker->setCurrentColor(color); });
        // Ten wells to a row: i = 13 lands in row 1, column 3.
        wells->addWidget(well, i / 10, i % 10);
        m_wells[static_cast<size_t>(i)] = well;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker);
    layout->addWidget(new QLabel(tr("Custom colors"), this));
    layout->addLayout(wells);
    layout->addWidget(buttons);
    setCurrentColor(0);
}

void ColorDialog::setCurrentColor(int c) {
    m_picker->setCurrentColor(toQColor(c));
}

int ColorDialog::currentColor() const {
    return fromQColor(m_picker->currentColor());
}

std::optional<int> ColorDialog::getColor(int initial, QWidget* parent) {
    ColorDialog dialog(parent);
    dialog.setCurrentColor(initial);
    // exec() blocks until the dialog closes. The picker lives inside the local dialog, so its
    // colour is read before returning.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.currentColor();
}

} // namespace crayonix
