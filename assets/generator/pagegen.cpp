// Draws the colouring pages into a folder, in every size, with the index.
//   crayonix-pagegen <pages folder> [--verbose]
// The folder is emptied first, so it holds exactly the pages of the table.
#include "assets/pages.h"
#include "page_art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

using namespace crayonix::pages;

// Compares the table with the drawings before touching the folder, so a mismatch leaves the old
// pages in place. Returns 2 for wrong arguments and 1 for any other failure.
int main(int argc, char** argv) {
    const bool verbose = argc == 3 && std::strcmp(argv[2], "--verbose") == 0;
    if (argc != 2 && !verbose) {
        std::fprintf(stderr, "usage: crayonix-pagegen <pages folder> [--verbose]\n");
        return 2;
    }
    // Must come before QGuiApplication, which picks its platform when constructed; offscreen lets
    // this run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Every page of the table has a drawing and every drawing a page.
    std::set<std::string> named;
    // The rendering loop below dereferences findPageDrawing without a test and relies on this
    // check.
    for (const Page& page : Pages) {
        if (!art::findPageDrawing(page.name)) {
            std::fprintf(stderr, "page %s has no drawing\n", page.name);
            return 1;
        }
        named.insert(page.name);
    }
    for (const art::PageDrawing& drawing : art::pageDrawings())
        if (!named.count(drawing.name)) {
            std::fprintf(stderr, "drawing %s is in no page of the table\n", drawing.name);
            return 1;
        }

    QDir root(QString::fromLocal8Bit(argv[1]));
    // Deletes the given folder itself with everything in it; mkpath below makes it again along
    // with each size's folder.
    if (root.exists() && !root.removeRecursively()) {
        std::fprintf(stderr, "cannot empty %s\n", argv[1]);
        return 1;
    }
    // The first size defines the page units for every size, so a different first entry in
    // PageSizes would rescale all the drawings.
    const QSize logical = PageSizes[0].size();
    for (const PageSize& size : PageSizes) {
        if (!root.mkpath(QLatin1String(size.folder))) {
            std::fprintf(stderr, "cannot make %s/%s\n", argv[1], size.folder);
            return 1;
        }
        for (const Page& page : Pages) {
            const art::RenderedPage rendered =
                art::renderPage(*art::findPageDrawing(page.name), logical, size.size());
            const QString path = root.filePath(pageFile(page, size));
            QImageWriter writer(path, "png");
            if (!writer.write(rendered.image)) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                             qPrintable(writer.errorString()));
                return 1;
            }
            if (verbose)
                std::printf("%s %s: %d pixels cleaned\n", size.folder, page.name, rendered.cleaned);
        }
    }

    // Written last, after every image has succeeded, so an index in the folder means the pages are
    // complete.
    QSaveFile index(root.filePath(QLatin1String(PagesIndexFile)));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write the index\n");
        return 1;
    }
    // One line per page in table order, name and title separated by a tab.
    for (const Page& page : Pages) {
        index.write(page.name);
        index.write("\t");
        index.write(page.title);
        index.write("\n");
    }
    // QSaveFile remembers failed writes and commit then returns false, so the writes above need no
    // checks of their own.
    return index.commit() ? 0 : 1;
}
