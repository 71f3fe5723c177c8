// Fingers, pens, click-lock and keys on the real window: each writes the script of the mouse
// drag it stands for.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QTabletEvent>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/translations.h"
#include "engine/command.h"
#include "engine/script.h"
#include "tests/app/window_parts.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;
using crayonix::testing::waitForTicks;
using Lines = std::vector<std::string>;

// A drag through points: the first is the press, the last the release.
using Points = std::vector<QPoint>;
// The points lie apart in both directions, so a lost or reordered move changes the script.
const Points Drag = {{100, 100}, {130, 110}, {160, 150}, {170, 190}};

// Holds the window under test and ways to send it mouse, touch, pen and key input. Most tests take
// the script of a mouse drag from mouseScript, make the same gesture on another device, and
// compare the two line by line. That works only while both windows start from the same random seed
// and the same tools, with nothing drawn before the comparison.
class InputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { window = newWindow(); }

    static std::unique_ptr<MainWindow> newWindow() {
        auto w = std::make_unique<MainWindow>();
        w->show();
        w->activateWindow();
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_TRUE(waitForTicks(*w));
        w->random().seed(29); // the same noise for every way of drawing
        return w;
    }
    OverlayWidget* overlay() const { return part<OverlayWidget>(*window, "canvasOverlay"); }
    // Copies the lines, so that they outlive the window they came from.
    Lines lines() const {
        const Script& s = window->document().script();
        Lines out;
        for (int i = 0; i < s.count(); ++i) out.emplace_back(s.line(i));
        return out;
    }

    void mouseDrag(const Points& points, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(overlay(), button, Qt::NoModifier, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            // QTest's moves carry no buttons: send the event a real drag makes.
            QMouseEvent move(QEvent::MouseMove, points[i], overlay()->mapToGlobal(points[i]),
                             Qt::NoButton, button, Qt::NoModifier);
            // Delivered at once, so the moves arrive in order and none is merged with the next.
            QApplication::sendEvent(overlay(), &move);
        }
        QTest::mouseRelease(overlay(), button, Qt::NoModifier, points.back());
    }
    // A move with no button held: it draws nothing unless something else, such as click-lock,
    // keeps the drag going.
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, overlay()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(overlay(), &move);
    }
    /// The script a mouse drag with that button gives on a fresh window with the same tools;
    /// the foreground colour it leaves is kept in pickedColor.
    Lines mouseScript(const Points& points, Qt::MouseButton button = Qt::LeftButton) {
        // overlay(), lines() and mouseDrag() all work on the member window, so the one under test
        // is set aside while a fresh one takes its place.
        std::unique_ptr<MainWindow> tested = std::move(window);
        window = newWindow();
        // Only the tools are copied, so a test sets them before calling this. The gesture options
        // stay at their defaults here, which keeps the mouse drag a plain one.
        window->tools() = tested->tools();
        mouseDrag(points, button);
        const Lines result = lines();
        pickedColor = window->tools().foreground;
        // Closed, so that touches reach the window under test.
        window = std::move(tested);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return result;
    }

    // buttons is the state after the event: a press includes its own button, a release does not.
    void tablet(QEvent::Type type, const QPointingDevice& pen, QPoint at, double pressure,
                Qt::MouseButton button, Qt::MouseButtons buttons) {
        QTabletEvent event(type, &pen, at, overlay()->mapToGlobal(at), pressure, 0, 0, 0, 0, 0,
                           Qt::NoModifier, button, buttons);
        QApplication::sendEvent(overlay(), &event);
        // Qt can follow an ignored tablet event with a mouse event made from it, which could draw
        // the stroke a second time.
        EXPECT_TRUE(event.isAccepted());
    }
    void penDrag(const QPointingDevice& pen, const Points& points, Qt::MouseButton button,
                 const std::vector<double>& pressures = {}) {
        // Points without a pressure of their own get 0.6. The release always carries 0, whatever
        // the list holds.
        auto pressure = [&](size_t i) { return i < pressures.size() ? pressures[i] : 0.6; };
        tablet(QEvent::TabletPress, pen, points.front(), pressure(0), button, button);
        for (size_t i = 1; i < points.size(); ++i)
            tablet(QEvent::TabletMove, pen, points[i], pressure(i), Qt::NoButton, button);
        tablet(QEvent::TabletRelease, pen, points.back(), 0, button, Qt::NoButton);
    }
    static void proximity(QEvent::Type type, const QPointingDevice& pen) {
        QTabletEvent event(type, &pen, QPointF(), QPointF(), 0, 0, 0, 0, 0, 0, Qt::NoModifier,
                           Qt::NoButton, Qt::NoButton);
        // Qt reports a pen's coming and going to the application object, not to a widget.
        QApplication::sendEvent(qApp, &event);
    }

    std::unique_ptr<MainWindow> window;
    int pickedColor = 0;
    QPointingDevice* touchScreen = QTest::createTouchDevice();
    QPointingDevice pen{QStringLiteral("pen"),
                        29,
                        QInputDevice::DeviceType::Stylus,
                        QPointingDevice::PointerType::Pen,
                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                        1,
                        3};
    // Differs from the pen in its id and pointer type; its tip also presses the left button, so
    // the pointer type is what tells the two ends apart.
    QPointingDevice eraser{QStringLiteral("eraser"),
                           30,
                           QInputDevice::DeviceType::Stylus,
                           QPointingDevice::PointerType::Eraser,
                           QInputDevice::Capability::Position | QInputDevice::Capability::Pressure,
                           1,
                           3};
};

TEST_F(InputDevicesTest, OneFingerDrawsAsTheLeftButtonAndOtherFingersAddNothing) {
    for (PenMode mode : {PenMode::Normal, PenMode::Clock, PenMode::Rectangle}) {
        SCOPED_TRACE(int(mode));
        // A fresh window each time, because the last round used up random numbers and left its
        // lines in the script.
        window = newWindow();
        window->tools().penMode = mode;
        const Lines expected = mouseScript(Drag);
        // Each statement sends one touch event: the temporary sequence commits its points when it
        // is destroyed at the semicolon.
        QTest::touchEvent(overlay(), touchScreen).press(0, Drag[0]);
        // The second finger lands far from the stroke while the first is still drawing.
        QTest::touchEvent(overlay(), touchScreen).move(0, Drag[1]).press(1, QPoint(300, 300));
        QTest::touchEvent(overlay(), touchScreen).move(0, Drag[2]).move(1, QPoint(320, 310));
        // Lifting the second finger must not end the first one's stroke, which still has a point
        // to go.
        QTest::touchEvent(overlay(), touchScreen).stationary(0).release(1, QPoint(320, 310));
        QTest::touchEvent(overlay(), touchScreen).move(0, Drag[3]);
        QTest::touchEvent(overlay(), touchScreen).release(0, Drag[3]);
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(window->input().state().buttons, 0);
    }
}

// The touch and pen events already draw, so the mouse events made from them would draw each stroke
// twice. In the last case the device is an ordinary pointer, and only the event's source tells
// that it was synthesized.
TEST_F(InputDevicesTest, MouseEventsMadeFromTouchOrPenDrawNothing) {
    const struct {
        Qt::MouseEventSource source;
        const QPointingDevice* device;
    } cases[] = {{Qt::MouseEventSynthesizedByQt, touchScreen},
                 {Qt::MouseEventSynthesizedByQt, &pen},
                 {Qt::MouseEventSynthesizedBySystem, QPointingDevice::primaryPointingDevice()}};
    for (const auto& c : cases) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(50, 50), QPointF(50, 50),
                              overlay()->mapToGlobal(QPointF(50, 50)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier, c.source, c.device);
            QApplication::sendEvent(overlay(), &event);
        }
    }
    EXPECT_TRUE(lines().empty());
}

TEST_F(InputDevicesTest, PenEndsAndButtonsDrawAsTheMouseButtons) {
    const struct {
        const char* what;
        const QPointingDevice* device;
        Qt::MouseButton penButton, mouseButton;
    } cases[] = {
        {"tip", &pen, Qt::LeftButton, Qt::LeftButton},
        {"eraser end", &eraser, Qt::LeftButton, Qt::RightButton},
        {"barrel button", &pen, Qt::MiddleButton, Qt::MiddleButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = newWindow();
        // An unusual colour, so that a pick from the blank canvas shows as a change.
        window->tools().foreground = 0x123456;
        const Lines expected = mouseScript(Drag, c.mouseButton);
        penDrag(*c.device, Drag, c.penButton);
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(window->tools().foreground, pickedColor); // the pick
    }
}

TEST_F(InputDevicesTest, PressureScalesEachSegmentWhenTurnedOnAndReplaysTheSame) {
    window->tools().noise = 0;
    window->tools().penWidth = 8;
    const Points points = {{50, 50}, {60, 50}, {70, 50}};
    // The option is still off here, so these pressures must have no effect.
    penDrag(pen, points, Qt::LeftButton, {0.1, 0.5, 0.0});
    const Lines off = lines();
    // "Break", the dot of the press, and one line for each of the two moves.
    ASSERT_EQ(off.size(), 4u);
    EXPECT_EQ(off[1], lineText(50, 50, 50, 51, 0, 8)); // pressure is off by default
    EXPECT_EQ(off[3], lineText(60, 50, 70, 50, 0, 8));

    window = newWindow();
    window->tools().noise = 0;
    window->tools().penWidth = 8;
    window->gestures().options().pressure = true;
    penDrag(pen, points, Qt::LeftButton, {1.0, 0.5, 0.0});
    // Each segment takes the pressure at its end point: full pressure gives the dot width 8, 0.5
    // gives 5 and 0.0 gives 2. The release, also at 0, adds no line.
    EXPECT_EQ(lines(), (Lines{"Break", lineText(50, 50, 50, 51, 0, 8),
                              lineText(50, 50, 60, 50, 0, pressureWidth(8, 0.5)),
                              lineText(60, 50, 70, 50, 0, pressureWidth(8, 0.0))}));
    const QImage drawn = window->canvas().image();
    // Redo draws from the script, so an equal picture shows that the widths are stored there in
    // full.
    window->document().undo();
    window->document().redo();
    EXPECT_EQ(window->canvas().image(), drawn);
}

// The expected widths fit width x (0.25 + 0.75 x pressure), rounded and at least 1: 8 at 0.5 gives
// 8 x 0.625 = 5, and 5 at 0 gives 1.25, so 1. Pressures outside 0 to 1 are clamped, and NaN counts
// as full pressure.
TEST(PressureWidth, FollowsTheCurveAndALightTouchStillDraws) {
    const struct {
        int width;
        double pressure;
        int expected;
    } cases[] = {
        {8, 1.0, 8}, {8, 0.5, 5},  {8, 0.0, 2},
        {5, 0.0, 1}, {1, 0.0, 1},  {40, 0.25, 18}, // 17.5, half to even
        {8, 2.0, 8}, {8, -1.0, 2}, {8, std::nan(""), 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pressureWidth(c.width, c.pressure), c.expected)
            << c.width << " at " << c.pressure;
}

TEST_F(InputDevicesTest, PenNearTheScreenKeepsThePalmFromDrawing) {
    proximity(QEvent::TabletEnterProximity, pen);
    QTest::touchEvent(overlay(), touchScreen).press(0, Drag[0]);
    QTest::touchEvent(overlay(), touchScreen).move(0, Drag[1]);
    QTest::touchEvent(overlay(), touchScreen).release(0, Drag[1]);
    proximity(QEvent::TabletLeaveProximity, pen);
    // The pen has just left, but a hand may still rest on the screen, so touches stay ignored for
    // a while.
    QTest::touchEvent(overlay(), touchScreen).press(0, Drag[0]); // within half a second
    QTest::touchEvent(overlay(), touchScreen).release(0, Drag[0]);
    EXPECT_TRUE(lines().empty());

    // The extra 100 ms keep the tap clear of the end of the delay.
    QTest::qWait(OverlayWidget::PalmDelayMs + 100);
    QTest::touchEvent(overlay(), touchScreen).press(0, Drag[0]);
    QTest::touchEvent(overlay(), touchScreen).release(0, Drag[0]);
    // "Break" and a dot: touch draws again.
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(InputDevicesTest, ClickLockedClicksDrawTheDragTheyStandFor) {
    for (PenMode mode : {PenMode::Normal, PenMode::Line}) {
        SCOPED_TRACE(int(mode));
        window = newWindow();
        window->tools().penMode = mode;
        const Lines expected = mouseScript(Drag);
        window->gestures().options().clickLock = true;
        QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, Drag[0]);
        // The button is up again after the click, yet the drag goes on.
        EXPECT_TRUE(window->gestures().locked());
        // Includes the last point, as mouseDrag also moves there before it releases.
        for (size_t i = 1; i < Drag.size(); ++i) hover(Drag[i]);
        QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, Drag.back());
        EXPECT_FALSE(window->gestures().locked());
        EXPECT_EQ(lines(), expected);
        EXPECT_EQ(window->input().state().buttons, 0);
    }
    // Taps with a finger: the second tap ends the line where it lands.
    window = newWindow();
    window->tools().penMode = PenMode::Line;
    // Two points only, since a finger sends no moves between taps; the second tap has to bring the
    // end point itself.
    const Lines expected = mouseScript({Drag.front(), Drag.back()});
    window->gestures().options().clickLock = true;
    for (QPoint at : {Drag.front(), Drag.back()}) {
        QTest::touchEvent(overlay(), touchScreen).press(0, at);
        QTest::touchEvent(overlay(), touchScreen).release(0, at);
    }
    EXPECT_EQ(lines(), expected);
}

TEST_F(InputDevicesTest, KeyboardDrawingMovesACrossHairAndDrawsTheDrag) {
    window->gestures().options().keyboardDrawing = true;
    const QPoint start = window->gestures().crossHair();
    // One point for each key press below, so that the mouse makes the same moves: two single steps
    // to the right, then one large step down with Alt.
    const Points path = {start, start + QPoint(1, 0), start + QPoint(2, 0),
                         start + QPoint(2, CanvasGestures::LargeStep)};
    const Lines expected = mouseScript(path);
    // The first Space presses, the last one releases.
    QTest::keyClick(window.get(), Qt::Key_Space);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(window->gestures().crossHair(), path.back());

    // The cross-hair shows on the overlay; it stops at the canvas's edge.
    const QImage shown = overlay()->grab().toImage();
    // Five pixels right of the centre lies on an arm of the cross.
    EXPECT_EQ(shown.pixelColor(path.back() + QPoint(5, 0)), QColor(Qt::black));
    for (int i = 0; i < 40; ++i) QTest::keyClick(window.get(), Qt::Key_Up, Qt::AltModifier);
    // Stopped at the top edge rather than going on to a negative row.
    EXPECT_EQ(window->gestures().crossHair().y(), 0);

    // Enter stamps at the cross-hair; keys with Ctrl keep their actions.
    window = newWindow();
    window->tools().penMode = PenMode::Stamp;
    window->gestures().options().keyboardDrawing = true;
    // With a single point the drag is a press and a release in one place, which is a click.
    const Lines click = mouseScript({window->gestures().crossHair()});
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(lines(), click);
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier);
    // Still at the start, so Ctrl+Left did not move it. Comparing with the first window's start
    // works because a new window puts its cross-hair in the same place.
    EXPECT_EQ(window->gestures().crossHair(), path.front());
}

TEST_F(InputDevicesTest, AParentTurnsTheWaysToDrawOnUnderTheDrawCaption) {
    QTest::mouseClick(part<QPushButton>(*window, "drawingOptionsButton"), Qt::LeftButton);
    QWidget* popup = part<QWidget>(*window, "drawingOptions");
    ASSERT_TRUE(popup->isVisible());
    const struct {
        const char* box;
        // A pointer to member lets the loop read the option that belongs to each box.
        bool GestureOptions::*option;
    } boxes[] = {{"pressureBox", &GestureOptions::pressure},
                 {"clickLockBox", &GestureOptions::clickLock},
                 {"keyboardDrawingBox", &GestureOptions::keyboardDrawing}};
    for (const auto& b : boxes) {
        auto* check = part<QCheckBox>(*window, b.box);
        EXPECT_FALSE(window->gestures().options().*b.option) << b.box;
        // Near the left edge, on the box itself; a check box wider than its text may not react to
        // a click in its middle.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        EXPECT_TRUE(window->gestures().options().*b.option) << b.box;
    }
}

TEST_F(InputDevicesTest, FullScreenKeyTogglesAndABlankCanvasFollows) {
    auto* area = part<QScrollArea>(*window, "canvasArea");
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    // The resize arrives through events, so the test waits until the still blank canvas has taken
    // the new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->canvas().size() == area->size(); }));
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    const QSize drawn = window->canvas().size();
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
    // Gives the resize time to arrive; checking at once could pass before the canvas had any
    // chance to change.
    QTest::qWait(50);
    EXPECT_EQ(window->canvas().size(), drawn); // after the first stroke it keeps its size
}

// What a screen reader says for every control the window shows, in English and German.
TEST(AccessibleNames, EveryVisibleControlHasANameInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        // Before the window is built, so that its texts are made in this language.
        installTranslations(QLocale(QLatin1String(language)));
        MainWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(part<QPushButton>(window, "drawingOptionsButton"), Qt::LeftButton);
        int named = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            // Plain containers and the parts inside Qt's own controls are not controls.
            const QMetaObject* type = widget->metaObject();
            // Compares the exact class, so a subclass of QWidget or QFrame is still checked.
            if (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject) continue;
            if (widget->objectName().startsWith(QLatin1String("qt_"))) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << type->className() << ' ' << widget->objectName().toStdString();
            ++named;
        }
        // Guards against a loop that skips nearly everything and passes without having checked
        // much.
        EXPECT_GT(named, 100);
        const QAction* normal = window.findChild<QAction*>(QStringLiteral("actPenNormal"));
        // The button's spoken name has to match the text of its action in the current language.
        EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("penBar"))
                      ->findChildren<QToolButton*>()
                      .front()
                      ->accessibleName(),
                  normal->text());
    }
    // Translations belong to the whole process, so without this the tests that follow would run in
    // German.
    installTranslations(QLocale::c());
}

} // namespace
} // namespace crayonix
