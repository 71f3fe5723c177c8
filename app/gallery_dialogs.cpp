/*
 * Replaces the open and save file dialogs with a picture gallery and names made from the clock.
 * GalleryFileDialogs follows the document's changed signal to remember in m_current which file of
 * the folder the drawing belongs to. A save returns that file again, or a free new name when there
 * is none. setInner has to come before any question or message, because those go through the
 * wrapped dialogs.
 */
#include "app/gallery_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

#include "app/picture_gallery.h"

namespace crayonix {

GalleryDialog::GalleryDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("galleryDialog"));
    setWindowTitle(tr("My Drawings"));
    m_gallery = new PictureGallery(this);
    m_gallery->setDeletionOffered(true);
    m_gallery->setEmptyText(tr("No drawings yet.\nDraw something and press Save!"));
    m_gallery->setEntries(folderEntries(folder));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("galleryButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_gallery, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_gallery, &PictureGallery::closeRequested, this, &QDialog::reject);
    connect(m_gallery, &PictureGallery::pictureChosen, this, [this](const QString& path) {
        // Stored before accept, which ends exec, so chooseOpenFile can read it as soon as exec
        // returns.
        m_chosen = path;
        accept();
    });
    // As large as the window it opens over: thumbnails are for children's eyes.
    if (parent) resize(parent->size() * 0.9);
    m_gallery->setFocus();
}

GalleryFileDialogs::GalleryFileDialogs(const Document& document, QWidget* parent)
    : QObject(parent), m_document(document), m_parent(parent),
      m_clock([] { return QDateTime::currentDateTime(); }) {
    connect(&document, &Document::changed, this, &GalleryFileDialogs::documentChanged);
}

bool GalleryFileDialogs::inFolder(const QString& file) const {
    // Both sides are cleaned first, so "/a/b/../c" equals "/a/c". A file in a subfolder does not
    // count.
    return !file.isEmpty() &&
           QDir::cleanPath(QFileInfo(file).absolutePath()) == QDir::cleanPath(m_folder);
}

void GalleryFileDialogs::documentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    switch (change.kind) {
    case Kind::Cleared:
    case Kind::Restored:
        m_current.clear(); // a new drawing gets a new name
        break;
    case Kind::Opened:
    case Kind::Saved:
        // A picture from another folder leaves m_current empty, so saving it makes a new file here
        // and leaves the original alone.
        m_current = inFolder(m_document.fileName()) ? m_document.fileName() : QString();
        break;
    default:
        break;
    }
}

QString GalleryFileDialogs::chooseOpenFile(const DialogPlace&, const QString&) {
    GalleryDialog dialog(m_folder, m_parent);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.chosen();
}

QString GalleryFileDialogs::chooseSaveFile(const DialogPlace&, const QString&) {
    // mkpath also succeeds when the folder already exists. On failure the empty result reads as a
    // cancelled dialog, so FileOps::save stops and the drawing stays modified.
    if (!QDir().mkpath(m_folder) || !QFileInfo(m_folder).isDir()) {
        m_inner->showError(tr("The drawings folder %1 cannot be written, so the drawing was "
                              "not saved. It stays here; ask a grown-up for help.")
                               .arg(QDir::toNativeSeparators(m_folder)));
        return {};
    }
    if (!m_current.isEmpty()) return m_current;
    return newDrawingName(m_folder, m_clock());
}

QString GalleryFileDialogs::newDrawingName(const QString& folder, const QDateTime& time) {
    // No colons: they are not allowed in names on every file system a folder may be on.
    const QString stem =
        folder + QLatin1Char('/') + time.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString name = stem + QLatin1String(".png");
    // A name is taken when it or the same name plus ".txt" exists. Two new drawings saved within
    // one second share a stem, so the second gets " (2)", then " (3)" and so on.
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QLatin1String(".txt")); ++n)
        name = stem + QStringLiteral(" (%1).png").arg(n);
    return name;
}

} // namespace crayonix
