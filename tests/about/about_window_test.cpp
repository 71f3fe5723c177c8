/*
 * Drives the about window with Qt mouse, key and hover events and reads back its geometry, texts,
 * colours and position. Most tests build the window themselves and show it without blocking, so
 * they can act on it line by line. The last one goes through About, which runs the window modally,
 * so its input has to be queued before the window starts waiting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "about/about_window.h"
#include "engine/colors.h"

using namespace crayonix;

namespace {

int textColor(const QLabel* label) {
    return fromQColor(label->palette().color(QPalette::WindowText));
}

// Presses on a control, moves the pointer by delta in two steps and releases it there.
void drag(QWidget* control, QPoint start, QPoint delta) {
    QTest::mousePress(control, Qt::LeftButton, {}, start);
    // The second step is what the first left over, so odd distances still add up: for a delta of
    // 7, QPoint's rounding division gives 4, then 3 remain.
    QTest::mouseMove(control, start + delta / 2);
    // The control has moved with the window; the pointer's place inside it stays relative.
    QTest::mouseMove(control, start + delta - delta / 2);
    QTest::mouseRelease(control, Qt::LeftButton, {}, start);
}

} // namespace

TEST(AboutWindow, WindowAndLabels) {
    AboutWindow about;
    about.prepare("3.5.0", "2022");
    EXPECT_EQ(about.size(), QSize(500, 250));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    // Half a percent is a little more than one step of 1/255 (about 0.0039), so an opacity stored
    // in 8 bits still passes.
    EXPECT_NEAR(about.windowOpacity(), 225.0 / 255.0, 0.005);
    EXPECT_TRUE(about.isModal());

    QApplication::setApplicationDisplayName("Crayonix");
    about.show();
    EXPECT_EQ(about.titleLabel->text(), "Crayonix");
    // 59 + 416 and 275 + 200 both give 475: the title and the lines under it share a right edge,
    // just left of the close button at 476.
    EXPECT_EQ(about.titleLabel->geometry(), QRect(59, 21, 416, 29));
    EXPECT_EQ(about.versionLabel->text(), "version 3.5.0");
    EXPECT_EQ(about.versionLabel->geometry(), QRect(275, 54, 200, 16));
    EXPECT_EQ(textColor(about.versionLabel), 0x800000);
    EXPECT_TRUE(about.versionLabel->font().bold());
    EXPECT_EQ(about.systemLabel->geometry(), QRect(275, 75, 200, 16));
#if defined(Q_OS_LINUX)
    EXPECT_EQ(about.systemLabel->text(), "for Linux 64-bit");
#elif defined(Q_OS_MACOS)
    EXPECT_EQ(about.systemLabel->text(), "for MacOS 64-bit");
#endif
    EXPECT_TRUE(about.ownerLabel->isVisible());
    EXPECT_TRUE(about.ownerLabel->text().contains("2022"));
    EXPECT_EQ(about.homepageLink->text(), QString::fromLatin1(maker::WebAddress));
    // QRect::right() is the last column inside, hence the + 1. Both links end at 440, so the width
    // of their text moves only their left side.
    EXPECT_EQ(about.homepageLink->geometry().right() + 1, 440);
    EXPECT_EQ(about.homepageLink->y(), 178);
    EXPECT_EQ(about.mailLink->geometry().right() + 1, 440);
    EXPECT_EQ(about.mailLink->y(), 197);
    EXPECT_EQ(about.closeButton->geometry(), QRect(476, 8, 16, 16));
    EXPECT_TRUE(about.closeButton->isVisible());
    EXPECT_EQ(about.actClose->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(about.actClose->text(), "X");
}

// A child of a hidden window is never visible, so show comes before the checks. The second prepare
// runs on the shown window and must bring the version line back as well as hide the owner's.
TEST(AboutWindow, EmptyVersionOrYearHidesItsLine) {
    AboutWindow about;
    about.prepare("", "2022");
    about.show();
    EXPECT_FALSE(about.versionLabel->isVisible());
    EXPECT_TRUE(about.ownerLabel->isVisible());
    about.prepare("3.5.0", "");
    EXPECT_TRUE(about.versionLabel->isVisible());
    EXPECT_FALSE(about.ownerLabel->isVisible());
}

// The height of 250 makes the left end a half circle of radius 125 around (125, 125). So (1, 125),
// at distance 124, is inside, while (20, 20), at about 148, is outside.
TEST(AboutWindow, PillShapedMask) {
    AboutWindow about;
    about.show();
    const QRegion mask = about.mask();
    const QImage bits = AboutWindow::outlineMask().toImage();
    EXPECT_EQ(QRegion(QBitmap::fromImage(bits)), mask);
    // Inside: the middle, the round left end's extremes, the right edge between the corners.
    for (QPoint p : {QPoint(250, 125), QPoint(1, 125), QPoint(125, 0), QPoint(125, 249),
                     QPoint(300, 0), QPoint(300, 249), QPoint(499, 125), QPoint(469, 0),
                     QPoint(469, 249), QPoint(499, 31), QPoint(499, 218)})
        EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
    // Outside: the four corners and the space the half circle leaves on the left.
    for (QPoint p :
         {QPoint(0, 0), QPoint(499, 0), QPoint(0, 249), QPoint(499, 249), QPoint(20, 20),
          QPoint(20, 229), QPoint(495, 4), QPoint(495, 245), QPoint(0, 60), QPoint(60, 2)})
        EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
}

// The drags follow one another on the same window, so each expected place adds a delta to the last
// one: (100, 100) + (30, -10) = (130, 90), then (80, 110), then (87, 117).
TEST(AboutWindow, DragByBackgroundOrAnyLabelFollowsThePointer) {
    AboutWindow about;
    about.prepare("3.5.0", "2022");
    about.move(100, 100);
    about.show();
    drag(about.backgroundPicture, {200, 200}, {30, -10});
    EXPECT_EQ(about.pos(), QPoint(130, 90));
    drag(about.titleLabel, {300, 10}, {-50, 20});
    EXPECT_EQ(about.pos(), QPoint(80, 110));
    drag(about.versionLabel, {100, 5}, {7, 7});
    EXPECT_EQ(about.pos(), QPoint(87, 117));
    // Moves without a press do nothing.
    QTest::mouseMove(about.systemLabel, {50, 5});
    EXPECT_EQ(about.pos(), QPoint(87, 117));
}

TEST(AboutWindow, LinksOpenOnClickAndChangeLookOnHover) {
    AboutWindow about;
    std::vector<QUrl> opened;
    // Clicks hand their URLs to this function, which keeps them in order for the checks below.
    about.setUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    about.show();

    // Sent by hand, so the hover look does not depend on where the real pointer is. sendEvent does
    // not take ownership, so both events can be reused for each link.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    for (QLabel* link : {about.homepageLink, about.mailLink}) {
        EXPECT_EQ(textColor(link), 0x800000);
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(textColor(link), 0xFF0000);
        EXPECT_TRUE(link->font().underline());
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(textColor(link), 0x800000);
        EXPECT_FALSE(link->font().underline());
    }

    QTest::mouseClick(about.homepageLink, Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(about.mailLink, Qt::LeftButton, {}, {5, 5});
    // Stops the test here on a wrong count, before the elements are read.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(maker::WebAddress)));
    EXPECT_EQ(opened[1].scheme(), "mailto");
    EXPECT_EQ(opened[1].path(), QString::fromLatin1(maker::MailAddress));

    drag(about.mailLink, {5, 5}, {20, 0}); // dragging by a link does not open it
    // drag releases at the point of the link where it pressed, so only the movement in between
    // tells it from a click.
    EXPECT_EQ(opened.size(), 2u);
}

TEST(AboutWindow, EscapeOrTheClosePictureClosesAndReleasesIt) {
    QWidget owner;
    owner.show();
    for (int way = 0; way < 2; ++way) {
        // A QPointer turns null when its object is destroyed, so the release can be checked
        // without touching the window.
        QPointer<AboutWindow> shown;
        bool wasModal = false;
        About("3.5.0", "2022", &owner, [&](AboutWindow& about) {
            shown = &about;
            // The callback runs before the window waits for input, so the close is queued and
            // fires from the event loop inside About. way is copied; shown and wasModal are
            // captured by reference and outlive the call.
            QTimer::singleShot(0, [&, way] {
                // Read before the key or click below, which closes the window.
                wasModal = QApplication::activeModalWidget() == shown.data();
                if (way == 0)
                    QTest::keyClick(shown.data(), Qt::Key_Escape);
                else
                    QTest::mouseClick(shown->closeButton, Qt::LeftButton);
            });
        });
        // Also fails when the queued step never ran, since wasModal starts false.
        EXPECT_TRUE(wasModal);
        EXPECT_TRUE(shown.isNull()) << "released after closing";
    }
}
