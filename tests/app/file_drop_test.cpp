/*
 * Sends hand-made drag and drop events to a plain widget with a FileDropFilter on it, and checks
 * which are accepted and which names reach the callback, and when.
 */
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/file_drop.h"

using namespace crayonix;

TEST(FileDropFilter, PassesTheDroppedLocalFilesInOrderAfterTheDrop) {
    QWidget window;
    QList<QStringList> received;
    new FileDropFilter(&window, [&](const QStringList& names) { received << names; });
    EXPECT_TRUE(window.acceptDrops());

    QMimeData files;
    // The web address has no local path and is left out; the .doc stays, so choosing by file type
    // is left to the receiver.
    files.setUrls({QUrl::fromLocalFile("/tmp/notes.doc"), QUrl("https://example.org/a.png"),
                   QUrl::fromLocalFile("/tmp/b.PNG")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(received.isEmpty()); // handled once the drop has returned
    // Runs the event loop, which delivers the postponed callback.
    QTest::qWait(20);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], (QStringList{"/tmp/notes.doc", "/tmp/b.PNG"}));

    QMimeData text;
    text.setText("hello");
    QDragEnterEvent textEnter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so the event can only end up accepted if the filter accepts it.
    textEnter.setAccepted(false);
    QApplication::sendEvent(&window, &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}
