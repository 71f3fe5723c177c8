/*
 * Checks that the program's texts are translated completely, reach the windows and can be
 * displayed. The translation files are compared with the texts extracted from the sources; then a
 * generated translation that puts marks around each text is installed, and real windows and
 * dialogs are searched for words without the marks. Further tests choose a language through the
 * settings file and look at fonts, key names and caption widths. Translators are shared by the
 * whole application, so a test must install them before it builds a window and take them out at
 * its end.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "about/about_window.h"
#include "app/animation_saver.h"
#include "app/file_dialogs.h"
#include "app/main_window.h"
#include "app/tool_grid.h"
#include "app/translations.h"
#include "app/window_files.h"
#include "app/window_recovery.h"
#include "engine/picture_files.h"
#include "engine/version.h"
#include "tests/app/scripted_dialogs.h"
#include "tests/app/window_parts.h"
#include "tools/color_controls.h"
#include "tools/overlay_widget.h"

namespace crayonix {
namespace {

using crayonix::testing::part;

// A new language has to be added here as well: the list is compared with the languages compiled
// into the program, and the font and caption tests run through it.
const QStringList Languages = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr", "zh_CN", "ja"};

// One entry of a Qt Linguist file.
struct TsMessage {
    QString source;
    // The translator's hint that tells equal source texts apart; it is empty for most purposes of
    // lookup but always part of the key.
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or "" (finished)
};
using TsKey = std::pair<QString, QString>; // context, source + comment
using TsFile = std::map<TsKey, TsMessage>;

// The text of the element just started, with lupdate's <byte value="xd"/> for control
// characters and the texts of any child elements.
QString elementText(QXmlStreamReader& xml) {
    // The reader must stand on the element's start tag. The depth counts that element as 1 and
    // drops to 0 at its end tag, so the caller goes on right behind it. The end of a broken file
    // also ends the loop.
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isEndElement()) --depth;
        if (!xml.isStartElement()) continue;
        ++depth;
        if (xml.name() == u"byte") { // value="xd": hexadecimal
            // "xd" is read as hexadecimal d, which is 13, the carriage return. A value without the
            // "x" is read as decimal.
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            text +=
                QChar(value.startsWith(u'x') ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        }
    }
    return text;
}

// Reads a file into a map by context, source and comment. A file that cannot be opened or parsed
// is reported as a test failure, and whatever was read so far is returned.
TsFile readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TsFile messages;
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                // The name stands before the messages of its context, so it holds for all that
                // follow until the next one.
                context = elementText(xml);
            } else if (xml.name() == u"message") {
                // Cleared for each message, or one without a comment would inherit the comment of
                // the message before it.
                message = {};
            } else if (xml.name() == u"source") {
                message.source = elementText(xml);
            } else if (xml.name() == u"comment") {
                message.comment = elementText(xml);
            } else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = elementText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // Stored at the end tag, when all parts are known. The separator character keeps
            // source and comment apart: without it "ab" with "c" and "a" with "bc" would share one
            // key.
            messages[{context, message.source + u'\x1f' + message.comment}] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The texts in the sources, as lupdate finds them now.
TsFile extractedTexts() {
    return readTs(QStringLiteral(CRAYONIX_TS_TEMPLATE));
}

// Sorted, so a translation may change the order of "%1" and "%2" but may not lose, add or repeat
// one. The pattern takes a single digit, so "%10" counts as "%1".
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found << m.captured();
    found.sort();
    return found;
}

TEST(Translations, EveryLanguageIsCompleteAndCompiledIn) {
    const TsFile texts = extractedTexts();
    // With no extracted texts the loops below would have nothing to compare and the test would
    // pass for the wrong reason.
    ASSERT_FALSE(texts.empty());
    QStringList shipped = shippedLanguages();
    shipped.sort();
    QStringList expected = Languages;
    expected.sort();
    EXPECT_EQ(shipped, expected);

    for (const QString& language : Languages) {
        SCOPED_TRACE(language.toStdString());
        const TsFile ts = readTs(QStringLiteral(CRAYONIX_TS_DIR "/crayonix_%1.ts").arg(language));
        for (const auto& [key, message] : texts) {
            const auto found = ts.find(key);
            const std::string name = (key.first + u' ' + message.source).toStdString();
            if (found == ts.end()) {
                ADD_FAILURE() << "missing: " << name;
                // There is no entry to look at, so the checks below would read past the end of the
                // map.
                continue;
            }
            // A finished message has no type, so one marked "unfinished" fails even if it has a
            // text.
            EXPECT_EQ(found->second.type, QString()) << name;
            EXPECT_FALSE(found->second.translation.trimmed().isEmpty()) << name;
            EXPECT_EQ(placeholders(found->second.translation), placeholders(message.source))
                << name;
        }
        // The other direction: entries whose text has been changed or removed in the sources must
        // not stay behind.
        for (const auto& [key, message] : ts)
            EXPECT_TRUE(texts.count(key)) << "no longer in the sources: "
                                          << (key.first + u' ' + message.source).toStdString();
    }
}

// ---- Pseudo-translation ---------------------------------------------------------------

constexpr char16_t Open = u'\u27E6';
constexpr char16_t Close = u'\u27E7';

// XML turns a carriage return into a line feed; lupdate writes it as <byte value="xd"/>.
void writeText(QXmlStreamWriter& xml, const char* element, const QString& text) {
    xml.writeStartElement(element);
    // The text is split at each carriage return and the pieces are joined by byte elements: "a\rb"
    // becomes "a", the element, "b". An empty piece at either end keeps a leading or trailing
    // return.
    const QStringList lines = text.split(u'\r');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            xml.writeEmptyElement("byte");
            xml.writeAttribute("value", "xd");
        }
        xml.writeCharacters(lines[i]);
    }
    xml.writeEndElement();
}

// Every extracted text translated as itself between marks, compiled by lrelease.
class PseudoTranslation {
public:
    // Writes the translation source, has lrelease compile it and installs the result. Windows must
    // be created after this, so that they fetch their texts through the translator.
    PseudoTranslation() {
        EXPECT_TRUE(m_dir.isValid());
        const QString ts = m_dir.filePath("crayonix_pseudo.ts");
        const QString qm = m_dir.filePath("crayonix_pseudo.qm");
        QFile file(ts);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeStartElement("TS");
        xml.writeAttribute("version", "2.1");
        xml.writeAttribute("language", "eo");
        // The extracted texts are keyed by context and source together, while the file format
        // nests the messages inside their context, so they are grouped first.
        std::map<QString, std::vector<TsMessage>> contexts;
        for (const auto& [key, message] : extractedTexts()) contexts[key.first].push_back(message);
        for (const auto& [context, messages] : contexts) {
            xml.writeStartElement("context");
            xml.writeTextElement("name", context);
            for (const TsMessage& m : messages) {
                xml.writeStartElement("message");
                writeText(xml, "source", m.source);
                // The comment is part of the lookup, so it has to be carried over for the text to
                // be found at run time.
                if (!m.comment.isEmpty()) writeText(xml, "comment", m.comment);
                writeText(xml, "translation", Open + m.source + Close);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndDocument();
        // Closing flushes the buffered text; lrelease, a separate process, could otherwise read a
        // file cut short.
        file.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(CRAYONIX_LRELEASE), {"-silent", ts, "-qm", qm});
        EXPECT_TRUE(lrelease.waitForFinished(60000));
        EXPECT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
        EXPECT_TRUE(m_translator.load(qm));
        QCoreApplication::installTranslator(&m_translator);
    }
    // The translator leaves the application before its object is destroyed.
    ~PseudoTranslation() { QCoreApplication::removeTranslator(&m_translator); }

private:
    // Declared before the translator and so destroyed after it: the folder with the compiled file
    // outlives the object that loaded it.
    QTemporaryDir m_dir;
    QTranslator m_translator;
};

// Texts that are names, not words to translate.
bool isName(const QString& text) {
    // A colour such as "#ff8000" contains letters but is not a word to translate.
    static const QRegularExpression colour(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    static const QStringList names = {
        QStringLiteral("Crayonix"), QCoreApplication::applicationName(),
        QStringLiteral("Crayonix v%1 - Velmora\u00AE").arg(QLatin1String(Version)),
        QString::fromLatin1(maker::WebAddress), QString::fromLatin1(maker::MailAddress)};
    return names.contains(text) || colour.match(text).hasMatch();
}

bool hasWords(const QString& text) {
    // Two letters in a row, in any script, count as words. "100%", "%1" or a single "X" are
    // skipped.
    static const QRegularExpression letters(QStringLiteral("\\p{L}\\p{L}"));
    return letters.match(text).hasMatch();
}

// Every text of the widget and its children (shown or not: each may be shown at some
// point), with where it was found. Qt's own colour picker and standard buttons speak Qt's
// translations.
void collectTexts(QWidget* widget, std::vector<std::pair<QString, QString>>& texts) {
    // The class and object name are put before each text, so that a failure tells which widget to
    // look for.
    const QString where =
        QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
    auto add = [&](const QString& what, const QString& text) {
        texts.emplace_back(where + what, text);
    };
    // Only a window shows a title; for child widgets it is not looked at.
    if (widget->isWindow()) add(" title", widget->windowTitle());
    add(" tool tip", widget->toolTip());
    add(" accessible name", widget->accessibleName());
    add(" accessible description", widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(" text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(" text", button->text());
    if (auto* bar = qobject_cast<TitleBar*>(widget)) add(" caption", bar->caption());
    if (auto* link = qobject_cast<LinkLabel*>(widget)) add(" text", link->text());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) add(" message", box->text());
    // Actions are not widgets, so the walk through the children below would miss their texts.
    for (QAction* action : widget->actions()) {
        add(" action " + action->objectName(), action->text());
        add(" action tip " + action->objectName(), action->toolTip());
    }
    // The return comes after the widget's own texts were added: a dialog's title is still checked,
    // only its children are left out.
    if (qobject_cast<QColorDialog*>(widget) || qobject_cast<QDialogButtonBox*>(widget)) return;
    // Direct children only, because the recursion reaches the deeper ones. A recursive search here
    // would list the same text several times.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        collectTexts(child, texts);
}

void expectTranslated(QWidget* widget) {
    std::vector<std::pair<QString, QString>> texts;
    collectTexts(widget, texts);
    int checked = 0;
    for (const auto& [where, text] : texts) {
        if (!hasWords(text) || isName(text)) continue;
        ++checked;
        // Both marks are required, so a text that was cut off at either end fails too. Texts put
        // together from translated parts pass if they contain the marks anywhere.
        EXPECT_TRUE(text.contains(Open) && text.contains(Close))
            << "not translated: " << where.toStdString() << ": \"" << text.toStdString() << '"';
    }
    // Guards against passing without having looked at anything.
    EXPECT_GT(checked, 0) << "no texts in " << widget->metaObject()->className();
}

// Runs open(), which shows a modal window and waits for it; the window's texts are checked
// and it is closed.
void expectModalTranslated(const std::function<void()>& open) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    // open() does not return while the window is up, but the window's own event loop still runs
    // this timer. Ticks before the window appears do nothing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Stopped first, so that a tick during the checks or the closing cannot run them a second
        // time.
        poll.stop();
        seen = true;
        expectTranslated(modal);
        modal->close();
    });
    poll.start();
    open();
    // Fails if open() returned without a modal window having been found.
    EXPECT_TRUE(seen);
}

TEST(Translations, PseudoTranslationReachesEveryVisibleText) {
    PseudoTranslation pseudo;
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The custom mirror panel is part of the window; open it as the user does.
    QTest::mouseClick(part<QAbstractButton>(window, "mirrorButton"), Qt::LeftButton);
    EXPECT_TRUE(part<QWidget>(window, "mirrorPanel")->isVisible());
    expectTranslated(&window);

    expectModalTranslated([&] {
        LinkLabel* about = part<LinkLabel>(window, "aboutLink");
        QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());
    });
    // Not shown: the texts can be read from the widgets as soon as they are built.
    ColorDialog colours;
    expectTranslated(&colours);
    QtFileDialogs dialogs(&window);
    expectModalTranslated([&] { dialogs.askSaveChanges(); });
    QImage image;
    QString error;
    // The missing file is there to get a real error text, which the dialog then shows.
    EXPECT_FALSE(readPicture(QDir::temp().filePath("crayonix-missing.png"), image, error));
    expectModalTranslated([&] { dialogs.showError(error); });
    // The filters appear in the system's file dialog, which the widget search cannot reach, so
    // they are checked as strings.
    for (const QString& filter :
         {openPictureFilter(), QCoreApplication::translate("PictureFiles", SavePictureFilter)})
        EXPECT_TRUE(filter.startsWith(Open)) << filter.toStdString();
}

// Save Animation's filters, its progress dialog and its errors, and the recovery question.
TEST(Translations, PseudoTranslationReachesAnimationAndRecoveryTexts) {
    PseudoTranslation pseudo;
    QTemporaryDir dir;
    ScriptedDialogs scripted;
    MainWindow window;
    // Set before anything is triggered, so that the save asks the script and no real dialog blocks
    // the test. The script is declared before the window and so outlives it.
    window.files().setDialogs(scripted);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* overlay = part<OverlayWidget>(window, "canvasOverlay");
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    QTest::mouseMove(overlay, QPoint(200, 60));
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));

    AnimationSaver& saver = window.animation();
    // The hook holds the saving at a frame until release is set, which keeps the progress dialog
    // open long enough to be examined. It waits while this thread goes on handling events, so it
    // must run on another thread, and the two flags are atomic for that reason.
    std::atomic<bool> reached{false}, release{false};
    saver.setFrameHook([&](int, int) {
        reached = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    scripted.saveNames = {dir.filePath("cat.gif")};
    part<QAction>(window, "actSaveAnimation")->trigger();
    EXPECT_TRUE(scripted.lastSaveFilter.startsWith(Open)) << scripted.lastSaveFilter.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.load(); }, 10000));
    ASSERT_TRUE(saver.progressDialog());
    expectTranslated(saver.progressDialog());
    release = true;
    // Waits for the first save to end before the second is triggered; the hook also refers to
    // local variables that must still exist while it runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saver.isRunning(); }, 60000));

    // An animation cannot be saved under a .png name, so this brings up the error text without a
    // save being started.
    scripted.saveNames = {dir.filePath("cat.png")};
    part<QAction>(window, "actSaveAnimation")->trigger();
    ASSERT_EQ(scripted.errors.size(), 1);
    EXPECT_TRUE(scripted.errors.front().startsWith(Open)) << scripted.errors.front().toStdString();

    QtFileDialogs dialogs(&window);
    expectModalTranslated([&] { dialogs.askYesNo(WindowRecovery::questionText()); });
}

// ---- Choosing the language -------------------------------------------------------------

// Puts the translations back as the other tests expect them: none.
struct NoTranslationsAfterwards {
    // In a destructor, so that it also runs when an ASSERT leaves the test early.
    ~NoTranslationsAfterwards() { installTranslations(QLocale::c()); }
};

TEST(Translations, TheSettingsFileChoosesTheLanguage) {
    NoTranslationsAfterwards restore;
    QTemporaryDir dir;
    const QString ini = dir.filePath("crayonix.ini");
    // An empty language means that the file sets none. The translated field is what
    // installTranslations() should return; it is false for English, whose texts are the source
    // texts themselves. The cases also show that the key's case and the spaces around the value do
    // not matter, that "ja_JP" finds "ja", and that the key counts only in [Main].
    const struct {
        QByteArray file;
        QString language;
        bool translated;
        QString normalPen;
    } cases[] = {
        {"[Main]\nLanguage=de\n", "de", true, "Normaler Stift"},
        {"[Main]\nWidth=900\nlanguage = pt_BR \n", "pt_BR", true, "Lápis normal"},
        {"[Main]\nLanguage=ja_JP\n", "ja_JP", true, "ふつうのペン"},
        {"[Main]\nLanguage=en\n", "en", false, "Normal Pen"},
        {"[Main]\nLanguage=\n", "", false, ""},
        {"[Pen]\nLanguage=de\n", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        EXPECT_EQ(languageSetting(ini), c.language);
        if (c.language.isEmpty()) {
            // Without a setting the system's language is used. It differs between machines, so no
            // texts are compared in this case.
            EXPECT_EQ(chosenLocale(languageSetting(ini)), QLocale::system());
            continue;
        }
        EXPECT_EQ(installTranslations(chosenLocale(languageSetting(ini))), c.translated);
        // A new window for each case, made after the translations were installed.
        MainWindow window;
        EXPECT_EQ(part<QAction>(window, "actPenNormal")->text(), c.normalPen);
        // The save question's source text holds a carriage return.
        EXPECT_EQ(QCoreApplication::translate("FileDialogs", SaveQuestionText) !=
                      QLatin1String(SaveQuestionText),
                  c.translated);
    }
    // A missing file is not an error: it reads like a file without the key.
    EXPECT_EQ(languageSetting(dir.filePath("missing.ini")), QString());
}

TEST(Translations, QtsOwnDialogsFollowTheLanguage) {
    NoTranslationsAfterwards restore;
    // Qt's standard buttons take their texts from Qt's own translation files, so this shows that
    // those are loaded along with the program's.
    ASSERT_TRUE(installTranslations(QLocale(QStringLiteral("fr"))));
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    installTranslations(QLocale::c());
    // A new box is needed, made after French was removed; the first one got its button text
    // earlier. This also shows that the Qt translations are taken out again.
    QMessageBox english(QMessageBox::Question, "", "", QMessageBox::Cancel);
    EXPECT_EQ(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// ---- Fonts ------------------------------------------------------------------------------

QString run(const QString& program, const QStringList& arguments) {
    // Waits up to a minute for the program and returns its standard output. A program that is
    // missing or fails is reported as a test failure with its error output.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The characters the font files of a Debian package have glyphs for, as fontconfig sees them
// (every face of every file: "20-7e a0-17f ...", hexadecimal).
std::set<char32_t> coverageOf(const QString& package) {
    std::set<char32_t> covered;
    static const QRegularExpression fontFile(QStringLiteral("\\.(ttf|otf|ttc|otc)$"));
    // dpkg-query lists all files of the package, so documents and folders are passed over by their
    // suffix.
    for (const QString& file : run("dpkg-query", {"-L", package}).split(u'\n')) {
        if (!fontFile.match(file).hasMatch()) continue;
        for (const QString& range : run("fc-query", {"--format=%{charset}\\n", file})
                                        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
            // A range such as "20-7e" gives the ends 0x20 and 0x7e. A single character such as
            // "a0" has no dash, so first and last are the same entry and the loop adds one
            // character.
            const QStringList ends = range.split(u'-');
            const char32_t first = ends.first().toUInt(nullptr, 16);
            const char32_t last = ends.last().toUInt(nullptr, 16);
            for (char32_t c = first; c <= last; ++c) covered.insert(c);
        }
    }
    return covered;
}

// Installed without anything else, the program must be readable in every language it ships:
// every character of every translation has a glyph in a font of the packages the Debian
// package depends on or recommends (Japanese and Chinese were empty boxes).
TEST(Fonts, ThePackagedFontsHaveEveryCharacterOfEveryTranslation) {
    std::set<char32_t> covered;
    for (const char* package : {CRAYONIX_FONT_PACKAGES}) {
        const std::set<char32_t> own = coverageOf(QString::fromLatin1(package));
        // An empty set usually means a missing package; it is named here, so that the missing
        // characters reported below can be explained.
        EXPECT_FALSE(own.empty()) << package << " is not installed (./build.sh test installs it)";
        // The sets are united, because a character may come from any of the packages.
        covered.insert(own.begin(), own.end());
    }
    for (const QString& language : Languages) {
        // Gathers each uncovered character once, so the failure shows a short list. The texts are
        // read as whole code points, so a character stored as a surrogate pair is not taken for
        // two, and the space and control characters are skipped since they need no glyph.
        QString missing;
        for (const auto& [key, message] :
             readTs(QStringLiteral(CRAYONIX_TS_DIR "/crayonix_%1.ts").arg(language)))
            for (char32_t c : message.translation.toUcs4())
                if (c > 32 && !covered.count(c) && !missing.contains(QString::fromUcs4(&c, 1)))
                    missing += QString::fromUcs4(&c, 1);
        EXPECT_TRUE(missing.isEmpty()) << language.toStdString() << ": " << missing.toStdString();
    }
}

// Tooltips name the keys as the keyboard does in the language: "Strg+O" in German.
TEST(Translations, ToolTipsNameTheKeysInTheLanguage) {
    NoTranslationsAfterwards restore;
    const struct {
        const char* language;
        const char* keys;
    } cases[] = {{"de", "(Strg+O)"}, {"en", "(Ctrl+O)"}};
    for (const auto& c : cases) {
        installTranslations(QLocale(QLatin1String(c.language)));
        MainWindow window;
        const QString tip = part<QAction>(window, "actOpen")->toolTip();
        // Only the end is compared, so the wording of the tip may change freely.
        EXPECT_TRUE(tip.endsWith(QLatin1String(c.keys))) << c.language << ": " << tip.toStdString();
    }
}

// Every caption fits between the pictures on its bar in every language, measured in the font
// it is drawn in ("Stempel", "Tampon" and "Couleur" ran under the coloured dots), and that font
// is at most a fifth smaller than the bar's.
TEST(Translations, CaptionsFitBetweenThePicturesOfTheirBars) {
    NoTranslationsAfterwards restore;
    // English is not in the list of translations, so it is added in front.
    for (const QString& language : QStringList{"en"} + Languages) {
        SCOPED_TRACE(language.toStdString());
        installTranslations(QLocale(language));
        MainWindow window;
        // The window must be shown, because the layout sets the final sizes of the bars and their
        // children.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QList<TitleBar*> bars = window.findChildren<TitleBar*>();
        // Ensures that the search found the bars; the loop below would pass on an empty list.
        ASSERT_GE(bars.size(), 5);
        for (const TitleBar* bar : bars) {
            const std::string name = (bar->objectName() + u' ' + bar->caption()).toStdString();
            const QRect room = bar->captionRect();
            const QFont font = bar->captionFont();
            // The width is measured in the font returned by captionFont(), which may be smaller
            // than the bar's own to make a long caption fit.
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(bar->caption()), room.width()) << name;
            // QFontInfo gives the size really used in pixels, also for a font set in points. With
            // a bar font of 15 pixels the caption needs at least 12.
            EXPECT_GE(QFontInfo(font).pixelSize(), 0.8 * QFontInfo(bar->font()).pixelSize())
                << name;
            for (const QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Hidden children cover nothing, so they may overlap the caption's area.
                if (child->isVisible()) {
                    EXPECT_FALSE(child->geometry().intersects(room))
                        << name << " under " << child->objectName().toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace crayonix
