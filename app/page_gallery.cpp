/*
 * Gathers the colouring pages on offer and shows them in a dialog. pageEntries picks one page size
 * for the canvas, lists the built-in pages found in that size, then appends the pictures of the
 * user's folders. PageGallery passes such a list to a PictureGallery and turns its signals into
 * accept, pageChosen or reject.
 */
#include "app/page_gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace crayonix {

// The first size is the fallback even when it does not fit, and a later one replaces it only if at
// least as wide, so the list has to start with the narrowest.
const pages::PageSize& pageSizeFor(QSize canvasArea) {
    const pages::PageSize* chosen = &pages::PageSizes.front();
    for (const pages::PageSize& size : pages::PageSizes)
        if (size.width <= canvasArea.width() && size.height <= canvasArea.height() &&
            size.width >= chosen->width)
            chosen = &size;
    return *chosen;
}

QString ownPagesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Without a known pictures folder the home folder takes its place.
    return QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath("Crayonix/Pages");
}

std::vector<GalleryEntry> pageEntries(const QString& pagesFolder, QSize canvasArea,
                                      const QStringList& ownFolders) {
    std::vector<GalleryEntry> entries;
    if (!pagesFolder.isEmpty()) {
        const QDir folder(pagesFolder);
        const pages::PageSize& size = pageSizeFor(canvasArea);
        for (const pages::Page& page : pages::Pages) {
            GalleryEntry entry;
            entry.path = folder.filePath(pages::pageFile(page, size));
            entry.title = QCoreApplication::translate("ColouringPages", page.title);
            // A page without a picture in this size is left out, not shown broken.
            if (QFileInfo(entry.path).isFile()) entries.push_back(entry);
        }
    }
    for (const QString& own : ownFolders)
        for (GalleryEntry& entry : folderEntries(own, false)) {
            entry.companions.clear(); // a page starts an empty script: what is beside it stays
            entries.push_back(std::move(entry));
        }
    return entries;
}

PageGallery::PageGallery(std::vector<GalleryEntry> pages, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New Page"));
    m_gallery = new PictureGallery(this);
    m_gallery->setObjectName(QStringLiteral("pageGalleryView"));
    m_gallery->setEmptyText(tr("No pages to colour in were found."));
    m_gallery->setEntries(std::move(pages));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gallery);
    connect(m_gallery, &PictureGallery::pictureChosen, this, [this](const QString& path) {
        accept(); // closed before the save question the choice may bring
        emit pageChosen(path);
    });
    connect(m_gallery, &PictureGallery::closeRequested, this, &QDialog::reject);
    // Four large thumbnails to a row, two rows and a half: more is there to scroll to.
    const QSize thumbnail = ThumbnailCache::DefaultSize;
    // With thumbnails of 240 by 180 this is 4 * 270 + 40 = 1120 wide and 5 * 224 / 2 = 560 high.
    resize(4 * (thumbnail.width() + 30) + 40, 5 * (thumbnail.height() + 44) / 2);
}

} // namespace crayonix
