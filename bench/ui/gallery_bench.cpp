// The gallery of a folder of 500 drawings: how long until the window shows it, and until its
// first screen of thumbnails is there, made from the pictures (cold), from the disk cache, or
// from memory. The floor is the same list view with plain icons, shown in the same run.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/picture_gallery.h"
#include "engine/background_work.h"

namespace {

using crayonix::PictureGallery;
using crayonix::ThumbnailCache;

constexpr int Drawings = 500;

// 500 drawings the size of a new window's canvas, each with its own colours and lines.
QString drawingsFolder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        for (int i = 0; i < Drawings; ++i) {
            QImage picture(813, 690, QImage::Format_RGB32);
            picture.fill(qRgb(255, 255, 255));
            QPainter painter(&picture);
            painter.setPen(QPen(QColor::fromHsv(i * 7 % 360, 200, 220), 9));
            for (int k = 0; k < 12; ++k)
                painter.drawLine((i * 31 + k * 67) % 813, (k * 53) % 690, (i * 17 + k * 89) % 813,
                                 (i * 13 + k * 41) % 690);
            painter.end();
            picture.save(dir.filePath(QStringLiteral("d%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        }
    }
    return dir.path();
}

bool firstScreenReady(PictureGallery& gallery) {
    QListView* view = gallery.view();
    int inView = 0;
    for (int row = 0; row < Drawings; ++row)
        if (view->visualRect(view->model()->index(row, 0)).intersects(view->viewport()->rect()))
            ++inView;
    return inView > 0 && gallery.thumbnailsReady() >= inView;
}

enum class Cache { Cold, Disk, Memory };

void runGallery(benchmark::State& state, Cache cache) {
    const QString folder = drawingsFolder();
    QTemporaryDir cacheDir;
    const auto entries = crayonix::folderEntries(folder);
    if (cache != Cache::Cold) { // filled once before
        PictureGallery warm;
        warm.setThumbnailCache(ThumbnailCache(cacheDir.path()));
        warm.setEntries(entries);
        warm.resize(1000, 700);
        warm.show();
        QTest::qWaitFor([&] { return firstScreenReady(warm); }, 60000);
    }
    double shownMs = 0;
    int iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir coldDir;
        if (cache != Cache::Memory) ThumbnailCache::clearMemory();
        const QString where = cache == Cache::Cold ? coldDir.path() : cacheDir.path();
        state.ResumeTiming();
        QElapsedTimer shown;
        shown.start();
        PictureGallery gallery;
        gallery.setThumbnailCache(ThumbnailCache(where));
        gallery.setEntries(crayonix::folderEntries(folder));
        gallery.resize(1000, 700);
        gallery.show();
        gallery.repaint(); // the placeholders are on the screen
        shownMs += shown.nsecsElapsed() / 1e6;
        QTest::qWaitFor([&] { return firstScreenReady(gallery); }, 60000);
        ++iterations;
        state.PauseTiming();
        crayonix::BackgroundWork::instance().waitForIdle();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["shown_ms"] = shownMs / std::max(1, iterations);
}

void BM_GalleryFirstScreenCold(benchmark::State& state) {
    runGallery(state, Cache::Cold);
}
void BM_GalleryFirstScreenDiskCache(benchmark::State& state) {
    runGallery(state, Cache::Disk);
}
void BM_GalleryFirstScreenMemory(benchmark::State& state) {
    runGallery(state, Cache::Memory);
}

// Listing the folder alone: names, times, scripts beside them.
void BM_FolderEntries(benchmark::State& state) {
    const QString folder = drawingsFolder();
    for (auto _ : state) benchmark::DoNotOptimize(crayonix::folderEntries(folder));
}

// The floor: a list view of 500 entries with ready icons, shown and painted.
void BM_ListViewShownBaseline(benchmark::State& state) {
    QPixmap icon(240, 180);
    icon.fill(Qt::lightGray);
    for (auto _ : state) {
        QStandardItemModel model;
        for (int i = 0; i < Drawings; ++i)
            model.appendRow(new QStandardItem(QIcon(icon), QStringLiteral("d%1").arg(i)));
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setUniformItemSizes(true);
        view.setIconSize(QSize(240, 180));
        view.setModel(&model);
        view.resize(1000, 700);
        view.show();
        view.repaint();
    }
}

BENCHMARK(BM_GalleryFirstScreenCold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GalleryFirstScreenDiskCache)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GalleryFirstScreenMemory)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FolderEntries)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ListViewShownBaseline)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
