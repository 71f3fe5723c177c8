// The tool panels and the About label wired to the window's widgets.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

#include "about/about_window.h"
#include "app/actions.h"
#include "app/main_window.h"
#include "app/tool_grid.h"
#include "engine/version.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"
#include "tools/panels.h"

namespace crayonix {

// Collects the window's widgets for a new Panels. Some come from members and the rest are looked
// up by object name, so the widgets have to be built and named before this runs.
void MainWindow::wirePanels() {
    // The assertion is checked in debug builds only; a name passed here has to belong to a widget
    // below this window.
    auto child = [this](const char* name) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        Q_ASSERT(w);
        return w;
    };
    auto fold = [&](const char* bar, const char* more, const char* less) {
        auto* grid = findChild<ToolGrid*>(QString::fromLatin1(bar));
        Panels::Fold f;
        f.toolBar = grid;
        f.more = child(more);
        f.less = child(less);
        // Counted at this moment, so the grid has to hold its buttons already.
        f.buttonCount = grid->buttonCount();
        return f;
    };

    Panels::Widgets w;
    w.window = this;
    w.canvasArea = m_canvasArea;
    w.canvasOverlay = m_canvasOverlay;
    w.palette = m_palette;
    w.randomColorsButton = child("randomColorsButton");
    w.pickColorButton = child("pickColorButton");
    w.swapColorsButton = child("swapColorsButton");
    w.multiColorSwatch = m_multiColorSwatch;
    w.foregroundSwatch = m_foregroundSwatch;
    w.backgroundSwatch = m_backgroundSwatch;
    w.penWidthGauge = m_penWidthGauge;
    w.noiseGauge = m_noiseGauge;
    w.transparencySlider = m_transparencySlider;
    w.randomStampsButton = child("randomStampsButton");
    w.actPenStamp01 = action(ActionId::PenStamp01);
    // Filled by position: the order here has to match the order of the fields in the mirror
    // struct.
    w.mirror = {m_mirrorPanel,        m_mirrorCountBox,
                m_mirrorDoubleBox,    m_mirrorLinesBox,
                m_mirrorButton,       m_mirrorOkButton,
                m_mirrorCancelButton, m_actions->group(RadioGroup::Mirrors)};
    w.stamp = fold("stampBar", "stampMore", "stampLess");
    w.mirrorFold = fold("mirrorBar", "mirrorMore", "mirrorLess");
    w.edit = fold("editBar", "editMore", "editLess");
    m_panels = new Panels(m_tools, m_input.state(), *this, w, m_randomColors, this);
    // Goes through m_panels, so it can only follow the line that creates it.
    m_panels->colors().showPalettePicture();

    // With the window as context object the connection ends when the window is destroyed, so the
    // captured this stays valid.
    connect(m_aboutLink, &LinkLabel::clicked, this,
            [this] { About(QLatin1String(Version), QLatin1String(CopyrightYear), this); });
}

} // namespace crayonix
