#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "app/classroom.h"
#include "engine/background_work.h"

class QMainWindow;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTimer;

namespace crayonix {

class ActionAvailability;
class Canvas;
class Document;
class GalleryFileDialogs;
class Replay;
class WindowFiles;

/// A short text over the canvas that fades away by itself; it takes no input.
class NoticeLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLabel(QWidget* parent);
    void showText(const QString& text);
    static constexpr int ShownMs = 2500;
};

/// Asks for the close button to be held: pressed (by mouse, touch or Space) for holdMs, it
/// says so; let go sooner, it starts again.
class HoldToClosePanel : public QFrame {
    Q_OBJECT
public:
    explicit HoldToClosePanel(QWidget* parent);
    void setHoldTime(std::chrono::milliseconds time) { m_holdTime = time; }
    /// Shown over the middle of the window, its button focused.
    void popUp();
    void dismiss();

signals:
    void held();

private:
    void pressed();
    void released();
    void step();

    QLabel* m_text;
    QPushButton* m_button;
    QProgressBar* m_progress;
    QTimer* m_timer;
    QElapsedTimer m_since;
    std::chrono::milliseconds m_holdTime{2000};
};

/// The parts of the window a classroom reaches.
struct WindowClassroomContext {
    QMainWindow* window = nullptr;
    Document* document = nullptr;
    Canvas* canvas = nullptr;
    Replay* replay = nullptr;
    WindowFiles* files = nullptr;
    ActionAvailability* availability = nullptr;
    QWidget* canvasArea = nullptr; // the notice shows over it
};

/// What the user's settings and a classroom profile decide in the window: saving and opening
/// through the gallery, printing (allowed, not too often), when the window may close, the
/// profile's problems said once.
class WindowClassroom : public QObject {
    Q_OBJECT
public:
    explicit WindowClassroom(const WindowClassroomContext& context);
    ~WindowClassroom() override;

    /// Takes the settings; the window's dialogs as they are now answer what the gallery does
    /// not. Problems are said once the event loop runs.
    void apply(const Classroom& classroom);
    /// The profile forces the sound on or off (none: it does not).
    std::function<void(std::optional<bool> on)> onSoundForced;
    const Classroom& classroom() const { return m_classroom; }

    /// The print dialog: false when cancelled. The default is the platform's.
    void setPrintDialog(std::function<bool(QPrinter&)> ask) { m_askPrinter = std::move(ask); }
    PrintGate& printGate() { return m_gate; }
    /// "Print": the picture as the canvas shows it, on one page. The page is made on a worker
    /// while the window goes on; a print under way refuses another.
    void print();
    /// Whether a page is being made for the printer.
    bool isPrinting() const { return m_printing.isValid() && !m_printing.isFinished(); }

    /// The close event's part: true when the window may close now. The save question comes
    /// first; then, when quitting asks for it, the close button must be held.
    bool mayClose();
    HoldToClosePanel* holdPanel() const { return m_holdPanel; }
    void showNotice(const QString& text);

private:
    void documentChanged();

    WindowClassroomContext m_ctx;
    Classroom m_classroom;
    PrintGate m_gate;
    std::function<bool(QPrinter&)> m_askPrinter;
    GalleryFileDialogs* m_galleryDialogs = nullptr;
    NoticeLabel* m_notice = nullptr;
    HoldToClosePanel* m_holdPanel = nullptr;
    bool m_closeConfirmed = false;
    Task m_printing;
};

} // namespace crayonix
