#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/picture_gallery.h"
#include "assets/pages.h"

namespace crayonix {

/// The size of our pages for a canvas area: the largest that fits in it whole, else the
/// smallest.
const pages::PageSize& pageSizeFor(QSize canvasArea);
/// The user's own colouring pages: Crayonix/Pages in the user's pictures folder.
QString ownPagesFolder();
/// What the page gallery shows: our pages from pagesFolder in the size for the canvas area,
/// with their titles in the user's language, then the pictures of each own folder (newest
/// first). None can be deleted from there.
std::vector<GalleryEntry> pageEntries(const QString& pagesFolder, QSize canvasArea,
                                      const QStringList& ownFolders);

/// "New Page": the colouring pages as large thumbnails. A click, or Enter on the current one,
/// closes it and says which page was chosen; Escape closes it.
class PageGallery : public QDialog {
    Q_OBJECT
public:
    explicit PageGallery(std::vector<GalleryEntry> pages, QWidget* parent = nullptr);
    /// The thumbnails (its component name: pageGalleryView).
    PictureGallery* gallery() const { return m_gallery; }

signals:
    void pageChosen(const QString& path);

private:
    PictureGallery* m_gallery = nullptr;
};

} // namespace crayonix
