#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "export/frame_plan.h"

namespace crayonix::cli {

/// What one run of crayonix-render does, as read from its arguments.
struct RenderOptions {
    int width = 800;
    int height = 600;
    long long undo = 0;                  // clamped to 0..Count once the script is read
    std::vector<std::string> transforms; // applied in order
    bool printScript = false;
    QString output; // empty: no picture written; its extension names the format
    QPageSize::PageSizeId page = QPageSize::A4; // the paper of a PDF output
    QString animation; // empty: no animation written; its extension names the format
    double maxSeconds = DefaultMaxSeconds; // the animation's longest length; 0: no limit
    QString script;                        // a path, or "-" for stdin
    bool help = false;
    bool version = false;
};

/// Largest canvas side accepted by --size.
inline constexpr int MaxCanvasSide = 16384;

/// Parses "WxH" (both 1..MaxCanvasSide). False when it is not that.
bool parseSize(const QString& text, int& width, int& height);
/// Parses a decimal integer; values beyond the 64-bit range saturate. False if not one.
bool parseCount(const QString& text, long long& value);
/// Parses a length in seconds: a finite number, 0 or more. False if not one.
bool parseSeconds(const QString& text, double& seconds);
/// Format of a file name the renderer writes ("png", "bmp", "jpg", "xpm", or "pdf" for a
/// printed page), empty when it writes no such file.
QByteArray formatForFile(const QString& path);
/// Reads the arguments (without the program name). False with a message on bad usage.
bool parseArguments(const QStringList& args, RenderOptions& options, QString& error);

/// The usage line and the --help text.
QString usageLine();
QString helpText();

} // namespace crayonix::cli
