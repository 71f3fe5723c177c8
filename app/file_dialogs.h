#pragma once

#include <QString>

class QWidget;

namespace crayonix {

/// The text of the save question; the carriage return shows as a line break.
inline constexpr char SaveQuestionText[] =
    QT_TRANSLATE_NOOP("FileDialogs", "The image has been modified,\rsave changes?");

/// What a picture dialog starts with: its folder and file name.
struct DialogPlace {
    QString folder;
    QString fileName;
};

/// The questions the file operations ask the user. The window uses QtFileDialogs; tests
/// answer them themselves.
class FileDialogs {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~FileDialogs() = default;

    /// The save question (warning, Yes/No/Cancel); a box dismissed otherwise is Cancel.
    virtual Answer askSaveChanges() = 0;
    /// openPictureDialog: the chosen file, or "" when cancelled.
    virtual QString chooseOpenFile(const DialogPlace& place, const QString& filter) = 0;
    /// savePictureDialog (asks before overwriting): the chosen file, or "" when cancelled.
    virtual QString chooseSaveFile(const DialogPlace& place, const QString& filter) = 0;
    /// The save dialog of an animation (asks before overwriting): a name without extension
    /// gets the chosen filter's. The chosen file, or "" when cancelled.
    virtual QString chooseAnimationFile(const DialogPlace& place, const QString& filter) {
        return chooseSaveFile(place, filter);
    }
    /// A failed open or save.
    virtual void showError(const QString& text) = 0;
    /// A question with Yes (the default) and No; a box dismissed otherwise is No.
    virtual Answer askYesNo(const QString& text) = 0;
    /// Something the user should know that stops nothing.
    virtual void showWarning(const QString& text) = 0;
};

/// The platform's dialogs and message boxes, over a parent window.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : m_parent(parent) {}
    Answer askSaveChanges() override;
    QString chooseOpenFile(const DialogPlace& place, const QString& filter) override;
    QString chooseSaveFile(const DialogPlace& place, const QString& filter) override;
    QString chooseAnimationFile(const DialogPlace& place, const QString& filter) override;
    void showError(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    void showWarning(const QString& text) override;

private:
    QWidget* m_parent;
};

/// A name chosen in a save dialog gets ".bmp" when it has no extension.
QString withDefaultSuffix(const QString& fileName);

} // namespace crayonix
