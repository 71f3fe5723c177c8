/*
 * Asks the user's questions through Qt's modal file dialogs and message boxes. The file choosers
 * share runDialog, which turns a starting place and a filter into one chosen path, with an empty
 * string for a cancelled dialog. Message box results are mapped to Answer, so callers need not
 * know Qt's button codes. The animation chooser differs from the picture ones in taking its
 * default extension from the filter.
 */
#include "app/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "engine/picture_files.h"

namespace crayonix {

namespace {

QString startFolder(const DialogPlace& place) {
    if (!place.folder.isEmpty()) return place.folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// The extension of a filter's first pattern: "gif" for "GIF animation (*.gif)".
QString filterSuffix(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) return {};
    // For "GIF animation (*.gif)" star is 15, end runs from 17 to the closing bracket at 20, and
    // the three characters from 17 are returned. For "*.*" end does not move and the result is
    // empty.
    qsizetype end = star + 2;
    while (end < filter.size() && filter[end].isLetterOrNumber()) ++end;
    return filter.mid(star + 2, end - star - 2);
}

QString runDialog(QWidget* parent, QFileDialog::AcceptMode mode, const DialogPlace& place,
                  const QString& filter, bool suffixFromFilter = false) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QLatin1String(DefaultPictureSuffix));
    if (suffixFromFilter) {
        // The filter that fits the proposed name is chosen; a typed name without extension
        // gets the chosen filter's.
        const QString suffix = QFileInfo(place.fileName).suffix();
        // Case is ignored, so "cat.GIF" picks a gif filter. If several filters fit, the last one
        // wins, as the loop does not stop at a match.
        for (const QString& f : dialog.nameFilters())
            if (!suffix.isEmpty() && filterSuffix(f).compare(suffix, Qt::CaseInsensitive) == 0)
                dialog.selectNameFilter(f);
        // Replaces the picture default set above; the connection below keeps it in step when the
        // user switches filter.
        dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& f) { dialog.setDefaultSuffix(filterSuffix(f)); });
    }
    dialog.setDirectory(startFolder(place));
    // Only the bare name is selected; a full path could move the dialog away from the folder just
    // set.
    if (!place.fileName.isEmpty()) dialog.selectFile(QFileInfo(place.fileName).fileName());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

FileDialogs::Answer QtFileDialogs::askSaveChanges() {
    // Qt's labels break lines only at LF; the question's CR is meant as a line break.
    QMessageBox box(
        QMessageBox::Warning, QCoreApplication::applicationName(),
        QCoreApplication::translate("FileDialogs", SaveQuestionText).replace(u'\r', u'\n'),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtFileDialogs::chooseOpenFile(const DialogPlace& place, const QString& filter) {
    return runDialog(m_parent, QFileDialog::AcceptOpen, place, filter);
}

QString QtFileDialogs::chooseSaveFile(const DialogPlace& place, const QString& filter) {
    return runDialog(m_parent, QFileDialog::AcceptSave, place, filter);
}

QString QtFileDialogs::chooseAnimationFile(const DialogPlace& place, const QString& filter) {
    return runDialog(m_parent, QFileDialog::AcceptSave, place, filter, true);
}

void QtFileDialogs::showError(const QString& text) {
    QMessageBox::critical(m_parent, QCoreApplication::applicationName(), text);
}

FileDialogs::Answer QtFileDialogs::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    // With no Cancel button, Qt takes No, the only button with a No role, for Escape.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtFileDialogs::showWarning(const QString& text) {
    QMessageBox::warning(m_parent, QCoreApplication::applicationName(), text);
}

QString withDefaultSuffix(const QString& fileName) {
    // An empty name has to stay empty, since it means cancelled; an added extension would turn the
    // cancel into a save. "my.cat" already has the extension "cat" and is left as it is.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + u'.' + QLatin1String(DefaultPictureSuffix);
}

} // namespace crayonix
