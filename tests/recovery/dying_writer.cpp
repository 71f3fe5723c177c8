// Writes a journal as the program would and dies without a word, as a crash does.
//   crayonix_recovery_test_writer FOLDER STROKES [saved [STROKES_AFTER]]
// Prints the journal's path, then kills itself.
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include "engine/document.h"
#include "recovery/journal_writer.h"
#include "tests/recovery/stroke_lines.h"

using namespace crayonix;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    recovery::JournalWriter writer(QString::fromLocal8Bit(argv[1]));
    Document document;
    document.clear(QSize(640, 480));
    writer.start(document.script(), recovery::DrawingInfo{0, QSize(640, 480), {}, {}, false});
    QObject::connect(&document, &Document::changed,
                     [&](const DocumentChange& change) { writer.follow(document, change); });
    const int strokes = std::atoi(argv[2]);
    for (int i = 0; i < strokes; ++i) test::appendStroke(document, i);
    if (argc > 3 && QByteArray(argv[3]) == "saved") {
        document.markSaved(QStringLiteral("x.png"));
        const int after = argc > 4 ? std::atoi(argv[4]) : 0;
        for (int i = strokes; i < strokes + after; ++i) test::appendStroke(document, i);
    }
    std::printf("%s\n", writer.path().toLocal8Bit().constData());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 1;
}
