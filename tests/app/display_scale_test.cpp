// The window at the display scales of laptops and classroom screens. Each scale needs its own
// process (Qt reads QT_SCALE_FACTOR once), so the first test starts this binary again.
#include <QDir>
#include <QProcess>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/command.h"
#include "engine/script.h"
#include "tests/app/window_parts.h"
#include "tools/canvas_scale.h"
#include "tools/canvas_view.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTicks;

TEST(DisplayScale, EveryScaleShowsTheCanvasSharpAndEven) {
    if (qEnvironmentVariableIsSet("CRAYONIX_SCALE_CHILD")) GTEST_SKIP() << "in a child";
    for (const char* scale : {"1.25", "1.5", "2", "3"}) {
        SCOPED_TRACE(scale);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CRAYONIX_SCALE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DisplayScale.AtThisScale")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
}

// At this process's scale: the canvas fills the area in whole device pixels, a click lands
// on the canvas pixel under the pointer, and the screen shows the picture, each canvas pixel
// as pixelSize x pixelSize device pixels.
TEST(DisplayScale, AtThisScale) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitForTicks(window));
    const CanvasScale scale = CanvasScale::forRatio(window.devicePixelRatioF());
    auto* area = part<QScrollArea>(window, "canvasArea");
    EXPECT_EQ(window.canvas().size(), scale.canvasSize(area->size()));

    auto* overlay = part<OverlayWidget>(window, "canvasOverlay");
    window.tools().noise = 0;
    const QPoint at(101, 61);
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, at);
    const QPoint pixel = scale.toCanvas(QPointF(at));
    ASSERT_EQ(window.document().script().count(), 2);
    EXPECT_EQ(window.document().script().line(1),
              lineText(pixel.x(), pixel.y(), pixel.x(), pixel.y() + 1, 0, 5));

    auto* view = part<CanvasView>(window, "canvasView");
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = window.canvas().image();
    const QImage expected = picture.scaled(picture.size() * scale.pixelSize, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
    const QRect common = QRect(QPoint(), shown.size()) & expected.rect();
    EXPECT_GE(common.width(), expected.width() - scale.pixelSize);
    EXPECT_EQ(shown.copy(common), expected.copy(common));

    if (const QString shots = qEnvironmentVariable("CRAYONIX_SHOTS"); !shots.isEmpty()) {
        const QString name = QString::number(window.devicePixelRatioF());
        window.grab().save(QDir(shots).filePath("window-" + name + ".png"));
        view->grab()
            .toImage()
            .copy(0, 0, 240, 180)
            .save(QDir(shots).filePath("canvas-" + name + ".png"));
    }
}

} // namespace
} // namespace crayonix
