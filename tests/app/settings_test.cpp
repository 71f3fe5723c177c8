/*
 * Tests how settings travel between INI text, files on disk and the program's window. A fake host
 * holds the window's state in plain fields; restoring writes into it from a parsed file, storing
 * reads it back into an IniFile, and the tests compare fields, text and the order of the logged
 * calls. The later tests go through real files in temporary folders, covering where the settings
 * file lies, what a failed write does and which old keys survive. The last one checks the placing
 * of window bounds on the screens.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/app/file_helpers.h"

#include "app/ini_file.h"
#include "app/settings.h"

using namespace crayonix;

namespace {

using crayonix::testing::readAll;
using crayonix::testing::writeBytes;

// The order is part of the contract: the keys of [Check] are written in it, and checked actions
// are executed in it on restoring. Pens come first, then stamps, then mirrors, so a test's
// expected log must follow the same sequence.
QStringList checkActions() {
    QStringList names = {"actPenNormal", "actPenClock", "actPenCorner",  "actPenPaint",
                         "actPenLine",   "actPenRect",  "actPenEllipse", "actPenTriangle"};
    // The number is padded to two digits, so 5 gives "actPenStamp05" and 20 gives "actPenStamp20".
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("actPenStamp%1").arg(i, 2, 10, QChar('0'));
    for (const char* m : {"00", "11", "20", "21", "30", "31", "40", "41", "50", "51", "60", "61",
                          "80", "81", "100", "101"})
        names << QStringLiteral("actMirror") + m;
    return names;
}

// The window's side of the settings, as plain fields; logs what is restored.
class FakeHost : public SettingsHost {
public:
    bool lines = true;
    // customCount only holds the number entered for a custom mirror; it takes effect when
    // clickMirrorOk() copies it into count.
    int count = 0, customCount = 0;
    bool rotateOnly = false, doubleBox = true;
    bool expanded[3] = {false, true, false};
    int blend = 128;
    // One name for each group, so checking an action unchecks the previous one of its group. An
    // empty mirror means that no preset is checked.
    QString pen = "actPenNormal", mirror = "actMirror00";
    int colF = 0, colB = 16777215;
    double width = 5.0;
    int noiseValue = 10, panel = 0;
    QRect bounds{100, 50, 1000, 700};
    bool normal = true;
    bool options[3] = {false, false, false};
    bool sound = false; // off, so that restoring the default shows
    QStringList log;

    bool mirrorLines() const override { return lines; }
    void setMirrorLines(bool on) override { lines = on; }
    int mirrorCount() const override { return count; }
    void setCustomMirrorCount(int c) override { customCount = c; }
    bool mirrorRotateOnly() const override { return rotateOnly; }
    void setMirrorDouble(bool on) override { doubleBox = on; }
    // Applies the custom mirror: the entered count comes into force and rotateOnly becomes the
    // opposite of the "Double" box. Clearing the preset name makes actionChecked() answer false
    // for all mirror actions, which is how a custom mirror is told from a preset when storing.
    void clickMirrorOk() override {
        log << "MirrorOk";
        count = customCount;
        rotateOnly = !doubleBox;
        mirror.clear();
    }
    // The enum value is used as the array index, so the panels must be numbered 0 to 2.
    bool panelExpanded(Panel p) const override { return expanded[int(p)]; }
    void setPanelExpanded(Panel p, bool e) override { expanded[int(p)] = e; }
    int transparency() const override { return blend; }
    void setTransparency(int p) override { blend = p; }
    QStringList checkActionNames() const override { return checkActions(); }
    bool actionChecked(const QString& name) const override { return name == pen || name == mirror; }
    void executeAction(const QString& name) override {
        log << name;
        if (name.startsWith("actMirror")) {
            mirror = name;
            // The digits after "actMirror" hold the count followed by one mode digit:
            // "actMirror41" gives tag 41, so count 4 and rotateOnly false, while "actMirror100"
            // gives count 10 and rotateOnly true. Tag 0 sets the count to 0 and leaves rotateOnly
            // as it was.
            const int tag = name.mid(9).toInt();
            count = tag / 10;
            if (tag != 0) rotateOnly = tag % 10 == 0;
        } else {
            pen = name;
        }
    }
    int foregroundColor() const override { return colF; }
    void setForegroundColor(int c) override { colF = c; }
    int backgroundColor() const override { return colB; }
    void setBackgroundColor(int c) override { colB = c; }
    double penWidth() const override { return width; }
    void setPenWidth(double w) override { width = w; }
    int noise() const override { return noiseValue; }
    void setNoise(int n) override { noiseValue = n; }
    int colorPanel() const override { return panel; }
    void setColorPanel(int i) override { panel = i; }
    bool inputOption(InputOption o) const override { return options[int(o)]; }
    void setInputOption(InputOption o, bool on) override { options[int(o)] = on; }
    bool soundOn() const override { return sound; }
    void setSoundOn(bool on) override { sound = on; }
    QRect windowBounds() const override { return bounds; }
    bool windowIsNormal() const override { return normal; }
    void setWindowBounds(const QRect& b) override {
        // Logged so that a test can see that the bounds are set after the mirror and the checked
        // actions.
        log << "bounds";
        bounds = b;
    }
};

IniFile iniOf(const QByteArray& text) {
    IniFile ini;
    ini.parse(text);
    return ini;
}

} // namespace

// The input mixes line ends (CR LF, a lone CR, LF) and holds lines that must be skipped: text
// before the first section, a comment, a line without "=", one without a key and raw bytes.
TEST(IniFile, KeepsOrderComparesNamesWithoutCaseAndSurvivesJunk) {
    IniFile ini = iniOf("junk before\n[B]\r\nz = 1 \rA=2\n; note\n[a]\nk=v\n[b]\nZ=ignored\n"
                        "no equals\n=x\n\x01\x02\xff");
    // [b] is the same section as [B], so it adds no third name, and the spelling seen first is
    // kept.
    EXPECT_EQ(ini.sections(), (QStringList{"B", "a"}));
    EXPECT_EQ(ini.keys("b"), (QStringList{"z", "A"}));
    // Of the duplicates "z = 1" and "Z=ignored" the first wins, with the spaces around its value
    // removed.
    EXPECT_EQ(ini.value("B", "Z"), QString("1"));
    EXPECT_EQ(ini.value("A", "K"), QString("v"));
    EXPECT_FALSE(ini.value("B", "k"));
    EXPECT_FALSE(ini.value("C", "k"));
    // A new section goes to the end of the file and a new key to the end of its section. An
    // existing key only changes its value, in place and with its old spelling: setting "Z" gives
    // the line "z=5". The comment and the junk lines are not written back.
    ini.setValue("c", "x", "3");
    ini.setValue("B", "new", "4");
    ini.setValue("b", "Z", "5");
    EXPECT_EQ(ini.toText(), QByteArray("[B]\nz=5\nA=2\nnew=4\n\n[a]\nk=v\n\n[c]\nx=3\n"));
}

TEST(Settings, ValueRules) {
    EXPECT_EQ(parseIniBool("0"), false);
    EXPECT_EQ(parseIniBool("0yes"), false);
    EXPECT_EQ(parseIniBool("1"), true);
    EXPECT_EQ(parseIniBool("false"), true); // only a leading "0" means false
    EXPECT_EQ(parseIniBool(" 0"), true);
    EXPECT_FALSE(parseIniBool(""));
    EXPECT_EQ(parseIniInt("-1"), -1);
    EXPECT_EQ(parseIniInt(" 42 "), 42);
    // The whole text must be an integer: trailing letters or a fraction reject it instead of being
    // cut off, and so does a number too large for a 32-bit int. Surrounding spaces are allowed, as
    // " 42 " shows.
    EXPECT_FALSE(parseIniInt("4x"));
    EXPECT_FALSE(parseIniInt("7.5"));
    EXPECT_FALSE(parseIniInt("99999999999"));
    EXPECT_FALSE(parseIniInt(""));
}

TEST(Settings, FreshFileGivesTheDefaultsAndIsWrittenInOrder) {
    FakeHost host;
    host.pen = "actPenLine"; // whatever the window shows, the defaults win
    host.blend = 200;
    restoreSettings(IniFile(), host);
    EXPECT_TRUE(host.lines);
    EXPECT_EQ(host.count, 0);
    EXPECT_FALSE(host.rotateOnly);
    EXPECT_EQ(host.pen, "actPenNormal");
    EXPECT_EQ(host.mirror, "actMirror00");
    EXPECT_FALSE(host.expanded[0]);
    EXPECT_TRUE(host.expanded[1]);
    EXPECT_FALSE(host.expanded[2]);
    EXPECT_EQ(host.blend, 128);
    EXPECT_EQ(host.colF, 0);
    EXPECT_EQ(host.colB, 16777215);
    EXPECT_EQ(host.width, 5.0);
    EXPECT_EQ(host.noiseValue, 10);
    EXPECT_EQ(host.panel, 0);
    EXPECT_TRUE(host.sound);
    EXPECT_EQ(host.bounds, QRect(100, 50, 1000, 700));
    // The custom mirror is applied first because it clears the preset; the checked actions follow,
    // so actMirror00 ends up checked again. In the other order a preset from the file would be
    // lost.
    EXPECT_EQ(host.log, (QStringList{"MirrorOk", "actPenNormal", "actMirror00", "bounds"}));

    IniFile out;
    storeSettings(out, host);
    // Sections and keys appear in the order in which they are first stored, so these lists pin the
    // order of the store calls as well as the names.
    EXPECT_EQ(out.sections(), (QStringList{"Mirror", "Main", "Check", "Pen"}));
    EXPECT_EQ(out.keys("Mirror"), (QStringList{"Lines", "Mode", "Half"}));
    EXPECT_EQ(out.keys("Main"), (QStringList{"StampPlus", "MirrorPlus", "EditPlus", "Transparency",
                                             "ColorPanel", "ClickLock", "KeyboardDrawing", "Sound",
                                             "Left", "Top", "Width", "Height"}));
    EXPECT_EQ(out.keys("Check"), checkActions());
    EXPECT_EQ(out.keys("Pen"), (QStringList{"ColorF", "ColorB", "Width", "Noise", "Pressure"}));
    const QByteArray text = out.toText();
    EXPECT_TRUE(
        text.startsWith("[Mirror]\nLines=1\nMode=0\nHalf=0\n\n[Main]\nStampPlus=0\n"
                        "MirrorPlus=1\nEditPlus=0\nTransparency=128\nColorPanel=0\n"
                        "ClickLock=0\nKeyboardDrawing=0\nSound=1\nLeft=100\nTop=50\n"
                        "Width=1000\nHeight=700\n\n[Check]\nactPenNormal=1\nactPenClock=0\n"))
        << text.toStdString();
    // The pen width is written as a whole number, "5" and not "5.0".
    EXPECT_TRUE(text.endsWith("actMirror101=0\n\n[Pen]\nColorF=0\nColorB=16777215\nWidth=5\n"
                              "Noise=10\nPressure=0\n"))
        << text.toStdString();
}

TEST(Settings, DrawingWithoutHoldingAButtonIsRestoredAndStored) {
    FakeHost host;
    using O = SettingsHost::InputOption;
    // "yes" switches Pressure on because a value is false only if it starts with "0".
    restoreSettings(iniOf("[Main]\nClickLock=1\nKeyboardDrawing=0\n[Pen]\nPressure=yes\n"), host);
    EXPECT_TRUE(host.options[int(O::Pressure)]);
    EXPECT_TRUE(host.options[int(O::ClickLock)]);
    EXPECT_FALSE(host.options[int(O::KeyboardDrawing)]);
    host.options[int(O::KeyboardDrawing)] = true;
    IniFile out;
    storeSettings(out, host);
    EXPECT_EQ(out.value("Main", "ClickLock").value_or(""), QString("1"));
    EXPECT_EQ(out.value("Main", "KeyboardDrawing").value_or(""), QString("1"));
    EXPECT_EQ(out.value("Pen", "Pressure").value_or(""), QString("1"));
    // The options are still on in the host here, so this shows that a missing key actively
    // switches them off instead of leaving the window's state alone.
    restoreSettings(iniOf(""), host); // a missing key is off
    EXPECT_FALSE(host.options[int(O::Pressure)] || host.options[int(O::ClickLock)] ||
                 host.options[int(O::KeyboardDrawing)]);
}

TEST(Settings, EdgeValuesAreClampedAndRoundTripped) {
    FakeHost host;
    // Nearly all values lie outside their range. The explicit actMirror00=0 matters: without it
    // the default preset would be checked after the custom mirror and replace its count.
    restoreSettings(iniOf("[Mirror]\nMode=5000\nHalf=1\nLines=0\n[Main]\nTransparency=999\n"
                          "ColorPanel=7\nStampPlus=x\nMirrorPlus=0\nSound=0\n[Pen]\nColorF=-1\n"
                          "ColorB=-5\nWidth=0\nNoise=81\n[Check]\nactMirror00=0\n"),
                    host);
    EXPECT_EQ(host.count, 1000); // custom count, clamped
    // Half=1 unchecks "Double", and the fake host turns that into rotateOnly when the custom
    // mirror is applied.
    EXPECT_TRUE(host.rotateOnly);
    EXPECT_FALSE(host.lines);
    EXPECT_EQ(host.mirror, QString()); // the custom mirror stays in force
    EXPECT_EQ(host.blend, 255);
    EXPECT_EQ(host.panel, 2);
    EXPECT_TRUE(host.expanded[0]); // "x" is true
    EXPECT_FALSE(host.expanded[1]);
    // Only the foreground may be -1. The background has no such value, so its -5 becomes 0.
    EXPECT_EQ(host.colF, -1); // multi-colour
    EXPECT_EQ(host.colB, 0);
    EXPECT_EQ(host.width, 1.0);
    EXPECT_EQ(host.noiseValue, 80);
    EXPECT_FALSE(host.sound);

    restoreSettings(iniOf("[Main]\nTransparency=-3\n[Pen]\nWidth=abc\nNoise=-2\nColorF=-7\n"),
                    host);
    // A negative transparency falls back to the default of 128, although 999 was clamped to 255.
    // Noise is clamped at both ends (-2 gives 0), a width that is no number gives the default 5,
    // and a foreground below -1 becomes -1.
    EXPECT_EQ(host.blend, 128);
    EXPECT_EQ(host.width, 5.0);
    EXPECT_EQ(host.noiseValue, 0);
    EXPECT_EQ(host.colF, -1);

    // Widths are rounded to whole numbers, with halves going to the even neighbour: 7.5 is written
    // as "8" but 6.5 as "6". Restoring then gives the rounded width, not the one the window had.
    for (const auto& [width, written] : {std::pair{7.5, "8"}, {6.5, "6"}, {4.4, "4"}, {1.0, "1"}}) {
        host.width = width;
        IniFile out;
        storeSettings(out, host);
        EXPECT_EQ(out.value("Pen", "Width"), QString(written)) << width;
        restoreSettings(out, host);
        EXPECT_EQ(host.width, QString(written).toDouble());
    }
}

TEST(Settings, CustomMirrorAndChecksComeBackInActionOrder) {
    FakeHost host;
    host.count = 7;
    host.rotateOnly = true; // "Double" unchecked
    host.mirror.clear();    // no preset checked
    host.pen = "actPenStamp05";
    IniFile out;
    storeSettings(out, host);
    EXPECT_EQ(out.value("Mirror", "Mode"), QString("7"));
    EXPECT_EQ(out.value("Mirror", "Half"), QString("1"));
    // The 0 has to be written, not left out: a missing actMirror00 counts as checked, and
    // restoring would then replace the custom count of 7 with 0.
    EXPECT_EQ(out.value("Check", "actMirror00"), QString("0"));

    FakeHost next;
    restoreSettings(out, next);
    EXPECT_EQ(next.count, 7);
    EXPECT_TRUE(next.rotateOnly);
    EXPECT_EQ(next.pen, "actPenStamp05");
    EXPECT_EQ(next.mirror, QString());

    // Several checked keys run in action-list order; the last of a group stays.
    FakeHost both;
    restoreSettings(iniOf("[Check]\nactMirror41=1\nactPenLine=1\nactPenClock=1\nactMirror00=1\n"),
                    both);
    // actPenNormal runs although the file does not name it, since its default is checked;
    // actPenLine comes after it and wins. actMirror41 stands first in the file but runs after
    // actMirror00, which leaves count 4 and rotateOnly false.
    EXPECT_EQ(both.log, (QStringList{"MirrorOk", "actPenNormal", "actPenClock", "actPenLine",
                                     "actMirror00", "actMirror41", "bounds"}));
    EXPECT_EQ(both.pen, "actPenLine");
    EXPECT_EQ(both.count, 4);
    EXPECT_FALSE(both.rotateOnly);
}

TEST(Settings, MaximisedWindowKeepsThePreviousBounds) {
    QTemporaryDir dir;
    const SettingsLocation where{dir.filePath("crayonix.ini"), dir.filePath("crayonix.ini")};
    FakeHost host;
    host.bounds = QRect(10, 20, 900, 750);
    ASSERT_TRUE(saveSettings(where, host));
    // The second save finds the first one's file. The bounds of a window that is not in its normal
    // state are not stored, so the old four keys stay, while the noise is still updated to 33.
    host.normal = false;
    host.bounds = QRect(0, 0, 1920, 1080);
    host.noiseValue = 33;
    ASSERT_TRUE(saveSettings(where, host));

    FakeHost next;
    loadSettings(where, next);
    EXPECT_EQ(next.bounds, QRect(10, 20, 900, 750));
    EXPECT_EQ(next.noiseValue, 33);
}

TEST(Settings, FileBesideTheExecutableOrInTheConfigFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("ro");
    const QString config = dir.filePath("config/Crayonix");
    // Only the last suffix is replaced: "cray.onix.bin" becomes "cray.onix.ini", and a name
    // without a suffix gets ".ini" added.
    for (const auto& [exe, ini] : {std::pair{"bin/crayonix", "bin/crayonix.ini"},
                                   {"bin/crayonix.exe", "bin/crayonix.ini"},
                                   {"bin/cray.onix.bin", "bin/cray.onix.ini"}}) {
        const SettingsLocation where = settingsLocation(dir.filePath(exe), config);
        EXPECT_EQ(where.writePath, dir.filePath(ini));
        EXPECT_EQ(where.readPath, dir.filePath(ini));
    }

    // A folder that cannot be written: the config folder, made on the first write.
    const SettingsLocation where = settingsLocation(dir.filePath("ro/crayonix"), config, false);
    // The third argument, false, states that the executable's folder is not writable, so the test
    // does not depend on file permissions or on the user running it.
    EXPECT_EQ(where.writePath, config + "/crayonix.ini");
    EXPECT_EQ(where.readPath, config + "/crayonix.ini");
    FakeHost host;
    host.noiseValue = 44;
    EXPECT_TRUE(saveSettings(where, host));
    FakeHost next;
    // The location is worked out anew, as at the next start, and must lead to the file just
    // written.
    loadSettings(settingsLocation(dir.filePath("ro/crayonix"), config, false), next);
    EXPECT_EQ(next.noiseValue, 44);

    // A file shipped beside the executable is read until the user's own one exists.
    writeBytes(dir.filePath("ro/shipped.ini"), "[Pen]\nNoise=21\n");
    const SettingsLocation shipped = settingsLocation(dir.filePath("ro/shipped"), config, false);
    // Reading and writing differ here: changes go to the config folder and the shipped file stays
    // as it is.
    EXPECT_EQ(shipped.readPath, dir.filePath("ro/shipped.ini"));
    EXPECT_EQ(shipped.writePath, config + "/shipped.ini");
    FakeHost third;
    loadSettings(shipped, third);
    EXPECT_EQ(third.noiseValue, 21);

    // The real check of the folder.
    EXPECT_EQ(settingsLocation(dir.filePath("bin/crayonix"), config).writePath,
              dir.filePath("bin/crayonix.ini"));
}

TEST(Settings, AnInstalledProgramKeepsItsSettingsInTheConfigFolder) {
    // An installed tree whose bin folder is writable, as /usr/bin is for root.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("usr/bin");
    const QString exe = dir.filePath("usr/bin/crayonix");
    const QString config = dir.filePath("config/Crayonix");
    ASSERT_FALSE(installedProgramMark().isEmpty());
    // The mark is a file the installation puts at a fixed place relative to the executable. It
    // does not exist yet, so the tree counts as not installed and the settings go beside the
    // executable.
    EXPECT_FALSE(isInstalledProgram(exe, installedProgramMark()));
    EXPECT_EQ(settingsLocation(exe, config).writePath, dir.filePath("usr/bin/crayonix.ini"));

    // cleanPath() resolves the ".." steps, which the next check needs in order to see that the
    // mark lies under usr/share.
    const QString mark = QDir::cleanPath(dir.filePath("usr/bin/" + installedProgramMark()));
    ASSERT_TRUE(mark.startsWith(dir.path() + "/usr/share/"));
    QDir().mkpath(QFileInfo(mark).absolutePath());
    writeBytes(mark, "[Desktop Entry]\n");
    EXPECT_TRUE(isInstalledProgram(exe, installedProgramMark()));
    // An empty mark means not installed, even though the path built from it would name the
    // existing bin folder.
    EXPECT_FALSE(isInstalledProgram(exe, ""));
    const SettingsLocation where = settingsLocation(exe, config);
    // The bin folder is still writable, so only the mark can have moved the settings to the config
    // folder.
    EXPECT_EQ(where.writePath, config + "/crayonix.ini");
    EXPECT_EQ(where.readPath, config + "/crayonix.ini");
}

TEST(Settings, AFileThatCannotBeWrittenKeepsItsContents) {
    QTemporaryDir dir;
    // The settings path is a folder: nothing can be written there, and nothing breaks.
    QDir(dir.path()).mkpath("crayonix.ini");
    FakeHost host;
    EXPECT_FALSE(saveSettings({dir.filePath("crayonix.ini"), dir.filePath("crayonix.ini")}, host));
    FakeHost fresh;
    loadSettings({dir.filePath("crayonix.ini"), dir.filePath("crayonix.ini")}, fresh);
    // Loading from a path that is a folder acts like loading an empty file: the defaults apply.
    EXPECT_EQ(fresh.noiseValue, 10);

    // A config folder that cannot be made (a file is in the way).
    writeBytes(dir.filePath("blocked"), "x");
    EXPECT_FALSE(saveSettings({dir.filePath("none.ini"), dir.filePath("blocked/c/c.ini")}, host));

    // Unknown keys of an existing file survive a write.
    writeBytes(dir.filePath("keep.ini"), "[Other]\nmine=yes\n[Pen]\nNoise=3\n");
    host.noiseValue = 12;
    ASSERT_TRUE(saveSettings({dir.filePath("keep.ini"), dir.filePath("keep.ini")}, host));
    const QByteArray text = readAll(dir.filePath("keep.ini"));
    // The existing sections keep their places, so [Other] still comes before [Pen], and Noise is
    // changed where it stood. The missing keys are added after it.
    EXPECT_TRUE(text.startsWith("[Other]\nmine=yes\n\n[Pen]\nNoise=12\n")) << text.toStdString();
}

TEST(Settings, BoundsOffEveryScreenComeBackOnTheFirst) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // Bounds that are partly visible stay untouched: the third has 100 pixels in view at the left
    // edge, and the fourth lies across both screens.
    for (const QRect& reachable : {QRect(100, 50, 1000, 700), QRect(2000, 100, 900, 700),
                                   QRect(-900, 500, 1000, 700), QRect(1800, 10, 800, 700)})
        EXPECT_EQ(keepOnScreen(reachable, screens), reachable);
    // Unreachable bounds are centred on the first screen with their size kept: (1920 - 1000) / 2 =
    // 460 and (1080 - 700) / 2 = 190. With a height of 300 the top becomes 390. A size larger than
    // the screen is first cut down to it, which leaves the position 0, 0.
    EXPECT_EQ(keepOnScreen(QRect(5000, 3000, 1000, 700), screens), QRect(460, 190, 1000, 700));
    EXPECT_EQ(keepOnScreen(QRect(100, -400, 1000, 300), screens), QRect(460, 390, 1000, 300));
    EXPECT_EQ(keepOnScreen(QRect(-5000, 0, 3000, 2000), screens), QRect(0, 0, 1920, 1080));
}
