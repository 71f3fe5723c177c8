// The widgets of the main window and their places.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app/actions.h"
#include "app/main_window.h"
#include "app/tool_grid.h"
#include "app/window_recovery.h"
#include "history/frame_strip.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"

namespace crayonix {

namespace {

constexpr int LeftWidth = 145;
constexpr int RightWidth = 38;
const QColor Silver(0xC0, 0xC0, 0xC0);

QVBoxLayout* column(QWidget* widget) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

TitleBar* title(const char* name, const QString& caption, QVBoxLayout* layout) {
    auto* bar = new TitleBar(caption);
    bar->setObjectName(QString::fromLatin1(name));
    layout->addWidget(bar);
    return bar;
}

ImageBox* smallImage(const char* name, pictures::Small which, const QString& hint, int width,
                     int height) {
    auto* box = new ImageBox(nullptr, true);
    box->setObjectName(QString::fromLatin1(name));
    box->setPicture(pictures::smallPicture(which).toImage());
    box->setFixedSize(width, height);
    box->setCursor(Qt::PointingHandCursor);
    if (!hint.isEmpty()) {
        box->setToolTip(hint);
        box->setToolTipDuration(3000);
    }
    return box;
}

} // namespace

void MainWindow::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Silver);
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2); // the silver strips between the columns
    row->addWidget(buildLeftColumn());
    row->addWidget(buildCanvasArea(), 1);
    row->addWidget(buildRightColumn());
    setCentralWidget(client);

    auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    m_tmrPaint = timer("tmrPaint", 10);
    m_tmrMain = timer("tmrMain", 10);
    connect(m_tmrPaint, &QTimer::timeout, this, &MainWindow::tmrPaintTimer);
    connect(m_tmrMain, &QTimer::timeout, this, &MainWindow::tmrMainTimer);
    m_tmrPaint->start();
    m_tmrMain->start();
}

ToolGrid* MainWindow::buildToolBar(ToolBarId bar, int columns, int height) {
    auto* grid = new ToolGrid(columns);
    grid->setObjectName(toolBarName(bar));
    for (ActionId id : toolBarActions(bar)) grid->addAction(action(id));
    grid->setFixedHeight(height);
    return grid;
}

QWidget* MainWindow::buildLeftColumn() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel1")); // the left tool column
    panel->setFixedWidth(LeftWidth);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    QVBoxLayout* layout = column(panel);

    auto plusMinus = [](TitleBar* bar, const char* plus, const char* minus) {
        bar->addRight(smallImage(plus, pictures::Small::More, tr("More"), 22, 22));
        ImageBox* less = smallImage(minus, pictures::Small::Less, tr("Less"), 22, 22);
        bar->addRight(less);
        less->hide();
    };

    title("Panel10", tr("Draw"), layout);                        // caption of the pens
    layout->addWidget(buildToolBar(ToolBarId::ToolBar1, 4, 70)); // the eight pens

    TitleBar* stamp = title("Panel4", tr("Stamp"), layout); // caption of the stamps
    stamp->addLeft(
        smallImage("imgStampRandom", pictures::Small::MultiColor, tr("Multi color"), 50, 22));
    plusMinus(stamp, "imgStampPlus", "imgStampMinus");
    layout->addWidget(buildToolBar(ToolBarId::tlbStamp, 4, 70));

    TitleBar* mirror = title("pnlTitleMirror", tr("Mirror"), layout);
    m_pnlTitleMirror = mirror;
    m_btnMirror = new QPushButton(QStringLiteral("#"));
    m_btnMirror->setObjectName(QStringLiteral("btnMirror"));
    m_btnMirror->setFixedSize(19, 19);
    m_btnMirror->setToolTip(tr("Custom"));
    m_btnMirror->setToolTipDuration(3000);
    m_btnMirror->setFocusPolicy(Qt::NoFocus);
    auto* mirrorLeft = new QWidget; // centres the 19 px button in the 22 px bar
    mirrorLeft->setFixedSize(22, 22);
    m_btnMirror->setParent(mirrorLeft);
    m_btnMirror->move(2, 2);
    mirror->addLeft(mirrorLeft);
    plusMinus(mirror, "imgMirrorPlus", "imgMirrorMinus");
    layout->addWidget(buildToolBar(ToolBarId::tlbMirror, 4, 142));

    // Panel7: caption of the edit bar.
    plusMinus(title("Panel7", tr("Edit"), layout), "imgEditPlus", "imgEditMinus");
    layout->addWidget(buildToolBar(ToolBarId::tlbEdit, 4, 139));

    TitleBar* color = title("Panel6", tr("Color"), layout); // caption of the palette
    color->addLeft(
        smallImage("imgColorRandom", pictures::Small::MultiColor, tr("Multi color"), 50, 22));
    color->addRight(
        smallImage("imgColorGrab", pictures::Small::GrabColor, tr("Grab color"), 22, 22));
    m_imgColor = new ImageBox(nullptr, true);
    m_imgColor->setObjectName(QStringLiteral("imgColor"));
    m_imgColor->setCursor(Qt::PointingHandCursor);
    m_imgColor->setPicture(pictures::paletteImage(0));
    m_imgColor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_imgColor->setMinimumHeight(0);
    layout->addWidget(m_imgColor, 1);

    title("Panel8", tr("Transparency"), layout); // caption of trbBlend
    m_trbBlend = new QSlider(Qt::Horizontal);
    m_trbBlend->setObjectName(QStringLiteral("trbBlend"));
    m_trbBlend->setFixedHeight(27);
    m_trbBlend->setRange(128, 255);
    m_trbBlend->setValue(128);
    m_trbBlend->setPageStep(10);
    m_trbBlend->setTickPosition(QSlider::NoTicks);
    layout->addWidget(m_trbBlend);

    buildMirrorPanel(panel);
    return panel;
}

void MainWindow::buildMirrorPanel(QWidget* column) {
    m_pnlMirror = new QFrame(column);
    m_pnlMirror->setObjectName(QStringLiteral("pnlMirror"));
    m_pnlMirror->setFrameShape(QFrame::Panel);
    m_pnlMirror->setFrameShadow(QFrame::Raised);
    m_pnlMirror->setAutoFillBackground(true);
    // The column paints with the button role; the panel is window-coloured.
    m_pnlMirror->setBackgroundRole(QPalette::Window);
    QPalette pal = m_pnlMirror->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Light, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Dark, QColor(0xC0, 0xC0, 0xC0));
    m_pnlMirror->setPalette(pal);
    m_pnlMirror->setGeometry(3, 0, 138, 128);

    auto* count = new QLabel(tr("Count"), m_pnlMirror);
    count->setGeometry(8, 8, 48, 24);
    m_speMirrorCount = new QSpinBox(m_pnlMirror);
    m_speMirrorCount->setObjectName(QStringLiteral("speMirrorCount"));
    m_speMirrorCount->setRange(0, 1000);
    m_speMirrorCount->setGeometry(58, 8, 72, 24);
    m_chbMirrorDouble = new QCheckBox(tr("Double"), m_pnlMirror);
    m_chbMirrorDouble->setObjectName(QStringLiteral("chbMirrorDouble"));
    m_chbMirrorDouble->setGeometry(8, 38, 122, 22);
    m_chbMirrorLines = new QCheckBox(tr("Show Lines"), m_pnlMirror);
    m_chbMirrorLines->setObjectName(QStringLiteral("chbMirrorLines"));
    m_chbMirrorLines->setGeometry(8, 62, 122, 22);
    m_chbMirrorLines->setChecked(true);
    m_btnMirrorOk = new QPushButton(tr("OK"), m_pnlMirror);
    m_btnMirrorOk->setObjectName(QStringLiteral("btnMirrorOk"));
    m_btnMirrorOk->setGeometry(8, 92, 58, 28);
    m_btnMirrorOk->setDefault(true);
    // A default button only answers Return inside a dialog; the panel lies on the window.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), m_pnlMirror);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, m_btnMirrorOk, &QPushButton::click);
    }
    m_btnMirrorCancel = new QPushButton(tr("Cancel"), m_pnlMirror);
    m_btnMirrorCancel->setObjectName(QStringLiteral("btnMirrorCancel"));
    m_btnMirrorCancel->setGeometry(72, 92, 58, 28);
    m_pnlMirror->hide();
    m_pnlMirror->raise();
}

QWidget* MainWindow::buildRightColumn() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel2")); // the right tool column
    panel->setFixedWidth(RightWidth);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    QVBoxLayout* layout = column(panel);

    //: Five letters at most: the right column is narrow.
    title("Panel12", tr("File"), layout);                         // caption of the file bar
    layout->addWidget(buildToolBar(ToolBarId::ToolBar7, 1, 104)); // Clear All, Open, Save
    //: Five letters at most: the right column is narrow.
    title("Panel14", tr("Pen"), layout); // caption of the colours and the gauges

    auto* swatches = new QWidget;
    swatches->setObjectName(QStringLiteral("Panel9")); // the two colour swatches
    swatches->setFixedSize(38, 38);
    auto swatch = [this, swatches](const char* name, QRect geometry, bool foreground) {
        auto* box = new PaintBox(swatches);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(geometry);
        box->setCursor(Qt::PointingHandCursor);
        box->onPaint = [this, box, foreground](QPainter& painter) {
            const int c = foreground ? m_tools.foreground : m_tools.background;
            painter.fillRect(box->rect(), c < 0 ? QColor(Qt::white) : toQColor(c));
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawRect(box->rect().adjusted(0, 0, -1, -1));
        };
        return box;
    };
    m_shpColorB = swatch("shpColorB", QRect(12, 2, 24, 24), false);
    m_shpColorF = swatch("shpColorF", QRect(2, 12, 24, 24), true);
    m_imgColorRandomF = new ImageBox(swatches, true);
    m_imgColorRandomF->setObjectName(QStringLiteral("imgColorRandomF"));
    m_imgColorRandomF->setGeometry(2, 12, 24, 24);
    m_imgColorRandomF->setPicture(
        pictures::smallPicture(pictures::Small::MultiColorIndicator).toImage());
    m_imgColorRandomF->setCursor(Qt::PointingHandCursor);
    m_imgColorRandomF->hide();
    ImageBox* sw = smallImage("imgColorSwitch", pictures::Small::ColorSwitch, {}, 10, 10);
    sw->setParent(swatches);
    sw->move(27, 27);
    layout->addWidget(swatches);

    m_pnbPenWidth = new PaintBox;
    m_pnbPenWidth->setObjectName(QStringLiteral("pnbPenWidth"));
    m_pnbPenWidth->setCursor(Qt::PointingHandCursor);
    m_pnbPenWidth->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pnbPenWidth->setFixedWidth(RightWidth);
    layout->addWidget(m_pnbPenWidth, 1);

    //: Five letters at most: the right column is narrow.
    title("Panel11", tr("Noise"), layout); // caption of the noise gauge
    m_pnbPenNoise = new PaintBox;
    m_pnbPenNoise->setObjectName(QStringLiteral("pnbPenNoise"));
    m_pnbPenNoise->setCursor(Qt::PointingHandCursor);
    m_pnbPenNoise->setFixedSize(RightWidth, 100);
    layout->addWidget(m_pnbPenNoise);

    //: Five letters at most: the right column is narrow.
    title("Panel13", tr("Play"), layout);                         // caption of the play bar
    layout->addWidget(buildToolBar(ToolBarId::ToolBar6, 1, 138)); // Play ... Save Animation

    //: Five letters at most: the right column is narrow.
    auto* about = new LinkLabel(tr("About"));
    about->setObjectName(QStringLiteral("lblAbout"));
    about->setFixedHeight(22);
    layout->addWidget(about);
    m_lblAbout = about;
    return panel;
}

QWidget* MainWindow::buildCanvasArea() {
    m_panel3 = new QWidget;
    m_panel3->setObjectName(QStringLiteral("Panel3")); // the canvas area between the columns
    QVBoxLayout* layout = column(m_panel3);

    m_scbMain = new QScrollArea;
    m_scbMain->setObjectName(QStringLiteral("scbMain"));
    m_scbMain->setFrameShape(QFrame::NoFrame);
    m_scbMain->setWidgetResizable(false);
    QPalette pal = m_scbMain->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark)); // the button-shadow colour
    m_scbMain->viewport()->setPalette(pal);
    m_scbMain->viewport()->setAutoFillBackground(true);

    m_canvasHost = new QWidget;
    m_canvasHost->setObjectName(QStringLiteral("canvasHost"));
    m_imgMain = new CanvasView(m_canvas, m_canvasHost);
    m_imgMain->setObjectName(QStringLiteral("imgMain"));
    m_pnbMain = new OverlayWidget(m_canvasHost);
    m_pnbMain->setObjectName(QStringLiteral("pnbMain"));
    m_pnbMain->setGeometry(m_imgMain->geometry());
    m_pnbMain->raise();
    m_pnbMain->onPaint = [this](QPainter& painter) { paintOverlay(painter); };
    // A press while a render is under way draws nothing (the busy cursor says why), and
    // neither do the moves and the release that belong to it.
    connect(m_pnbMain, &PaintBox::mouseDown, this, [this](int button, int shift, int x, int y) {
        m_pressRefused = m_availability->isBusy();
        if (!m_pressRefused) m_input.press(button, shift, x, y);
    });
    connect(m_pnbMain, &PaintBox::mouseMove, this, &MainWindow::pnbMainMouseMove);
    connect(m_pnbMain, &PaintBox::mouseUp, this, [this](int button, int shift, int x, int y) {
        if (std::exchange(m_pressRefused, false)) return;
        m_input.release(button, shift, x, y);
    });
    m_scbMain->setWidget(m_canvasHost);
    layout->addWidget(m_scbMain, 1);

    m_scbSlide = new FrameStrip(m_frames);
    m_pnbSlide = new SlideHandle(*m_scbSlide);
    layout->addWidget(m_pnbSlide);
    layout->addWidget(m_scbSlide);

    m_scbPlayPos = new QScrollBar(Qt::Horizontal, m_panel3);
    m_scbPlayPos->setObjectName(QStringLiteral("scbPlayPos"));
    m_scbPlayPos->setGeometry(50, 0, 100, 21);
    m_scbPlayPos->hide();
    m_scbPlayPos->raise();
    return m_panel3;
}

} // namespace crayonix
