/*
 * Drives the real Qt file dialogs and the save question without a user. The calls under test block
 * in a modal event loop, so each test first queues an action with whenShown; that action runs
 * inside the loop, records what the dialog shows, and presses a button or rejects it. Only then
 * does the blocked call return, and the recorded values are compared. An action queued after the
 * call would come too late, and the dialog would stay open.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/file_dialogs.h"
#include "engine/picture_files.h"

using namespace crayonix;

namespace {

// Runs act on the next modal dialog of type T as soon as it is shown.
template <class T> void whenShown(std::function<void(T*)> act) {
    // Has no parent, so it lives until it finds its dialog and then deletes itself.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Anything but a T is passed over, and the next tick looks again 5 ms later.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before act, so that act cannot run twice if it lets events through. The
            // deletion is deferred because this lambda belongs to the timer's connection and is
            // still running.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

} // namespace

TEST(QtFileDialogs, SaveQuestionIsAWarningWithYesNoCancel) {
    QWidget parent;
    QtFileDialogs dialogs(&parent);
    using A = FileDialogs::Answer;
    struct Case {
        QMessageBox::StandardButton button; // NoButton: Escape
        A expected;
    };
    for (const Case& c :
         {Case{QMessageBox::Yes, A::Yes}, Case{QMessageBox::No, A::No},
          Case{QMessageBox::Cancel, A::Cancel}, Case{QMessageBox::NoButton, A::Cancel}}) {
        QString text;
        int labelHeight = 0;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            // Picks the label that carries the message out of the box's labels. If none matches,
            // the height stays 0 and the comparison below fails.
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == text) labelHeight = label->sizeHint().height();
            icon = box->icon();
            buttons = box->standardButtons();
            if (c.button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.button)->click();
        });
        EXPECT_EQ(dialogs.askSaveChanges(), c.expected);
        EXPECT_EQ(QString(SaveQuestionText), "The image has been modified,\rsave changes?");
        EXPECT_EQ(text, "The image has been modified,\nsave changes?"); // the CR as a line break
        // Taller than a label with the first line alone, so the message really takes two lines on
        // screen.
        EXPECT_GT(labelHeight, QLabel("The image has been modified,").sizeHint().height());
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

TEST(QtFileDialogs, SaveDialogHasTheFourFiltersAndStartsAtTheLastPlace) {
    QTemporaryDir dir;
    QWidget parent;
    QtFileDialogs dialogs(&parent);
    QStringList filters;
    QString suffix, folder;
    QFileDialog::AcceptMode mode{};
    whenShown<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        folder = d->directory().absolutePath();
        mode = d->acceptMode();
        d->reject();
    });
    // The rejected dialog comes back as an empty name, which callers read as cancelled.
    EXPECT_EQ(dialogs.chooseSaveFile({dir.path(), dir.filePath("cat.png")},
                                     QLatin1String(SavePictureFilter)),
              QString());
    EXPECT_EQ(filters, (QStringList{"Bitmaps (*.bmp)", "Jpeg (*.jpg)",
                                    "Portable Network Graphics (*.png)", "Pixmap (*.xpm)"}));
    EXPECT_EQ(suffix, "bmp");
    EXPECT_EQ(folder, dir.path());
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
}

TEST(QtFileDialogs, DefaultSuffix) {
    EXPECT_EQ(withDefaultSuffix("/a/cat"), "/a/cat.bmp");
    // A dot in a folder name is not an extension, so .bmp is still added.
    EXPECT_EQ(withDefaultSuffix("/a.b/cat"), "/a.b/cat.bmp");
    EXPECT_EQ(withDefaultSuffix("/a/cat.png"), "/a/cat.png");
    // An empty name stays empty, so a cancelled dialog does not turn into a file called ".bmp".
    EXPECT_EQ(withDefaultSuffix(""), "");
}

// The animation dialog picks the filter of the proposed name, and a name typed without
// extension gets the chosen filter's.
TEST(QtFileDialogs, AnimationDialogSuffixFollowsTheFilter) {
    QTemporaryDir dir;
    QWidget parent;
    QtFileDialogs dialogs(&parent);
    const QString filter = "GIF animation (*.gif);;WebP animation (*.webp)";
    struct Case {
        QString proposed;
        QString filter, suffix;
    } cases[] = {
        {dir.filePath("cat.gif"), "GIF animation (*.gif)", "gif"},
        {dir.filePath("cat.WEBP"), "WebP animation (*.webp)", "webp"},
        {QString(), "GIF animation (*.gif)", "gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.proposed));
        QString selected, suffix, switched;
        QFileDialog::AcceptMode mode{};
        whenShown<QFileDialog>([&](QFileDialog* d) {
            selected = d->selectedNameFilter();
            suffix = d->defaultSuffix();
            mode = d->acceptMode();
            // The user picks the other filter with the keyboard.
            auto* types = d->findChild<QComboBox*>("fileTypeCombo");
            if (types) {
                // There are two filters, so one step down from the first or up from the second
                // lands on the other.
                QTest::keyClick(types, types->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                switched = d->defaultSuffix();
            }
            d->reject();
        });
        EXPECT_EQ(dialogs.chooseAnimationFile({dir.path(), c.proposed}, filter), QString());
        EXPECT_EQ(selected, c.filter);
        EXPECT_EQ(suffix, c.suffix);
        // Without the combo box nothing is switched, and the empty string fails here.
        EXPECT_EQ(switched, c.suffix == "gif" ? "webp" : "gif");
        EXPECT_EQ(mode, QFileDialog::AcceptSave);
    }
}
