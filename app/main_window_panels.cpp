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

void MainWindow::wirePanels() {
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
        f.buttonCount = grid->buttonCount();
        return f;
    };

    Panels::Widgets w;
    w.window = this;
    w.scbMain = m_scbMain;
    w.pnbMain = m_pnbMain;
    w.imgColor = m_imgColor;
    w.imgColorRandom = child("imgColorRandom");
    w.imgColorGrab = child("imgColorGrab");
    w.imgColorSwitch = child("imgColorSwitch");
    w.imgColorRandomF = m_imgColorRandomF;
    w.shpColorF = m_shpColorF;
    w.shpColorB = m_shpColorB;
    w.pnbPenWidth = m_pnbPenWidth;
    w.pnbPenNoise = m_pnbPenNoise;
    w.trbBlend = m_trbBlend;
    w.imgStampRandom = child("imgStampRandom");
    w.actPenStamp01 = action(ActionId::PenStamp01);
    w.mirror = {
        m_pnlMirror, m_speMirrorCount, m_chbMirrorDouble, m_chbMirrorLines,
        m_btnMirror, m_btnMirrorOk,    m_btnMirrorCancel, m_actions->group(RadioGroup::Mirrors)};
    w.stamp = fold("tlbStamp", "imgStampPlus", "imgStampMinus");
    w.mirrorFold = fold("tlbMirror", "imgMirrorPlus", "imgMirrorMinus");
    w.edit = fold("tlbEdit", "imgEditPlus", "imgEditMinus");
    m_panels = new Panels(m_tools, m_input.state(), *this, w, m_randomColors, this);
    m_panels->colors().showPalettePicture();

    connect(m_lblAbout, &LinkLabel::clicked, this,
            [this] { About(QLatin1String(Version), QLatin1String(CopyrightYear), this); });
}

} // namespace crayonix
