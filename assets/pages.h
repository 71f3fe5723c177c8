#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <array>

namespace crayonix::pages {

/// A colouring page: its file name without extension, and its English title, marked for
/// translation in the context "ColouringPages" (translate with
/// QCoreApplication::translate("ColouringPages", title)).
struct Page {
    const char* name;
    const char* title;
};

/// Every page of ours, in the order a gallery shows them. The build writes each one in every
/// size of PageSizes; pages/index.txt repeats this list for people browsing the folder.
inline constexpr std::array Pages{
    Page{"animal-cat", QT_TRANSLATE_NOOP("ColouringPages", "Cat")},
    Page{"animal-dog", QT_TRANSLATE_NOOP("ColouringPages", "Dog")},
    Page{"animal-rabbit", QT_TRANSLATE_NOOP("ColouringPages", "Rabbit")},
    Page{"animal-elephant", QT_TRANSLATE_NOOP("ColouringPages", "Elephant")},
    Page{"animal-lion", QT_TRANSLATE_NOOP("ColouringPages", "Lion")},
    Page{"animal-owl", QT_TRANSLATE_NOOP("ColouringPages", "Owl")},
    Page{"animal-duck", QT_TRANSLATE_NOOP("ColouringPages", "Duck")},
    Page{"animal-turtle", QT_TRANSLATE_NOOP("ColouringPages", "Turtle")},
    Page{"animal-snail", QT_TRANSLATE_NOOP("ColouringPages", "Snail")},
    Page{"animal-butterfly", QT_TRANSLATE_NOOP("ColouringPages", "Butterfly")},
    Page{"animal-dinosaur", QT_TRANSLATE_NOOP("ColouringPages", "Dinosaur")},
    Page{"vehicle-car", QT_TRANSLATE_NOOP("ColouringPages", "Car")},
    Page{"vehicle-train", QT_TRANSLATE_NOOP("ColouringPages", "Train")},
    Page{"vehicle-boat", QT_TRANSLATE_NOOP("ColouringPages", "Sailing boat")},
    Page{"vehicle-plane", QT_TRANSLATE_NOOP("ColouringPages", "Aeroplane")},
    Page{"vehicle-tractor", QT_TRANSLATE_NOOP("ColouringPages", "Tractor")},
    Page{"place-house", QT_TRANSLATE_NOOP("ColouringPages", "House")},
    Page{"place-castle", QT_TRANSLATE_NOOP("ColouringPages", "Castle")},
    Page{"nature-flowers", QT_TRANSLATE_NOOP("ColouringPages", "Flowers")},
    Page{"nature-fish-bowl", QT_TRANSLATE_NOOP("ColouringPages", "Fish bowl")},
    Page{"space-rocket", QT_TRANSLATE_NOOP("ColouringPages", "Rocket")},
    Page{"mandala-04", QT_TRANSLATE_NOOP("ColouringPages", "Mandala of 4")},
    Page{"mandala-06", QT_TRANSLATE_NOOP("ColouringPages", "Mandala of 6")},
    Page{"mandala-08", QT_TRANSLATE_NOOP("ColouringPages", "Mandala of 8")},
    Page{"mandala-12", QT_TRANSLATE_NOOP("ColouringPages", "Mandala of 12")},
    Page{"mandala-16", QT_TRANSLATE_NOOP("ColouringPages", "Mandala of 16")},
};

/// A size the pages come in, and the folder of pages/ that holds that size.
struct PageSize {
    int width;
    int height;
    const char* folder;
    QSize size() const { return {width, height}; }
};

/// The canvas a new window gives (1000 x 700: the two tool columns and the frame handle
/// taken off), so a page opens without scrolling; and twice that for a large window or print.
inline constexpr std::array PageSizes{
    PageSize{813, 690, "813x690"},
    PageSize{1626, 1380, "1626x1380"},
};

/// Folder of the pages beside the program in the build tree, and under share/crayonix/
/// when installed.
inline constexpr char PagesFolder[] = "pages";
/// The list of pages/ (name, tab, English title; one page a line, gallery order).
inline constexpr char PagesIndexFile[] = "index.txt";

/// The file of a page in a size, relative to the pages folder ("813x690/animal-cat.png").
QString pageFile(const Page& page, const PageSize& size);

} // namespace crayonix::pages
