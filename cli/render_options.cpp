/*
 * Turns the command line into a RenderOptions, or into one message that names the argument at
 * fault. Qt's parser splits the arguments; small parsers then check the values, and parseArguments
 * stores them and tests the rules that tie options together. When Qt itself refuses the arguments,
 * refusal works out which one was meant and spells it as the user typed it. The script is not
 * opened here, and transform operations pass through unchecked.
 */
#include "cli/render_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "export/animation_encoder.h"

namespace crayonix::cli {

// Width and height are written only once both sides have passed, so a refused text leaves the
// caller's values alone.
bool parseSize(const QString& text, int& width, int& height) {
    // Nine digits at most keep toInt from overflowing: 999999999 still fits in an int, and the
    // range test below then refuses it.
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
    // Lets through only digits with an optional sign, so a failed conversion below means the
    // number is too large. 99999999999999999999 becomes the largest 64-bit value, and with a minus
    // sign the smallest.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    if (!pattern.match(text).hasMatch()) return false;
    bool ok = false;
    value = text.toLongLong(&ok);
    if (!ok) // too many digits: saturate
        value = text.startsWith(u'-') ? std::numeric_limits<long long>::min()
                                      : std::numeric_limits<long long>::max();
    return true;
}

bool parseSeconds(const QString& text, double& seconds) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0) return false;
    seconds = value;
    return true;
}

QByteArray formatForFile(const QString& path) {
    // Only the part after the last dot counts, in any case: "a.b.PNG" is a png. A name without a
    // known extension gives an empty result, which parseArguments takes as a refusal.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"png" || ext == u"bmp" || ext == u"xpm") return ext.toLatin1();
    if (ext == u"jpg" || ext == u"jpeg") return "jpg";
    if (ext == u"pdf") return "pdf";
    return {};
}

namespace {

// The argument that holds an option Qt names without its dashes: "--name" (perhaps with
// "=value"), or for one letter the first group of short options ("-abc") that has it.
QString spelled(const QStringList& args, const QString& name) {
    // For the name "foo", the argument "--foo=3" is cut at the equals sign and returned as
    // "--foo". For "x", the group "-ax" is returned whole.
    for (const QString& arg : args) {
        if (arg == u"--") break;
        const QString written = arg.section(u'=', 0, 0);
        if (written == QStringLiteral("--") + name) return written;
        // Arguments with two dashes are left out here, or the letter "z" would be found inside a
        // long option such as "--zoom".
        if (name.size() == 1 && arg.startsWith(u'-') && !arg.startsWith(u"--") &&
            written.contains(name))
            return written;
    }
    // No argument matched, so the name is given the dashes it would normally be typed with.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The renderer's own messages for arguments Qt refused (Qt's name options without dashes).
QString refusal(const QCommandLineParser& parser, const QStringList& args,
                const QList<QCommandLineOption>& withValue,
                const QList<QCommandLineOption>& flags) {
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option %1")
            .arg(spelled(args, parser.unknownOptionNames()[0]));
    // Only the last argument can lack its value: Qt takes the next argument whatever it is.
    const QStringList found = parser.optionNames();
    // An option's short and long names are counted together. In "-o a.png --output" the option is
    // used twice but has one value, so the last argument is the one lacking its value.
    for (const QCommandLineOption& option : withValue) {
        qsizetype uses = 0;
        for (const QString& name : option.names()) uses += found.count(name);
        if (parser.values(option).size() < uses)
            return QStringLiteral("%1 needs a value").arg(args.last());
    }
    // Looks for a flag written with a value: "--help=yes" is cut to "--help", and without its
    // dashes that matches the flag's name. After a bare "--" the arguments are no longer options.
    for (const QString& arg : args) {
        if (arg == u"--") break;
        const qsizetype eq = arg.indexOf(u'=');
        if (!arg.startsWith(u'-') || eq < 0) continue;
        const QString name = arg.left(eq);
        for (const QCommandLineOption& flag : flags)
            if (flag.names().contains(QString(name).remove(0, name.startsWith(u"--") ? 2 : 1)))
                return QStringLiteral("%1 takes no value").arg(name);
    }
    // Whatever the cases above do not recognise keeps Qt's own wording.
    return parser.errorText();
}

} // namespace

// Options are filled in as the checks go, so after a false return they may be partly changed and
// should not be used.
bool parseArguments(const QStringList& args, RenderOptions& options, QString& error) {
    // A value name, here WxH, is what makes Qt expect a value; the flags further down have none.
    // Descriptions stay empty because helpText supplies the help.
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption undo(QStringLiteral("undo"), QString(), QStringLiteral("N"));
    const QCommandLineOption transform(QStringLiteral("transform"), QString(),
                                       QStringLiteral("OP"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("FILE"));
    const QCommandLineOption animate(QStringLiteral("animate"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption maxSeconds(QStringLiteral("max-seconds"), QString(),
                                        QStringLiteral("S"));
    const QCommandLineOption printScript(QStringLiteral("print-script"));
    const QCommandLineOption page(QStringLiteral("page"), QString(), QStringLiteral("SIZE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    QCommandLineParser parser;
    parser.addOptions(
        {size, undo, transform, output, page, animate, maxSeconds, printScript, help, version});
    // Qt skips the first argument, the program's name.
    if (!parser.parse(QStringList{QStringLiteral("crayonix-render")} + args)) {
        // These lists repeat the options registered above, split by whether they take a value. A
        // new option belongs in one of them too, or a misuse of it gets Qt's wording.
        error = refusal(parser, args, {size, undo, transform, output, page, animate, maxSeconds},
                        {printScript, help, version});
        return false;
    }

    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.printScript = parser.isSet(printScript);
    // A repeated option has its values checked in turn and the last one stays: "--size 10x10
    // --size 20x20" gives 20x20. Only --transform collects its values.
    for (const QString& v : parser.values(size)) {
        if (!parseSize(v, options.width, options.height)) {
            error = QStringLiteral("--size wants WxH with sides 1 to %1, not \"%2\"")
                        .arg(MaxCanvasSide)
                        .arg(v);
            return false;
        }
    }
    for (const QString& v : parser.values(undo)) {
        if (!parseCount(v, options.undo)) {
            error = QStringLiteral("--undo wants a whole number, not \"%1\"").arg(v);
            return false;
        }
    }
    for (const QString& v : parser.values(transform)) options.transforms.push_back(v.toStdString());
    for (const QString& v : parser.values(output)) {
        if (v.isEmpty() || formatForFile(v).isEmpty()) {
            error = QStringLiteral("cannot tell the picture format of \"%1\" "
                                   "(use .png, .bmp, .jpg, .jpeg, .xpm or .pdf)")
                        .arg(v);
            return false;
        }
        options.output = v;
    }
    for (const QString& v : parser.values(page)) {
        if (v.compare(u"a4", Qt::CaseInsensitive) == 0) {
            options.page = QPageSize::A4;
        } else if (v.compare(u"letter", Qt::CaseInsensitive) == 0) {
            options.page = QPageSize::Letter;
        } else {
            error = QStringLiteral("--page wants a4 or letter, not \"%1\"").arg(v);
            return false;
        }
    }
    // Runs after the loop over the outputs because the last -o decides: "-o a.pdf -o b.png --page
    // a4" is refused. Asks whether --page was given, since the stored value is A4 either way.
    if (parser.isSet(page) && formatForFile(options.output) != "pdf" && !options.help) {
        error = QStringLiteral("--page needs -o FILE.pdf");
        return false;
    }
    for (const QString& v : parser.values(animate)) {
        // animate in the program's main file dereferences this format without testing it, so a
        // name without one must be stopped here.
        if (v.isEmpty() || !animationFormatForFile(v)) {
            error = QStringLiteral("cannot tell the animation format of \"%1\" "
                                   "(use .gif or .webp)")
                        .arg(v);
            return false;
        }
        options.animation = v;
    }
    for (const QString& v : parser.values(maxSeconds)) {
        if (!parseSeconds(v, options.maxSeconds)) {
            error = QStringLiteral("--max-seconds wants a number of seconds, 0 or more, "
                                   "not \"%1\"")
                        .arg(v);
            return false;
        }
    }
    // Tests the option's presence rather than its value, as the default length is set even when
    // the user gave none.
    if (parser.isSet(maxSeconds) && options.animation.isEmpty() && !options.help) {
        error = QStringLiteral("--max-seconds needs --animate");
        return false;
    }

    // Qt counts a lone "-" as positional, which is how standard input gets through, and likewise
    // whatever follows "--".
    const QStringList scripts = parser.positionalArguments();
    if (scripts.size() > 1) {
        error = QStringLiteral("more than one script: %1").arg(scripts[1]);
        return false;
    }
    // Help and version need no script; options.script then stays empty, and main returns before it
    // would be read.
    if (scripts.isEmpty()) {
        if (options.help || options.version) return true;
        error = QStringLiteral("no script given");
        return false;
    }
    options.script = scripts[0];
    return true;
}

// Ends with its own newline, as it is printed alone after an error and also opens the help text.
QString usageLine() {
    return QStringLiteral("usage: crayonix-render [--size WxH] [--undo N] [--transform OP]... "
                          "[--print-script] [-o FILE [--page a4|letter]] "
                          "[--animate FILE [--max-seconds S]] SCRIPT\n");
}

// The raw string starts with a line break, which leaves a blank line after the usage. The limits
// and defaults are typed in by hand, so a change to MaxCanvasSide or to the 800x600 default has to
// be repeated here.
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
                    .pdf writes the page the editor prints: the picture as large as fits
                    inside 10 mm margins, centred, portrait or landscape by its shape,
                    its pixels kept sharp
  --page SIZE       the paper of a .pdf: a4 (default) or letter
  --animate FILE    write the playback as an animation to FILE: .gif or .webp by the
                    extension (WebP lossless). The white canvas, then the picture after
                    each stroke, each later frame at once, as the editor plays it; the
                    last picture is held 2 s. Undone lines are left out. The file is
                    replaced only when complete; on a terminal, stderr shows the progress.
  --max-seconds S   the longest animation in seconds (default 30; 0: no limit). A longer
                    one shows several strokes per picture; frames keep their pauses.
  -h, --help        show this text
  --version         show the version

Exit status: 0 on success, 1 when a file cannot be read or written, 2 on bad arguments.

A script has one command a line, for example Line(20,30,180,120:255:5); Ellipse, Stamp,
Fill, Break and Slide are the others: every one, its words and an example are in the
section SCRIPT LANGUAGE of the manual page, crayonix-render(1).
)");
}

} // namespace crayonix::cli
