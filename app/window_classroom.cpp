/*
 * Applies a classroom profile to the window and enforces it when the user saves, prints or closes.
 * apply() stores the profile and passes its parts on to the print gate, the actions and the file
 * dialogs; print() and mayClose() then consult the stored copy. Closing may take two rounds:
 * mayClose() refuses and pops up the hold panel, whose signal sets a flag and closes the window
 * again. Printing asks on the window's thread, makes the page on a worker and reports back through
 * a second function.
 */
#include "app/window_classroom.h"

#include <QGraphicsOpacityEffect>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QTimer>
#include <QVBoxLayout>

#include "app/actions.h"
#include "app/gallery_dialogs.h"
#include "app/window_files.h"
#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/print_page.h"
#include "engine/replay.h"

namespace crayonix {

// ---- NoticeLabel -------------------------------------------------------------------------

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("noticeLabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(40, 40, 40, 210); color: white;"
                                 " border-radius: 10px; padding: 10px 18px; font-size: 16pt; }"));
    // showText() casts graphicsEffect() to this type without a check, so no other kind of effect
    // may be set on the label.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    hide();
}

// The label is resized before it is moved, since centring needs the width of the new text. Opacity
// goes back to 1 because an earlier fade may have left it anywhere down to 0.
void NoticeLabel::showText(const QString& text) {
    setText(text);
    adjustSize();
    if (QWidget* area = parentWidget()) move((area->width() - width()) / 2, 16);
    auto* effect = static_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    effect->setOpacity(1.0);
    // One fade at a time: a new notice starts its own.
    for (auto* old : findChildren<QSequentialAnimationGroup*>()) delete old;
    // A pause of 2500 ms and a fade of 600 ms: the label hides about 3.1 s after the call. The
    // fade has no start value, so it runs from the opacity set above. Being a child of the label,
    // the group is found by the next call's search.
    auto* fade = new QSequentialAnimationGroup(this);
    fade->addPause(ShownMs);
    auto* opacity = new QPropertyAnimation(effect, "opacity");
    opacity->setDuration(600);
    opacity->setEndValue(0.0);
    fade->addAnimation(opacity);
    connect(fade, &QAbstractAnimation::finished, this, &QWidget::hide);
    show();
    raise();
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- HoldToClosePanel --------------------------------------------------------------------

HoldToClosePanel::HoldToClosePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("holdToClosePanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_text = new QLabel(tr("To close Crayonix, hold the button down for two seconds."), this);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_button = new QPushButton(tr("Hold to close"), this);
    m_button->setObjectName(QStringLiteral("holdToCloseButton"));
    m_button->setMinimumHeight(48);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("holdToCloseProgress"));
    m_progress->setTextVisible(false);
    auto* keepOn = new QPushButton(tr("Go on drawing"), this);
    keepOn->setObjectName(QStringLiteral("holdToCloseCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(m_text);
    layout->addWidget(m_button);
    layout->addWidget(m_progress);
    layout->addWidget(keepOn);
    m_timer = new QTimer(this);
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &HoldToClosePanel::step);
    connect(m_button, &QPushButton::pressed, this, &HoldToClosePanel::pressed);
    connect(m_button, &QPushButton::released, this, &HoldToClosePanel::released);
    connect(keepOn, &QPushButton::clicked, this, &HoldToClosePanel::dismiss);
    setFixedWidth(360);
    hide();
}

// The range is set here and not in the constructor, so that a time given to setHoldTime() in
// between counts.
void HoldToClosePanel::popUp() {
    m_progress->setRange(0, int(m_holdTime.count()));
    m_progress->setValue(0);
    adjustSize();
    if (QWidget* window = parentWidget())
        move((window->width() - width()) / 2, (window->height() - height()) / 2);
    show();
    raise();
    m_button->setFocus();
}

// The timer must stop too: a hidden panel whose timer ran on would still reach the end of the hold
// and emit held().
void HoldToClosePanel::dismiss() {
    m_timer->stop();
    hide();
}

void HoldToClosePanel::pressed() {
    m_since.start();
    m_progress->setValue(0);
    m_timer->start();
}

void HoldToClosePanel::released() {
    m_timer->stop();
    m_progress->setValue(0); // too soon: start again
}

// Progress comes from the elapsed clock, not from counting ticks, so late ticks do not lengthen
// the hold. With 2000 ms, a tick at 1990 moves the bar and returns; one at 2020 caps the bar at
// 2000 and ends the hold. The timer stops before the signal, so one hold emits it once.
void HoldToClosePanel::step() {
    const qint64 done = m_since.elapsed();
    m_progress->setValue(int(std::min<qint64>(done, m_holdTime.count())));
    if (done < m_holdTime.count()) return;
    m_timer->stop();
    hide();
    emit held();
}

// ---- WindowClassroom ---------------------------------------------------------------------

namespace {

// A short wait in words every language writes without plurals.
QString waitText(std::chrono::seconds wait) {
    if (wait.count() < 60) return WindowClassroom::tr("%1 s").arg(wait.count());
    // Minutes are rounded up, so that the user is not told to come back too early: 61 s gives (61
    // + 59) / 60 = 2 min, and 120 s gives 179 / 60 = 2 min as well.
    return WindowClassroom::tr("%1 min").arg((wait.count() + 59) / 60);
}

} // namespace

WindowClassroom::WindowClassroom(const WindowClassroomContext& context) : m_ctx(context) {
    m_askPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, m_ctx.window);
        dialog.setObjectName(QStringLiteral("printDialog"));
        return dialog.exec() == QDialog::Accepted;
    };
    m_notice = new NoticeLabel(m_ctx.canvasArea);
    m_holdPanel = new HoldToClosePanel(m_ctx.window);
    connect(m_holdPanel, &HoldToClosePanel::held, this, [this] {
        // Set before close(), because mayClose() looks at it to let the window go without asking
        // again.
        m_closeConfirmed = true;
        m_ctx.window->close();
    });
    connect(m_ctx.document, &Document::changed, this, [this](const DocumentChange& change) {
        // Drawing on means not closing: the question asked before no longer holds.
        if (change.kind != DocumentChange::Kind::Saved) m_holdPanel->dismiss();
        if (change.kind == DocumentChange::Kind::Saved && m_classroom.usesGallery())
            showNotice(tr("Your drawing is saved."));
    });
}

WindowClassroom::~WindowClassroom() {
    m_printing.wait(); // a page half made would leave the printer's file broken
}

void WindowClassroom::apply(const Classroom& classroom) {
    m_classroom = classroom;
    m_gate.setInterval(classroom.printInterval);
    m_ctx.availability->setForbidden(!classroom.printAllowed, classroom.quit == QuitRule::Never,
                                     classroom.fileDialogsHidden, classroom.sound.has_value());
    if (onSoundForced) onSoundForced(classroom.sound);
    FileOps& ops = m_ctx.files->fileOps();
    if (classroom.usesGallery()) {
        // The gallery dialogs are made once and kept for later profiles. The dialogs in use are
        // read before setDialogs() below replaces them; read afterwards, the gallery would become
        // its own inner dialogs. A profile without the gallery puts the inner ones back.
        if (!m_galleryDialogs) {
            m_galleryDialogs = new GalleryFileDialogs(*m_ctx.document, m_ctx.window);
            m_galleryDialogs->setInner(ops.dialogs());
        }
        m_galleryDialogs->setFolder(classroom.drawingsFolder);
        ops.setDialogs(*m_galleryDialogs);
    } else if (m_galleryDialogs) {
        ops.setDialogs(m_galleryDialogs->inner());
    }
    // The problems are captured by value, since another apply() may replace m_classroom before the
    // event loop gets to the message.
    if (!classroom.problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems = classroom.problems] {
            m_ctx.files->fileOps().dialogs().showWarning(problems.join(QLatin1Char('\n')));
        });
}

void WindowClassroom::showNotice(const QString& text) {
    m_notice->showText(text);
}

// The refusals come first and cost nothing: printing forbidden, the gate's wait not over, a page
// still being made. Only then is the picture taken and the user asked.
void WindowClassroom::print() {
    FileDialogs& dialogs = m_ctx.files->fileOps().dialogs();
    if (!m_classroom.printAllowed) return;
    if (const std::chrono::seconds wait = m_gate.waitLeft(); wait.count() > 0) {
        dialogs.showWarning(
            tr("You printed a moment ago. You can print again in %1.").arg(waitText(wait)));
        return;
    }
    if (isPrinting()) {
        showNotice(tr("Printing…"));
        return;
    }
    m_ctx.replay->waitRender(); // the picture printed is the script's
    // A deep copy, so that the worker reads pixels of its own while drawing goes on. It is taken
    // before the dialog, so the page shows the canvas as it was when printing was asked for.
    const QImage picture = m_ctx.canvas->image().copy();
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(tr("Drawing"));
    printer->setCreator(QStringLiteral("Crayonix"));
    printer->setPageOrientation(pageOrientationFor(picture.size()));
    const double m = PrintMarginMillimetres;
    printer->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    if (!m_askPrinter(*printer)) return;
    // Painting a page on a printer is allowed off the window's thread; a large picture takes
    // a second or more there.
    showNotice(tr("Printing…"));
    // Shared by both functions below: the worker writes the result, the second function reads it.
    // The printer is shared likewise and lives until the last of them lets go.
    auto reason = std::make_shared<QString>();
    auto ok = std::make_shared<bool>(false);
    m_printing = BackgroundWork::instance().run(
        this,
        [printer, picture, reason, ok](const CancelToken&) {
            *ok = printPicture(*printer, picture, *reason) &&
                  printer->printerState() != QPrinter::Error;
        },
        [this, printer, reason, ok] {
            if (!*ok) {
                // The reason can be empty when the page was painted but the printer ended in its
                // error state.
                if (reason->isEmpty()) *reason = tr("the printer reported an error");
                m_ctx.files->fileOps().dialogs().showError(
                    tr("The picture could not be printed: %1.").arg(*reason));
                return;
            }
            // The wait starts only after a page that succeeded; a cancelled dialog or a failed
            // print leaves the gate as it was.
            m_gate.printed();
        });
}

// The order matters. A profile that never quits refuses even a confirmed close. A confirmed close
// skips the save question, which was answered before the panel came up. With the hold rule this
// call still returns false, and the close that succeeds is the one the panel's signal starts.
bool WindowClassroom::mayClose() {
    if (m_classroom.quit == QuitRule::Never) {
        showNotice(tr("Crayonix stays open here."));
        return false;
    }
    if (m_closeConfirmed) return true;
    if (!m_ctx.files->fileOps().confirmClose()) return false;
    if (m_classroom.quit == QuitRule::Hold) {
        m_holdPanel->popUp();
        return false;
    }
    return true;
}

} // namespace crayonix
