// The colouring pages the build wrote, opened as the program opens a picture and filled with
// the program's own fill.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "assets/generator/page_art.h"
#include "assets/pages.h"
#include "engine/picture_files.h"
#include "engine/raster.h"
#include "tests/engine/drawing_fixture.h"

using namespace crayonix;
using namespace crayonix::pages;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Paper = qRgb(255, 255, 255);

QDir pagesDir() {
    return QDir(QStringLiteral(CRAYONIX_PAGES_DIR));
}

QImage openPage(const Page& page, const PageSize& size) {
    QImage image;
    QString error;
    EXPECT_TRUE(readPicture(pagesDir().filePath(pageFile(page, size)), image, error))
        << qPrintable(error);
    return image;
}

// Pixel (x, y) of an RGB32 picture, straight from its memory: the tests read every pixel of
// fifty pages many times.
QRgb px(const QImage& img, int x, int y) {
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
}

// Pixels of a size relative to the default page.
int scaled(int pixels, const PageSize& size) {
    return pixels * size.width * size.height / (PageSizes[0].width * PageSizes[0].height);
}

// The white regions as the fill sees them: 4-connected runs of exactly white.
struct Regions {
    int width = 0;
    std::vector<int> label; // per pixel; -1 on black
    std::vector<int> area;
    std::vector<int> first; // the first pixel of each in reading order
    int at(int x, int y) const { return label[size_t(y) * size_t(width) + size_t(x)]; }
};

Regions whiteRegions(const QImage& img) {
    Regions r;
    r.width = img.width();
    const int w = img.width(), h = img.height();
    r.label.assign(size_t(w) * size_t(h), -1);
    std::vector<int> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (px(img, x, y) != Paper || r.at(x, y) >= 0) continue;
            const int id = int(r.area.size());
            r.area.push_back(0);
            r.first.push_back(y * w + x);
            r.label[size_t(y) * w + x] = id;
            stack.assign(1, y * w + x);
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                ++r.area[size_t(id)];
                const int x0 = i % w, y0 = i / w;
                const int next[4][2] = {{x0 - 1, y0}, {x0 + 1, y0}, {x0, y0 - 1}, {x0, y0 + 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                    const size_t j = size_t(n[1]) * w + n[0];
                    if (r.label[j] >= 0 || px(img, n[0], n[1]) != Paper) continue;
                    r.label[j] = id;
                    stack.push_back(int(j));
                }
            }
        }
    return r;
}

// Whether (x, y) lies in a 2 x 2 square of its own colour: no part of the outline, and no
// white channel or spur, is thinner than two pixels.
bool inSquare(const QImage& img, int x, int y) {
    const QRgb c = px(img, x, y);
    for (int sy = y - 1; sy <= y; ++sy)
        for (int sx = x - 1; sx <= x; ++sx) {
            if (sx < 0 || sy < 0 || sx + 1 >= img.width() || sy + 1 >= img.height()) continue;
            if (px(img, sx, sy) == c && px(img, sx + 1, sy) == c && px(img, sx, sy + 1) == c &&
                px(img, sx + 1, sy + 1) == c)
                return true;
        }
    return false;
}

// Every page in every size, opened.
struct OpenPage {
    const Page* page;
    const PageSize* size;
    QImage image;
};

const std::vector<OpenPage>& allPages() {
    static const std::vector<OpenPage> pages = [] {
        std::vector<OpenPage> all;
        for (const PageSize& size : PageSizes)
            for (const Page& page : Pages) all.push_back({&page, &size, openPage(page, size)});
        return all;
    }();
    return pages;
}

std::string traceOf(const OpenPage& p) {
    return std::string(p.page->name) + " " + p.size->folder;
}

int mandalaParts(const char* name) {
    return std::strncmp(name, "mandala-", 8) == 0 ? std::atoi(name + 8) : 0;
}

} // namespace

TEST(ColouringPages, TheTableHasTheKindsOfPagesChildrenAskFor) {
    EXPECT_GE(Pages.size(), 24u);
    const QRegularExpression name(QStringLiteral("^[a-z]+(-[a-z0-9]+)+$"));
    std::set<std::string> names, titles;
    for (const Page& page : Pages) {
        EXPECT_TRUE(name.match(QLatin1String(page.name)).hasMatch()) << page.name;
        EXPECT_TRUE(names.insert(page.name).second) << page.name << " twice";
        EXPECT_TRUE(titles.insert(page.title).second) << page.title << " twice";
        EXPECT_GT(std::strlen(page.title), 2u);
        EXPECT_TRUE(art::findPageDrawing(page.name)) << page.name;
    }
    for (const char* wanted :
         {"place-house", "place-castle", "space-rocket", "nature-flowers", "nature-fish-bowl",
          "vehicle-car", "animal-cat", "mandala-04", "mandala-06", "mandala-08", "mandala-12"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
    EXPECT_EQ(PageSizes[0].size(), QSize(813, 690)); // a new window's canvas (MainWindowTest)
    EXPECT_EQ(PageSizes[1].size(), PageSizes[0].size() * 2);
}

TEST(ColouringPages, TheFolderHoldsEveryPageInEverySizeAndTheIndex) {
    QStringList expected{QLatin1String(PagesIndexFile)};
    for (const PageSize& size : PageSizes)
        for (const Page& page : Pages) expected << pageFile(page, size);
    QStringList found;
    for (const QString& folder : pagesDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : QDir(pagesDir().filePath(folder)).entryList(QDir::Files))
            found << folder + '/' + file;
    found << pagesDir().entryList(QDir::Files);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);

    for (const OpenPage& p : allPages()) EXPECT_EQ(p.image.size(), p.size->size()) << traceOf(p);

    QFile index(pagesDir().filePath(QLatin1String(PagesIndexFile)));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(index.readAll()).split('\n');
    ASSERT_EQ(lines.takeLast(), QString()); // the last line ends too
    ASSERT_EQ(lines.size(), qsizetype(Pages.size()));
    for (size_t i = 0; i < Pages.size(); ++i)
        EXPECT_EQ(lines[qsizetype(i)], QStringLiteral("%1\t%2").arg(QLatin1String(Pages[i].name),
                                                                    QLatin1String(Pages[i].title)));
}

TEST(ColouringPages, OnlyBlackAndWhiteEachAtLeastTwoPixelsWide) {
    for (const OpenPage& p : allPages()) {
        SCOPED_TRACE(traceOf(p));
        ASSERT_EQ(p.image.format(), QImage::Format_RGB32);
        int black = 0, thin = 0;
        QPoint firstThin;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) {
                const QRgb c = px(p.image, x, y);
                ASSERT_TRUE(c == Black || c == Paper) << x << "," << y << ": " << std::hex << c;
                black += c == Black;
                if (!inSquare(p.image, x, y) && thin++ == 0) firstThin = QPoint(x, y);
            }
        EXPECT_EQ(thin, 0) << "first at " << firstThin.x() << "," << firstThin.y();
        // Bold lines, yet mostly paper to colour.
        const double ink = double(black) / (p.image.width() * p.image.height());
        EXPECT_GT(ink, 0.02);
        EXPECT_LT(ink, 0.25);
    }
}

TEST(ColouringPages, EveryRegionIsLargeEnoughToFillAndThereAreNotTooMany) {
    for (const OpenPage& p : allPages()) {
        SCOPED_TRACE(traceOf(p));
        const Regions r = whiteRegions(p.image);
        const int smallest = *std::min_element(r.area.begin(), r.area.end());
        EXPECT_GE(smallest, scaled(art::PageMinRegion, *p.size));
        EXPECT_GE(r.area.size(), 6u);
        EXPECT_LE(r.area.size(), 200u);
    }
}

// Each region filled from its first pixel in turn, each in a colour of its own: afterwards
// every region has exactly its colour and the outline is black, so no fill spread past its
// region, nor was stopped inside it.
TEST(ColouringPages, TheFillColoursEveryRegionWholeAndNothingElse) {
    for (const OpenPage& p : allPages()) {
        SCOPED_TRACE(traceOf(p));
        const Regions r = whiteRegions(p.image);
        QImage canvas = p.image;
        test::FakeStamps stampSource;
        StampCache stamps(stampSource);
        Raster raster(canvas, stamps);
        const int w = canvas.width();
        for (size_t id = 0; id < r.area.size(); ++id)
            raster.fill(r.first[id] % w, r.first[id] / w, int(id) + 1);
        int wrong = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < w; ++x) {
                const int id = r.at(x, y);
                const QRgb want = id < 0 ? Black : toRgb(id + 1);
                if (px(canvas, x, y) != want && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The drawing names a point in each part a child would colour (a head, a wheel, the sky): a
// gap in an outline would join two of them into one region.
TEST(ColouringPages, EachNamedPartIsARegionOfItsOwn) {
    for (const OpenPage& p : allPages()) {
        SCOPED_TRACE(traceOf(p));
        const std::vector<QPoint> points = art::pageRegions(*art::findPageDrawing(p.page->name),
                                                            PageSizes[0].size(), p.size->size());
        EXPECT_GE(points.size(), 5u);
        const Regions r = whiteRegions(p.image);
        std::map<int, QPoint> seen;
        for (QPoint q : points) {
            ASSERT_TRUE(p.image.rect().contains(q)) << q.x() << "," << q.y();
            const int id = r.at(q.x(), q.y());
            EXPECT_GE(id, 0) << "on the outline: " << q.x() << "," << q.y();
            if (id < 0) continue;
            const auto [it, added] = seen.emplace(id, q);
            EXPECT_TRUE(added) << q.x() << "," << q.y() << " and " << it->second.x() << ","
                               << it->second.y() << " lie in one region";
        }
    }
}

// A mandala has the mirror's own symmetry: with the mirror at its count of parts, one fill
// from the middle of a part colours that part in every sector, and never the outline or a
// part of another shape.
TEST(ColouringPages, AMirrorFillOfAMandalaColoursOnePartInEverySector) {
    int mandalas = 0;
    for (const OpenPage& p : allPages()) {
        const int parts = mandalaParts(p.page->name);
        if (!parts) continue;
        ++mandalas;
        SCOPED_TRACE(traceOf(p));
        const int w = p.image.width(), h = p.image.height();
        const Regions r = whiteRegions(p.image);
        // How far each pixel lies from the outline: each part is filled from its middle.
        std::vector<int> distance(size_t(w) * h, -1);
        std::vector<int> queue;
        for (int i = 0; i < w * h; ++i)
            if (r.label[size_t(i)] < 0) {
                distance[size_t(i)] = 0;
                queue.push_back(i);
            }
        for (size_t head = 0; head < queue.size(); ++head) {
            const int i = queue[head], x = i % w, y = i / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
                const size_t j = size_t(n[1]) * w + n[0];
                if (distance[j] >= 0) continue;
                distance[j] = distance[size_t(i)] + 1;
                queue.push_back(int(j));
            }
        }
        std::vector<int> middle(r.area.size(), -1);
        for (int i = 0; i < w * h; ++i) {
            const int id = r.label[size_t(i)];
            if (id >= 0 && (middle[size_t(id)] < 0 ||
                            distance[size_t(i)] > distance[size_t(middle[size_t(id)])]))
                middle[size_t(id)] = i;
        }

        test::Drawing canvas(w, h);
        canvas.canvas.setPicture(p.image);
        canvas.tools.mirrorCount = parts;
        const int background = r.at(0, 0);
        int colour = 0;
        for (size_t id = 0; id < r.area.size(); ++id) {
            const int seed = middle[id];
            if (int(id) == background || canvas.at(seed % w, seed / w) != Paper) continue;
            canvas.canvas.pen().penColor = ++colour;
            canvas.document.beginStroke();
            canvas.canvas.symmetry().fill(seed % w, seed / w);
            canvas.document.endStroke();
            // The regions the fill coloured, and how much of each.
            std::map<int, int> coloured;
            for (int i = 0; i < w * h; ++i)
                if (px(canvas.canvas.image(), i % w, i / w) == toRgb(colour))
                    ++coloured[r.label[size_t(i)]];
            SCOPED_TRACE("part at " + std::to_string(seed % w) + "," + std::to_string(seed / w));
            ASSERT_FALSE(coloured.count(-1)) << "the outline was filled";
            EXPECT_LE(coloured.size(), size_t(2 * parts));
            int least = INT_MAX, most = 0;
            for (const auto& [region, pixels] : coloured) {
                EXPECT_NE(region, background);
                EXPECT_EQ(pixels, r.area[size_t(region)]) << "a region filled in part";
                least = std::min(least, pixels);
                most = std::max(most, pixels);
            }
            // Copies of one part differ by their rasterised edges only.
            EXPECT_LE(most - least, std::max(scaled(40, *p.size), most / 5))
                << "sizes " << least << " to " << most;
        }
    }
    EXPECT_GE(mandalas, 4 * int(PageSizes.size()));
}
