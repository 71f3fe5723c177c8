// crayonix-render: renders a drawing script headlessly, exactly as the editor replays it.

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "assets/pictures.h"
#include "cli/render_options.h"
#include "engine/line_renderer.h"
#include "engine/picture_files.h"
#include "engine/print_page.h"
#include "engine/version.h"
#include "export/animation_export.h"
#include "transforms/transform_ops.h"

using namespace crayonix;
using namespace crayonix::cli;

namespace {

// These values are the process's exit status; FileError also covers a canvas that cannot be
// allocated.
enum ExitCode { Ok = 0, FileError = 1, UsageError = 2 };

void printError(const QString& message) {
    std::fprintf(stderr, "crayonix-render: %s\n", qUtf8Printable(message));
}

int usageError(const QString& message) {
    printError(message);
    std::fputs(qUtf8Printable(usageLine()), stderr);
    return UsageError;
}

// Reads the script from a file or, for "-", from stdin.
bool readScriptInto(const QString& path, Script& script, QString& error) {
    QFile file;
    bool opened = false;
    if (path == u"-") {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(path);
        opened = file.open(QIODevice::ReadOnly);
    }
    const QString name = path == u"-" ? QStringLiteral("standard input") : path;
    QString reason;
    // Taken before the test below, which skips readScript when the open failed, so the reason for
    // the failed open survives into the message.
    if (!opened) reason = file.errorString();
    if (!opened || !readScript(file, script, reason)) {
        error = QStringLiteral("cannot read %1: %2").arg(name, reason);
        return false;
    }
    return true;
}

// "frame 12 of 340" on one line of the terminal, at most ten times a second.
class ProgressLine {
public:
    // Silent unless stderr is a terminal, so a redirected log gets no carriage returns.
    ProgressLine() : m_shown(isatty(fileno(stderr)) == 1) {}
    ~ProgressLine() {
        if (m_written) std::fputc('\n', stderr);
    }
    void frame(int done, int total) {
        if (!m_shown) return;
        const auto now = std::chrono::steady_clock::now();
        // The first and the last frame pass whatever the time. With frames at 0, 40 and 120 ms,
        // the one at 40 is dropped and the one at 120 is shown.
        if (done < total && m_written && now - m_last < std::chrono::milliseconds(100)) return;
        m_last = now;
        m_written = true;
        std::fprintf(stderr, "\rcrayonix-render: animation frame %d of %d", done, total);
        std::fflush(stderr);
    }

private:
    bool m_shown;
    bool m_written = false;
    std::chrono::steady_clock::time_point m_last;
};

// The playback of the script as the editor has it now (transformed, lines undone).
int animate(const RenderOptions& options, const Script& script, int undoCount,
            const StampSource& stamps) {
    AnimationJob job;
    job.script = script;
    job.undoCount = undoCount;
    job.size = QSize(options.width, options.height);
    // The optional holds a value here: parseArguments refuses a name without an animation format,
    // and render calls this only when a name was given.
    job.format = *animationFormatForFile(options.animation);
    job.maxSeconds = options.maxSeconds;
    AnimationResult result;
    {
        // The inner scope ends the progress line with its newline before an error message can be
        // printed after it.
        ProgressLine progress;
        result = exportAnimation(job, stamps, options.animation,
                                 [&](int done, int total) { progress.frame(done, total); });
    }
    if (!result.ok()) {
        printError(QStringLiteral("cannot write %1: %2").arg(options.animation, result.reason));
        return FileError;
    }
    return Ok;
}

// Works in a fixed order: read, transform, render, then standard output, picture and animation.
// The first failure returns at once, so output already written by an earlier step stays.
int render(const RenderOptions& options) {
    Script script;
    QString error;
    if (!readScriptInto(options.script, script, error)) {
        printError(error);
        return FileError;
    }
    // With 100 lines, --undo 250 becomes 100 and --undo -3 becomes 0. The clamp also brings a
    // saturated 64-bit value into range before the cast to int.
    const int undoCount = int(std::clamp<long long>(options.undo, 0, script.count()));
    // Operations are not checked while the arguments are parsed, so a bad one shows up here, after
    // the script was read but before any output. It still counts as bad usage and exits with 2.
    for (const std::string& op : options.transforms) {
        std::string message;
        if (!applyTransformOpToScript(script, undoCount, options.width, options.height, op,
                                      message))
            return usageError(
                QStringLiteral("--transform %1: %2")
                    .arg(QString::fromStdString(op), QString::fromStdString(message)));
    }
    QImage image(options.width, options.height, QImage::Format_RGB32);
    // QImage reports a failed allocation by being null. The largest size, 16384x16384 at 4 bytes a
    // pixel, needs 1 GiB.
    if (image.isNull()) {
        printError(QStringLiteral("not enough memory for a %1x%2 canvas")
                       .arg(options.width)
                       .arg(options.height));
        return FileError;
    }
    // One render from white, as the editor renders a drawing without its undone lines.
    image.fill(Qt::white);
    pictures::ResourceStampSource stamps;
    StampCache cache(stamps);
    CanvasState pen;
    renderLines(script, 0, renderedEnd(script.count(), undoCount), image, pen, cache);

    if (options.printScript) {
        const std::string out = script.toText();
        // The flush is checked too, because fwrite may only fill the buffer and a full disk would
        // then show up first when it is flushed.
        if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout)) {
            printError(QStringLiteral("cannot write standard output"));
            return FileError;
        }
    }
    // Written as the window saves it, so a failure leaves any old file whole.
    QString reason;
    const bool page = formatForFile(options.output) == "pdf";
    if (!options.output.isEmpty() &&
        !(page ? writePicturePdf(options.output, image, options.page, reason)
               : writePictureFile(options.output, image, reason))) {
        printError(QStringLiteral("cannot write %1: %2").arg(options.output, reason));
        return FileError;
    }
    if (!options.animation.isEmpty()) return animate(options, script, undoCount, stamps);
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    // A headless tool: never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is built, so the variable must be set before it; a
    // platform the user has set is kept.
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    RenderOptions options;
    QString error;
    // Parsing errors come before help and version: --help with a malformed --size still exits with
    // 2.
    if (!parseArguments(args, options, error)) return usageError(error);
    if (options.help) {
        std::fputs(qUtf8Printable(helpText()), stdout);
        return Ok;
    }
    if (options.version) {
        std::printf("crayonix-render %s\n", Version);
        return Ok;
    }
    return render(options);
}
