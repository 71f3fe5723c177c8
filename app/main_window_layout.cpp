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
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "app/actions.h"
#include "app/drawing_options.h"
#include "app/main_window.h"
#include "app/sounds.h"
#include "app/tool_grid.h"
#include "app/window_recovery.h"
#include "history/frame_strip.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"
#include "tools/paint_box.h"

namespace crayonix {

namespace {

// Builds the window's widget tree in code: two tool columns of fixed width with the canvas column
// stretching between them, then the two timers that drive painting and ticks. Small helpers make
// the recurring pieces (a gapless column, a title bar, a clickable picture), and the column
// builders stack those with tool bars filled from the action table. The actions must exist before
// the layout is built, because the bars and the speaker button take them as they are made. Widgets
// that are needed later are kept in member pointers, while Qt's parent chain owns them. Pop-up
// parts lie outside the layouts and start hidden.
constexpr int LeftWidth = 145;
// The colour swatches are 38 px wide by a literal of their own and their children are placed by
// hand inside that, so a change here has to be carried over there.
constexpr int RightWidth = 38;
const QColor Silver(0xC0, 0xC0, 0xC0);

// The layout is installed on the widget at once, so whatever is added to it becomes a child of
// that widget and is deleted with it. Zero margins and spacing let titles and bars touch.
QVBoxLayout* column(QWidget* widget) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Adding the bar to the layout gives it its parent. It is returned so that the caller can put
// buttons at its left or right end.
TitleBar* title(const char* name, const QString& caption, QVBoxLayout* layout) {
    auto* bar = new TitleBar(caption);
    bar->setObjectName(QString::fromLatin1(name));
    layout->addWidget(bar);
    return bar;
}

// The picture box comes back without a parent: the caller has to place it, by a title bar's
// addLeft or addRight or by setParent. An empty hint leaves the box without a tooltip.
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

// The left column is built before the canvas column, so nothing in buildLeftColumn may use the
// canvas widgets directly, only in callbacks that run later.
void MainWindow::buildLayout() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("mainArea"));
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Silver);
    client->setPalette(pal);
    // A plain child widget doesn't paint its own background unless asked to; without this the
    // silver would not show in the gaps of the row.
    client->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2); // the silver strips between the columns
    row->addWidget(buildLeftColumn());
    // Only this column has a stretch factor. The other two have fixed widths, so widening the
    // window by 100 px widens the canvas column by 100 px.
    row->addWidget(buildCanvasArea(), 1);
    row->addWidget(buildRightColumn());
    setCentralWidget(client);

    // The window is the timer's parent, so the timers need no deletion of their own.
    auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    m_paintTimer = timer("paintTimer", 10);
    m_tickTimer = timer("tickTimer", 10);
    connect(m_paintTimer, &QTimer::timeout, this, &MainWindow::paintTick);
    connect(m_tickTimer, &QTimer::timeout, this, &MainWindow::tick);
    // Timeouts are delivered by the event loop and not from within start(), so starting the timers
    // here runs neither slot on the spot.
    m_paintTimer->start();
    m_tickTimer->start();
}

// The buttons follow the order of toolBarActions. The height is fixed for the whole bar and not
// per row: the eight pens in 4 columns make two rows that share 70 px.
ToolGrid* MainWindow::buildToolBar(ToolBarId bar, int columns, int height) {
    auto* grid = new ToolGrid(columns);
    grid->setObjectName(toolBarName(bar));
    for (ActionId id : toolBarActions(bar)) grid->addAction(action(id));
    grid->setFixedHeight(height);
    return grid;
}

// The parts are stacked from top to bottom and all but the palette keep their height. Bars and
// slider take 70 + 70 + 142 + 139 + 27 = 448 px, the six titles come on top of that, and the
// palette gets what is left. Making a bar taller therefore shrinks the palette.
QWidget* MainWindow::buildLeftColumn() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("leftColumn")); // the left tool column
    panel->setFixedWidth(LeftWidth);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    QVBoxLayout* layout = column(panel);

    // Puts a More and a Less picture at the right end of a title, with only More visible at first.
    // The explicit hide() matters: a child hidden this way stays hidden when the window is shown,
    // whereas an untouched one would appear with it.
    auto plusMinus = [](TitleBar* bar, const char* plus, const char* minus) {
        bar->addRight(smallImage(plus, pictures::Small::More, tr("More"), 22, 22));
        ImageBox* less = smallImage(minus, pictures::Small::Less, tr("Less"), 22, 22);
        bar->addRight(less);
        less->hide();
    };

    TitleBar* draw = title("drawTitle", tr("Draw"), layout); // caption of the pens
    // The speaker sits in a title: a button of its own in a bar would shorten the width gauge.
    auto* speaker = new QToolButton;
    speaker->setObjectName(QStringLiteral("soundButton"));
    // The button takes its icon, tooltip and enabled state from the action and triggers it when
    // clicked, so changing the action is enough to change the button.
    speaker->setDefaultAction(action(ActionId::Sound));
    speaker->setAutoRaise(true);
    speaker->setFixedSize(22, 22);
    speaker->setIconSize(QSize(20, 20));
    draw->addRight(speaker);
    // Pressure, click-lock and keyboard drawing, beside the pens they change.
    auto* optionsButton = new QPushButton(QStringLiteral("..."));
    optionsButton->setObjectName(QStringLiteral("drawingOptionsButton"));
    optionsButton->setFixedSize(19, 19);
    optionsButton->setToolTip(tr("Ways to draw"));
    optionsButton->setToolTipDuration(3000);
    // A click on the button leaves the keyboard focus where it was.
    optionsButton->setFocusPolicy(Qt::NoFocus);
    // A 22 px holder gives the 19 px button an exact place in the title: at (1, 2) it leaves 1 px
    // on the left and 2 px on the right.
    auto* optionsRight = new QWidget;
    optionsRight->setFixedSize(22, 22);
    optionsButton->setParent(optionsRight);
    optionsButton->move(1, 2);
    draw->addRight(optionsRight);
    m_drawingOptions = new DrawingOptions(m_gestures.options(), this);
    // The overlay does not exist yet at this point. The lambda captures the window and reads
    // m_canvasOverlay when it is called, so onChanged must not fire before buildCanvasArea has
    // run.
    m_drawingOptions->onChanged = [this] { m_canvasOverlay->update(); };
    connect(optionsButton, &QPushButton::clicked, this,
            [this, optionsButton] { m_drawingOptions->popUpBelow(optionsButton); });
    layout->addWidget(buildToolBar(ToolBarId::Pens, 4, 70)); // the eight pens

    TitleBar* stamp = title("stampTitle", tr("Stamp"), layout); // caption of the stamps
    stamp->addLeft(
        smallImage("randomStampsButton", pictures::Small::MultiColor, tr("Multi color"), 50, 22));
    plusMinus(stamp, "stampMore", "stampLess");
    layout->addWidget(buildToolBar(ToolBarId::Stamps, 4, 70));

    TitleBar* mirror = title("mirrorPanelTitle", tr("Mirror"), layout);
    m_mirrorPanelTitle = mirror;
    m_mirrorButton = new QPushButton(QStringLiteral("#"));
    m_mirrorButton->setObjectName(QStringLiteral("mirrorButton"));
    m_mirrorButton->setFixedSize(19, 19);
    m_mirrorButton->setToolTip(tr("Custom"));
    m_mirrorButton->setToolTipDuration(3000);
    m_mirrorButton->setFocusPolicy(Qt::NoFocus);
    auto* mirrorLeft = new QWidget; // centres the 19 px button in the 22 px bar
    mirrorLeft->setFixedSize(22, 22);
    m_mirrorButton->setParent(mirrorLeft);
    m_mirrorButton->move(2, 2);
    mirror->addLeft(mirrorLeft);
    plusMinus(mirror, "mirrorMore", "mirrorLess");
    layout->addWidget(buildToolBar(ToolBarId::Mirrors, 4, 142));

    // editTitle: caption of the edit bar.
    plusMinus(title("editTitle", tr("Edit"), layout), "editMore", "editLess");
    layout->addWidget(buildToolBar(ToolBarId::Edit, 4, 139));

    TitleBar* color = title("colorTitle", tr("Color"), layout); // caption of the palette
    color->addLeft(
        smallImage("randomColorsButton", pictures::Small::MultiColor, tr("Multi color"), 50, 22));
    color->addRight(
        smallImage("pickColorButton", pictures::Small::GrabColor, tr("Grab color"), 22, 22));
    m_palette = new ImageBox(nullptr, true);
    m_palette->setObjectName(QStringLiteral("palette"));
    m_palette->setCursor(Qt::PointingHandCursor);
    m_palette->setPicture(pictures::paletteImage(0));
    m_palette->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_palette->setMinimumHeight(0);
    // The single stretching item of the column, which makes the palette follow the window's
    // height.
    layout->addWidget(m_palette, 1);

    title("transparencyTitle", tr("Transparency"), layout); // caption of transparencySlider
    m_transparencySlider = new QSlider(Qt::Horizontal);
    m_transparencySlider->setObjectName(QStringLiteral("transparencySlider"));
    m_transparencySlider->setFixedHeight(27);
    // The lower end is 128 and not 0, so code reading the slider gets 128 to 255. It starts at the
    // left end, and 13 page steps of 10 cross the whole range.
    m_transparencySlider->setRange(128, 255);
    m_transparencySlider->setValue(128);
    m_transparencySlider->setPageStep(10);
    m_transparencySlider->setTickPosition(QSlider::NoTicks);
    layout->addWidget(m_transparencySlider);

    // Comes after the column is filled, so that the raise() in there lifts the panel above the
    // titles and bars already in it.
    buildMirrorPanel(panel);
    return panel;
}

// The panel is a child of the column but not in its layout: it covers the widgets below it and
// takes no room from them. Inside this function the name column means the parameter, which hides
// the helper of that name.
void MainWindow::buildMirrorPanel(QWidget* column) {
    m_mirrorPanel = new QFrame(column);
    m_mirrorPanel->setObjectName(QStringLiteral("mirrorPanel"));
    m_mirrorPanel->setFrameShape(QFrame::Panel);
    m_mirrorPanel->setFrameShadow(QFrame::Raised);
    m_mirrorPanel->setAutoFillBackground(true);
    // The column paints with the button role; the panel is window-coloured.
    m_mirrorPanel->setBackgroundRole(QPalette::Window);
    QPalette pal = m_mirrorPanel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    // Light and Dark get the same grey, so the raised frame shows as one even outline without a
    // bevel.
    pal.setColor(QPalette::Light, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::Dark, QColor(0xC0, 0xC0, 0xC0));
    m_mirrorPanel->setPalette(pal);
    m_mirrorPanel->setGeometry(3, 0, 138, 128);

    auto* count = new QLabel(tr("Count"), m_mirrorPanel);
    // Everything in the panel is placed by hand with 8 px margins: the right-hand items end at x =
    // 130 of 138 and the buttons at y = 120 of 128. Longer translated captions don't widen
    // anything.
    count->setGeometry(8, 8, 48, 24);
    m_mirrorCountBox = new QSpinBox(m_mirrorPanel);
    m_mirrorCountBox->setObjectName(QStringLiteral("mirrorCountBox"));
    m_mirrorCountBox->setRange(0, 1000);
    m_mirrorCountBox->setGeometry(58, 8, 72, 24);
    m_mirrorDoubleBox = new QCheckBox(tr("Double"), m_mirrorPanel);
    m_mirrorDoubleBox->setObjectName(QStringLiteral("mirrorDoubleBox"));
    m_mirrorDoubleBox->setGeometry(8, 38, 122, 22);
    m_mirrorLinesBox = new QCheckBox(tr("Show Lines"), m_mirrorPanel);
    m_mirrorLinesBox->setObjectName(QStringLiteral("mirrorLinesBox"));
    m_mirrorLinesBox->setGeometry(8, 62, 122, 22);
    m_mirrorLinesBox->setChecked(true);
    m_mirrorOkButton = new QPushButton(tr("OK"), m_mirrorPanel);
    m_mirrorOkButton->setObjectName(QStringLiteral("mirrorOkButton"));
    m_mirrorOkButton->setGeometry(8, 92, 58, 28);
    m_mirrorOkButton->setDefault(true);
    // A default button only answers Return inside a dialog; the panel lies on the window.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), m_mirrorPanel);
        // The shortcut answers only while the focus is in the panel or one of its children. A
        // window-wide context would take Return away from the other controls.
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, m_mirrorOkButton, &QPushButton::click);
    }
    m_mirrorCancelButton = new QPushButton(tr("Cancel"), m_mirrorPanel);
    m_mirrorCancelButton->setObjectName(QStringLiteral("mirrorCancelButton"));
    m_mirrorCancelButton->setGeometry(72, 92, 58, 28);
    m_mirrorPanel->hide();
    m_mirrorPanel->raise();
}

// Built like the left column, but here the pen width gauge takes the spare height. The other parts
// need 172 + 38 + 100 + 104 + 22 = 436 px plus four titles, and whatever is added to them shortens
// the gauge.
QWidget* MainWindow::buildRightColumn() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("rightColumn")); // the right tool column
    panel->setFixedWidth(RightWidth);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    QVBoxLayout* layout = column(panel);

    //: Five letters at most: the right column is narrow.
    title("fileTitle", tr("File"), layout); // caption of the file bar
    // Clear All, New Page, Open, Save, Print
    layout->addWidget(buildToolBar(ToolBarId::File, 1, 172));
    //: Five letters at most: the right column is narrow.
    title("penTitle", tr("Pen"), layout); // caption of the colours and the gauges

    auto* swatches = new QWidget;
    swatches->setObjectName(QStringLiteral("colorSwatches")); // the two colour swatches
    swatches->setFixedSize(38, 38);
    // Makes one colour field that looks up its colour in m_tools at every paint. After a colour
    // change the field needs a repaint, and there is no copy to keep in step.
    auto swatch = [this, swatches](const char* name, QRect geometry, bool foreground) {
        auto* box = new PaintBox(swatches);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(geometry);
        box->setCursor(Qt::PointingHandCursor);
        box->onPaint = [this, box, foreground](QPainter& painter) {
            const int c = foreground ? m_tools.foreground : m_tools.background;
            // A negative value is no colour to convert: -1, for example, is shown as white, and
            // values from 0 up go through toQColor.
            painter.fillRect(box->rect(), c < 0 ? QColor(Qt::white) : toQColor(c));
            painter.setPen(QColor(0x80, 0x80, 0x80));
            // drawRect with a thin pen reaches one pixel past the rectangle's width and height.
            // For the 24 px field the outline would fall on pixel 24, outside 0 to 23, and lose
            // its right and bottom edges.
            painter.drawRect(box->rect().adjusted(0, 0, -1, -1));
        };
        return box;
    };
    // Creation order is stacking order among siblings. The two fields overlap in the square from
    // 12 to 26, and the foreground, made second, covers the background there.
    m_backgroundSwatch = swatch("backgroundSwatch", QRect(12, 2, 24, 24), false);
    m_foregroundSwatch = swatch("foregroundSwatch", QRect(2, 12, 24, 24), true);
    m_multiColorSwatch = new ImageBox(swatches, true);
    m_multiColorSwatch->setObjectName(QStringLiteral("multiColorSwatch"));
    // The same place as the foreground field and made after it, so showing this picture covers the
    // foreground colour and hiding it uncovers it again.
    m_multiColorSwatch->setGeometry(2, 12, 24, 24);
    m_multiColorSwatch->setPicture(
        pictures::smallPicture(pictures::Small::MultiColorIndicator).toImage());
    m_multiColorSwatch->setCursor(Qt::PointingHandCursor);
    m_multiColorSwatch->hide();
    ImageBox* sw = smallImage("swapColorsButton", pictures::Small::ColorSwitch, {}, 10, 10);
    sw->setParent(swatches);
    // The corner both fields leave free: they end at 26 in one direction or the other, and the 10
    // px picture reaches from 27 to 37 in the 38 px box.
    sw->move(27, 27);
    layout->addWidget(swatches);

    m_penWidthGauge = new PaintBox;
    m_penWidthGauge->setObjectName(QStringLiteral("penWidthGauge"));
    m_penWidthGauge->setCursor(Qt::PointingHandCursor);
    m_penWidthGauge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_penWidthGauge->setFixedWidth(RightWidth);
    layout->addWidget(m_penWidthGauge, 1);

    //: Five letters at most: the right column is narrow.
    title("noiseTitle", tr("Noise"), layout); // caption of the noise gauge
    m_noiseGauge = new PaintBox;
    m_noiseGauge->setObjectName(QStringLiteral("noiseGauge"));
    m_noiseGauge->setCursor(Qt::PointingHandCursor);
    m_noiseGauge->setFixedSize(RightWidth, 100);
    layout->addWidget(m_noiseGauge);

    //: Five letters at most: the right column is narrow.
    title("playTitle", tr("Play"), layout); // caption of the play bar
    // Play ... Save Animation: never more than three show at once (Play and Add Frame, or
    // Pause and Stop, then Save Animation), so three cells; the fourth went to Print.
    layout->addWidget(buildToolBar(ToolBarId::Play, 1, 104));

    //: Five letters at most: the right column is narrow.
    auto* about = new LinkLabel(tr("About"));
    about->setObjectName(QStringLiteral("aboutLink"));
    about->setFixedHeight(22);
    layout->addWidget(about);
    m_aboutLink = about;
    return panel;
}

// The scroll area holds a host widget, and the host holds two siblings: the view that shows the
// canvas and, above it, the overlay that receives the mouse. Below the scroll area come the frame
// strip's handle and the strip itself.
QWidget* MainWindow::buildCanvasArea() {
    m_panel3 = new QWidget;
    m_panel3->setObjectName(QStringLiteral("canvasColumn")); // the canvas area between the columns
    QVBoxLayout* layout = column(m_panel3);

    m_canvasArea = new QScrollArea;
    m_canvasArea->setObjectName(QStringLiteral("canvasArea"));
    m_canvasArea->setFrameShape(QFrame::NoFrame);
    // The host keeps its own size and the area scrolls when that exceeds the viewport. With true,
    // the area would resize the host to fit the viewport.
    m_canvasArea->setWidgetResizable(false);
    QPalette pal = m_canvasArea->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark)); // the button-shadow colour
    // The colour goes on the viewport, which is what shows around a canvas smaller than the area.
    m_canvasArea->viewport()->setPalette(pal);
    m_canvasArea->viewport()->setAutoFillBackground(true);

    m_canvasHost = new QWidget;
    m_canvasHost->setObjectName(QStringLiteral("canvasHost"));
    m_canvasView = new CanvasView(m_canvas, m_canvasHost);
    m_canvasView->setObjectName(QStringLiteral("canvasView"));
    m_canvasOverlay = new OverlayWidget(m_canvasHost);
    m_canvasOverlay->setObjectName(QStringLiteral("canvasOverlay"));
    // View and overlay share no layout, so this copy only sets the starting place. Later changes
    // of size have to be passed on, or mouse positions and overlay drawing would no longer match
    // the canvas.
    m_canvasOverlay->setGeometry(m_canvasView->geometry());
    m_canvasOverlay->raise();
    m_canvasOverlay->onPaint = [this](QPainter& painter) { paintOverlay(painter); };
    // A press while a render is under way draws nothing (the busy cursor says why), and
    // neither do the moves and the release that belong to it (CanvasGestures).
    connect(m_canvasOverlay, &PaintBox::mouseDown, this,
            [this](int button, int shift, int x, int y) {
                // The signal carries no pen pressure, so it is read from the overlay at the moment
                // of the press.
                m_gestures.press(button, shift, x, y, m_canvasOverlay->pressure());
            });
    connect(m_canvasOverlay, &PaintBox::mouseMove, this, &MainWindow::overlayMouseMove);
    connect(m_canvasOverlay, &PaintBox::mouseUp, this, [this](int button, int shift, int x, int y) {
        m_gestures.release(button, shift, x, y);
    });
    m_canvasArea->setWidget(m_canvasHost);
    layout->addWidget(m_canvasArea, 1);

    m_frameStrip = new FrameStrip(m_frames);
    // The handle gets the strip it belongs to and therefore has to be made after it, although it
    // is placed above it.
    m_frameStripHandle = new SlideHandle(*m_frameStrip);
    layout->addWidget(m_frameStripHandle);
    layout->addWidget(m_frameStrip);

    // A child of the column outside its layout, so it floats over the top of the canvas area and
    // showing it moves nothing. The geometry is a starting value that no layout will adjust.
    m_playPositionBar = new QScrollBar(Qt::Horizontal, m_panel3);
    m_playPositionBar->setObjectName(QStringLiteral("playPositionBar"));
    m_playPositionBar->setGeometry(50, 0, 100, 21);
    m_playPositionBar->hide();
    m_playPositionBar->raise();
    return m_panel3;
}

} // namespace crayonix
