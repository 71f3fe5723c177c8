#pragma once

#include <QDateTime>
#include <QDialog>
#include <QObject>
#include <QString>

#include "app/file_dialogs.h"
#include "engine/document.h"

namespace crayonix {

class PictureGallery;

/// The drawings of a folder as a gallery, newest first, over the window: one click or Enter
/// opens, Delete moves one to the trash after asking, Escape or Cancel closes.
class GalleryDialog : public QDialog {
    Q_OBJECT
public:
    GalleryDialog(const QString& folder, QWidget* parent);
    PictureGallery* gallery() const { return m_gallery; }
    /// The chosen picture once accepted.
    QString chosen() const { return m_chosen; }

private:
    PictureGallery* m_gallery;
    QString m_chosen;
};

/// Save and Open without the platform's dialogs: Save writes into the drawings folder under
/// a name made from the date and time (the same drawing again: its own files), Open shows the
/// gallery. The save question, messages and Save Animation's dialog go to the dialogs it
/// wraps.
class GalleryFileDialogs : public QObject, public FileDialogs {
    Q_OBJECT
public:
    GalleryFileDialogs(const Document& document, QWidget* parent);
    void setInner(FileDialogs& inner) { m_inner = &inner; }
    FileDialogs& inner() const { return *m_inner; }
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    /// Where the time for a new name comes from (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    Answer askSaveChanges() override { return m_inner->askSaveChanges(); }
    QString chooseOpenFile(const DialogPlace& place, const QString& filter) override;
    QString chooseSaveFile(const DialogPlace& place, const QString& filter) override;
    QString chooseAnimationFile(const DialogPlace& place, const QString& filter) override {
        return m_inner->chooseAnimationFile(place, filter);
    }
    void showError(const QString& text) override { m_inner->showError(text); }
    Answer askYesNo(const QString& text) override { return m_inner->askYesNo(text); }
    void showWarning(const QString& text) override { m_inner->showWarning(text); }

    /// The file a new drawing is saved to: "2026-05-04 13.07.09.png" in folder, " (2)" and
    /// on before the extension when that is taken.
    static QString newDrawingName(const QString& folder, const QDateTime& time);

private:
    void documentChanged(const DocumentChange& change);
    bool inFolder(const QString& file) const;

    const Document& m_document;
    QWidget* m_parent;
    FileDialogs* m_inner = nullptr;
    QString m_folder;
    QString m_current; // the drawing's own files in the folder, once saved or opened there
    std::function<QDateTime()> m_clock;
};

} // namespace crayonix
