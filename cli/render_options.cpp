#include "cli/render_options.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace crayonix::cli {

bool parseSize(const QString& text, int& width, int& height) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})[xX](\\d{1,9})$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return false;
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > MaxCanvasSide || h > MaxCanvasSide) return false;
    width = w;
    height = h;
    return true;
}

bool parseCount(const QString& text, long long& value) {
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    if (!pattern.match(text).hasMatch()) return false;
    bool ok = false;
    value = text.toLongLong(&ok);
    if (!ok) // too many digits: saturate
        value = text.startsWith(u'-') ? std::numeric_limits<long long>::min()
                                      : std::numeric_limits<long long>::max();
    return true;
}

QByteArray formatForFile(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"png" || ext == u"bmp" || ext == u"xpm") return ext.toLatin1();
    if (ext == u"jpg" || ext == u"jpeg") return "jpg";
    return {};
}

bool parseArguments(const QStringList& args, RenderOptions& options, QString& error) {
    bool scriptSeen = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        QString value;
        bool hasInlineValue = false;
        if (!optionsEnded && arg.startsWith(u"--") && arg.contains(u'=')) {
            const qsizetype eq = arg.indexOf(u'=');
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasInlineValue = true;
        }
        // The value of an option: inline after "=", else the next argument.
        const auto takeValue = [&](QString& out) {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            out = args[++i];
            return true;
        };
        const bool isOption = !optionsEnded && arg.startsWith(u'-') && arg != u"-";
        if (!isOption) {
            if (scriptSeen) {
                error = QStringLiteral("more than one script: %1").arg(arg);
                return false;
            }
            options.script = arg;
            scriptSeen = true;
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"--help" || arg == u"-h") {
            options.help = true;
        } else if (arg == u"--print-script") {
            options.printScript = true;
        } else if (arg == u"--size") {
            QString v;
            if (!takeValue(v)) return false;
            if (!parseSize(v, options.width, options.height)) {
                error = QStringLiteral("--size wants WxH with sides 1 to %1, not \"%2\"")
                            .arg(MaxCanvasSide)
                            .arg(v);
                return false;
            }
        } else if (arg == u"--undo") {
            QString v;
            if (!takeValue(v)) return false;
            if (!parseCount(v, options.undo)) {
                error = QStringLiteral("--undo wants a whole number, not \"%1\"").arg(v);
                return false;
            }
        } else if (arg == u"--transform") {
            QString v;
            if (!takeValue(v)) return false;
            options.transforms.push_back(v.toStdString());
        } else if (arg == u"-o" || arg == u"--output") {
            QString v;
            if (!takeValue(v)) return false;
            if (v.isEmpty() || formatForFile(v).isEmpty()) {
                error = QStringLiteral("cannot tell the picture format of \"%1\" "
                                       "(use .png, .bmp, .jpg, .jpeg or .xpm)")
                            .arg(v);
                return false;
            }
            options.output = v;
        } else {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
        if (hasInlineValue && (arg == u"--help" || arg == u"--print-script")) {
            error = QStringLiteral("%1 takes no value").arg(arg);
            return false;
        }
    }
    if (!options.help && !scriptSeen) {
        error = QStringLiteral("no script given");
        return false;
    }
    return true;
}

QString usageLine() {
    return QStringLiteral("usage: crayonix-render [--size WxH] [--undo N] [--transform OP]... "
                          "[--print-script] [-o FILE] SCRIPT\n");
}

QString helpText() {
    return usageLine() + QStringLiteral(R"(
Renders a Crayonix drawing script onto a white canvas exactly as the editor replays it.

  SCRIPT            the script file (lines end with LF, CR or CR LF), or - for stdin
  --size WxH        canvas size in pixels, 1 to 16384 each (default 800x600); the mirror
                    centre is the middle of the canvas
  --undo N          treat the last N lines as undone (clamped to 0 .. number of lines) and
                    render as the editor does then
  --transform OP    rewrite the script before rendering, as the editor's actions do;
                    repeatable, applied in order. OP is one of move:DX,DY  center  zoom:Z
                    zoom:ZX,ZY  flip-h  flip-v  rotate:A  invert
  --print-script    write the script (after the transforms) to stdout, one line each
  -o FILE           write the canvas to FILE; the format follows the extension: .png,
                    .bmp, .jpg, .jpeg or .xpm. The file is replaced only when complete.
  -h, --help        show this text

Exit status: 0 on success, 1 when a file cannot be read or written, 2 on bad arguments.
)");
}

} // namespace crayonix::cli
