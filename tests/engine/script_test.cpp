/*
 * Checks the text side of drawing commands, from cutting a line into words up to a whole script
 * held in memory. Words are split first, then looked up as a command kind or read as numbers, and
 * the later tests join these steps by reading whole commands and writing them back. The script
 * tests compare the stored lines with plain strings, through loading, appending, replacing,
 * undoing and copying. Most tests run a table of cases in a loop, and the message names the case
 * that failed.
 */
#include <gtest/gtest.h>

#include <QtGlobal>
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/rounding.h"
#include "engine/script.h"

using namespace crayonix;

namespace {
// Words are numbered from 1, and a number outside the line gives an empty string, not an error.
std::string word(std::string_view text, int n, bool trim = true) {
    return std::string(extractWord(text, n, ScriptSeparators, trim));
}
} // namespace

TEST(Words, CountAndExtract) {
    const std::string line = "Line(1,2,3,4:255:5);";
    // Each separator ends a word, so the seven here give eight words, the last being the ";"
    // behind the closing bracket.
    EXPECT_EQ(wordCount(line, ScriptSeparators), 8);
    EXPECT_EQ(word(line, 1), "Line");
    EXPECT_EQ(word(line, 7), "5");
    EXPECT_EQ(word(line, 8), ";");
    EXPECT_EQ(word(line, 9), "");
    EXPECT_EQ(word(line, 0), "");
    EXPECT_EQ(wordCount("", ScriptSeparators), 0);

    int s = 0, e = 0;
    EXPECT_FALSE(wordSpan("a,", 2, s, e, ScriptSeparators)); // empty word after a last separator
    EXPECT_EQ(wordCount("a,", ScriptSeparators), 2);
    // An empty word between two separators is found, unlike the one at the end of "a,". Its end
    // lies before its start, so e must not be taken as one past the last character.
    EXPECT_TRUE(wordSpan("a,,b", 2, s, e, ScriptSeparators));
    EXPECT_LT(e, s);
    EXPECT_EQ(word("a,,b", 3), "b");
    EXPECT_EQ(word(" line ( 10 , 20 ", 3), "20");
    EXPECT_EQ(word(" line ( 10 , 20 ", 3, false), " 20 ");
}

TEST(Words, SplitAgreesWithExtract) {
    for (std::string_view line : {"Line(1,2,3,4:255:5);", "a,,b", "a,", "", ",", "x(( ", "Break"}) {
        // The array has more places than any of these lines has words. The entries past count must
        // stay empty, because the loop compares all twelve with word, which gives an empty string
        // there. splitWords leaves blanks and control codes on, hence the trimCodes before
        // comparing.
        std::string_view words[12];
        const int count = splitWords(line, words, 12);
        EXPECT_EQ(count, wordCount(line, ScriptSeparators)) << line;
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(trimCodes(words[n - 1]), word(line, n)) << line << " word " << n;
    }
}

// The kind comes from the first word alone, trimmed and without regard to case, so "ellipse"
// without fields is still 5, while a misspelt or blank line is 0. In these cases the two lookups
// differ only for Slide, which transformKind gives as 0.
TEST(Kinds, Lookup) {
    struct Case {
        const char* line;
        int kind;
        int transformKind;
    } cases[] = {
        {"Break", 1, 1},
        {"Line(1,2,3,4:0:5);", 2, 2},
        {" line ( 10 , 20 , 30 , 40 : 0 : 5 );", 2, 2},
        {"Stamp(5,5:3);", 3, 3},
        {"Fill(1,1:0);", 4, 4},
        {"ELLIPSE(1,2,3,4:0:0:1);", 5, 5},
        {"ellipse", 5, 5},
        {"Slide", 6, 0},
        {"", 0, 0},
        {"   ", 0, 0},
        {"Lien(1,2,3,4:0:5);", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandKind(c.line), c.kind) << c.line;
        EXPECT_EQ(transformKind(c.line), c.transformKind) << c.line;
    }
}

TEST(Numbers, Reading) {
    struct Case {
        const char* word;
        int asInt;
        int asColor;
    } cases[] = {
        {"12.5", 12, -7},
        {"13.5", 14, -7},
        {"-2.5", -2, -7},
        {" 7 ", 7, 7},
        {"255.0", 255, -7},
        {"1e2", 100, -7},
        {"+3", 3, 3},
        {"-4", -4, -4},
        {"", -7, -7},
        {"abc", -7, -7},
        {"inf", -7, -7},
        {"nan", -7, -7},
        {"12abc", -7, -7},
        {"1e300", 2147483647, -7},
        {"-1e300", -2147483647 - 1, -7},
        {"1e99999", 2147483647, -7},
        {"1e-99999", 0, -7},
        {".5", 0, -7},
        {"\t9\r", 9, 9},
        {"99999999999", 2147483647, -7},
        {"0.005", 0, -7},
        {"-1.5", -2, -7},
        {"1.", 1, -7},
        {".", -7, -7},
        {"1e", -7, -7},
        {"1e+1", 10, -7},
        {"1.2.3", -7, -7},
        {"--1", -7, -7},
        {"0x10", -7, -7},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483647, -7},
        {"-2147483648", -2147483647 - 1, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readIntField(c.word, -7), c.asInt) << c.word;
        EXPECT_EQ(readColorField(c.word, -7), c.asColor) << c.word;
    }
    EXPECT_EQ(roundHalfEven(2.5L), 2);
    EXPECT_EQ(roundHalfEven(3.5L), 4);
    EXPECT_EQ(roundHalfEven(146.5L), 146);
}

// The exact fast path and the general one agree with a correctly rounding reader.
TEST(Numbers, ReadingIsCorrectlyRounded) {
    const std::string tiny = "0." + std::string(6000, '0') + "1"; // below the range, no exponent
    const std::string huge = "1" + std::string(6000, '0');
    // The words lie on both sides of what a 64-bit significand holds exactly: 1e27 still fits,
    // since 5 to the power 27 is below 2 to the power 64, but 1e28 does not. The comparison has no
    // tolerance, so an error in the last bit fails.
    const char* words[] = {"470.710678118655",
                           "0.1",
                           "-3.25",
                           "123456789012345678",
                           "1234567890123456789012",
                           "9.999999999999999999e-30",
                           "0.00001",
                           "1e27",
                           "1e-27",
                           "1e28",
                           "7e-28",
                           "17.6",
                           "1e300",
                           "2.5e-4000"};
    for (const char* w : words) {
        long double v = 0;
        ASSERT_TRUE(readNumber(w, v)) << w;
        EXPECT_EQ(v, std::strtold(w, nullptr)) << w;
    }
    // Starting at -1 shows whether the reader really stores the 0. Numbers past the range still
    // count as read: the tiny one becomes 0 and the huge one the greatest finite value, not
    // infinity.
    long double v = -1;
    ASSERT_TRUE(readNumber(tiny, v));
    EXPECT_EQ(v, 0.0L);
    ASSERT_TRUE(readNumber(huge, v));
    EXPECT_EQ(v, std::numeric_limits<long double>::max());
    EXPECT_EQ(readIntField(tiny, -7), 0);
}

// At most 15 significant digits are written, which hides the binary error in 1.1 * 16 and gives
// "17.6". The exponent form starts at 1e15 and is used again below 0.00001, so 0.000001 becomes
// "1E-6". The sign of a negative zero is kept.
TEST(Numbers, Writing) {
    struct Case {
        long double value;
        const char* text;
    } cases[] = {
        {20, "20"},
        {110, "110"},
        {-3.25L, "-3.25"},
        {16.5L, "16.5"},
        {0.00001L, "0.00001"},
        {0.000001L, "1E-6"},
        {1e15L, "1E15"},
        {1.5e-7L, "1.5E-7"},
        {999999999999999.0L, "999999999999999"},
        {-999999999999999.0L, "-999999999999999"},
        {-40, "-40"},
        {-1e15L, "-1E15"},
        {0.0L, "0"},
        {-0.0L, "-0"},
        {80.25L, "80.25"},
        {17.6L, "17.6"},
        {1.1L * 16, "17.6"},
        {470.710678118654752L, "470.710678118655"},
        {123456789012345678.0L, "1.23456789012346E17"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text);
    // Never a text that reads back as something else or as no number.
    long double back = 0;
    // The readers refuse "inf" and "nan", so infinity must be written as a number and NaN becomes
    // 0. Only the success of reading infinity back is checked, not the value in back.
    EXPECT_TRUE(readNumber(formatNumber(std::numeric_limits<long double>::infinity()), back));
    EXPECT_EQ(formatNumber(std::numeric_limits<long double>::quiet_NaN()), "0");
}

TEST(ScriptText, LoadAndSave) {
    Script s;
    // All three kinds of line end are accepted, and toText writes line feeds only. The last line
    // end closes "slide" and adds no empty line after it, so the count is 4.
    s.loadText("Break\r\nLine(1,2,3,4:0:5);\rFill(1,1:0);\nslide\n");
    ASSERT_EQ(s.count(), 4);
    EXPECT_EQ(s[1], "Line(1,2,3,4:0:5);");
    EXPECT_EQ(s.indexOfSlide(), 3);
    EXPECT_EQ(s.toText(), "Break\nLine(1,2,3,4:0:5);\nFill(1,1:0);\nslide\n");
    s.loadText("a\n\nb");
    EXPECT_EQ(s.count(), 3);
    // A carriage return followed by a line feed is one line end, but the reverse order is two,
    // which is why an empty line stands between "b" and "c".
    s.loadText("\na\r\rb\n\rc\r");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"", "a", "", "b", "", "c"}));
    s.loadText("");
    EXPECT_EQ(s.count(), 0);
    // A UTF-8 byte order mark is dropped, or it would become part of the first word. The literal
    // is split because F is a hex digit, and "\xBFF" would be read as one escape.
    s.loadText("\xEF\xBB\xBF"
               "Fill(1,1:0);\n");
    EXPECT_EQ(s[0], "Fill(1,1:0);");
}

#if defined(Q_OS_LINUX) && Q_PROCESSOR_WORDSIZE == 8
// A script of 4 GiB and a byte without a line end, made of one small page of zeros mapped
// again and again so that it costs no memory. It is refused, and the lines loaded before stay.
TEST(ScriptText, RefusesBlocksPastWhatALineEntryAddresses) {
    // The greatest uint32_t is 4294967295, so adding 2 gives 4294967297, one more than 4 GiB.
    const size_t size = size_t(std::numeric_limits<uint32_t>::max()) + 2;
    const size_t chunk = size_t(1) << 20;
    // Rounds up to whole chunks of 1 MiB, as the file is mapped one chunk at a time: 4 GiB and a
    // byte need 4097 of them.
    const size_t mapped = (size + chunk - 1) / chunk * chunk;
    const int fd = memfd_create("zeros", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t(chunk)), 0);
    // Reserves one unbroken address range first. MAP_FIXED replaces whatever is mapped at its
    // address, so the loop may use it only inside a range that this test already holds.
    auto* base = static_cast<char*>(
        mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    ASSERT_NE(base, MAP_FAILED);
    for (size_t at = 0; at < mapped; at += chunk)
        ASSERT_NE(mmap(base + at, chunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0), MAP_FAILED);
    // The mappings keep the memory file alive after its descriptor is closed.
    close(fd);
    Script s;
    s.loadText("Break\n");
    EXPECT_FALSE(s.loadText(std::string_view(base, size)));
    munmap(base, mapped);
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(s[0], "Break");
}
#endif

TEST(ScriptText, RemoveLast) {
    // Undoing more than there is empties the script, so 12 of 10 lines leaves 0, and a negative
    // number removes nothing.
    for (auto [undo, remaining] : {std::pair{3, 7}, {10, 0}, {0, 10}, {12, 0}, {-1, 10}}) {
        Script s;
        for (int i = 0; i < 10; ++i) s.append("Break");
        s.removeLast(undo);
        EXPECT_EQ(s.count(), remaining);
    }
}

// The character count is kept through every change, and a copy's changes leave the other's.
TEST(ScriptText, CharactersFollowChanges) {
    // Recounts from the lines themselves, without line ends, as the reference for the kept count.
    // The text loaded below gives 5 + 18 + 0 + 12 = 35.
    const auto counted = [](const Script& s) {
        size_t n = 0;
        for (const std::string& l : s.lines()) n += l.size();
        return n;
    };
    Script s;
    EXPECT_EQ(s.characters(), 0u);
    s.loadText("Break\r\nLine(1,2,3,4:0:5);\n\nFill(1,1:0);");
    EXPECT_EQ(s.characters(), counted(s));
    const Script copy = s;
    s.append("Slide");
    // One line shrinks from 18 characters to 1 and the empty one grows to 20, so the count must
    // follow changes in both directions.
    s.set(1, "x");
    s.set(2, "Stamp(200,150:7:15);");
    EXPECT_EQ(s.characters(), counted(s));
    EXPECT_EQ(copy.characters(), counted(copy));
    int undo = 2;
    s.removeLast(undo);
    EXPECT_EQ(s.characters(), counted(s));
    EXPECT_EQ(s.toText(), "Break\nx\nStamp(200,150:7:15);\n");
    s.clear();
    EXPECT_EQ(s.characters(), 0u);
}

// Lines come back byte for byte, whatever they hold and wherever a block of lines ends.
TEST(ScriptText, KeepsEveryByte) {
    // More than 65535 characters, so a 16-bit length could not hold it.
    const std::string longLine = "Line(" + std::string(70000, '9') + ",2,3,4:0:5);";
    std::string manyLines; // across several blocks, the last one part full
    for (int i = 0; i < 3 * Script::BlockLines + 5; ++i)
        manyLines += (i % 3 ? "Line(" + std::to_string(i) + ",1,2,3:0:1);" : std::string()) + "\n";
    // Each text ends in a line feed and holds no carriage return, since loading would treat that
    // as a line end and toText would not give it back. The zero byte is added as a char because a
    // string made from a literal stops at the first zero.
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"odd numbers", "Line(-0,1e5,+3.,.5:0x10:5.25e-3);\nStamp(1E400,-1e-400:9:-0.0);\n"},
        {"spaces", "  Line ( 1 , 2 ,3,4 : 0 : 5 ) ;  \n\t\n \n"},
        {"long line", longLine + "\nBreak\n" + longLine + "\n"},
        {"invalid lines", "Lien(1,2);\n((((\n:::,,,\n;\nBreak(\n"},
        {"non-ASCII bytes",
         std::string("Line(1,2,3,4:0:5);\xC3\xA9\xFF\x80\n\xE4\xB8\xAD\n") + '\0' + "x\n"},
        {"many lines", manyLines},
    };
    for (const Case& c : cases) {
        Script s;
        s.loadText(c.text);
        EXPECT_EQ(s.toText(), c.text) << c.name;
        size_t start = 0;
        int i = 0;
        for (size_t end = c.text.find('\n'); end != std::string::npos;
             start = end + 1, end = c.text.find('\n', start), ++i) {
            ASSERT_LT(i, s.count()) << c.name;
            EXPECT_EQ(s.line(i), std::string_view(c.text).substr(start, end - start))
                << c.name << " line " << i;
        }
        EXPECT_EQ(s.count(), i) << c.name;
        // Read lines cost their bytes and 8 more each, not an allocation each.
        const size_t blocks = size_t(s.count() + Script::BlockLines - 1) / Script::BlockLines;
        // blocks is the line count divided by BlockLines, rounded up. The bound grants 256 bytes
        // per block and 256 once more.
        EXPECT_LE(s.memoryBytes(), s.characters() + 8 * size_t(s.count()) + 256 * (blocks + 1))
            << c.name;
        Script appended;
        // Building the script line by line must give the same text and count as loading it in one
        // go.
        for (const std::string_view line : s) appended.append(line);
        EXPECT_EQ(appended.toText(), c.text) << c.name;
        EXPECT_EQ(appended.characters(), s.characters()) << c.name;
    }
}

// Changes made to a script and to copies of it, against plain lists of strings: each copy
// keeps the lines it had when it was taken, and changed lines read back whatever their length.
TEST(ScriptText, CopiesKeepTheirLines) {
    // The fixed seed lets a failing step come back on the next run. Another standard library may
    // draw other steps, since the distribution's results are not laid down.
    std::mt19937 rng(7);
    const auto rnd = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    // Lines of 0 to 60 bytes may contain line feeds and carriage returns, which append and set
    // must keep as plain data.
    const auto randomLine = [&] {
        std::string line(size_t(rnd(0, 60)), ' ');
        for (char& ch : line) ch = static_cast<char>(rnd(1, 255));
        return line;
    };
    Script script;
    std::vector<std::string> model;
    std::vector<std::pair<Script, std::vector<std::string>>> copies;
    for (int step = 0; step < 30000; ++step) {
        // Of the 100 values, 5 give a line back to the script, 50 append, 30 replace, 12 remove
        // and 3 take a copy. With an empty model every value leads to the append branch, since the
        // picks below need at least one line.
        const int what = rnd(0, 99);
        if (what < 5 && !model.empty()) {
            // A line of the script itself, given back to it.
            const int from = rnd(0, int(model.size()) - 1), to = rnd(0, int(model.size()) - 1);
            model[size_t(to)] = model[size_t(from)];
            // The argument may refer to the very storage that the call changes, so its bytes must
            // survive until they are stored. from and to can also be equal.
            script.set(to, script.line(from));
            model.push_back(model[size_t(from)]);
            script.append(script.line(from));
        } else if (what < 55 || model.empty()) {
            model.push_back(randomLine());
            script.append(model.back());
        } else if (what < 85) {
            const int i = rnd(0, int(model.size()) - 1);
            model[size_t(i)] = randomLine();
            script.set(i, model[size_t(i)]);
        } else if (what < 97) {
            // Only the value 96 allows up to 6000 lines; the others remove at most 40. The model
            // is cut to empty when n exceeds its size, the same bound that removeLast keeps.
            const int n = rnd(0, what < 96 ? 40 : 6000);
            model.resize(model.size() - std::min(model.size(), size_t(n)));
            script.removeLast(n);
        } else {
            copies.emplace_back(script, model);
        }
        ASSERT_EQ(script.count(), int(model.size())) << "step " << step;
    }
    copies.emplace_back(script, model);
    // The copies are compared only after all steps, so a later change to the script that reached
    // into a copy's lines shows up here.
    for (const auto& [copy, lines] : copies) {
        ASSERT_EQ(copy.lines(), lines);
        size_t chars = 0;
        for (const std::string& l : lines) chars += l.size();
        EXPECT_EQ(copy.characters(), chars);
    }
}

TEST(ScriptText, RecordedLines) {
    EXPECT_EQ(lineText(120, 45, 131, 52, 255, 5), "Line(120,45,131,52:255:5);");
    EXPECT_EQ(fillText(64, 80, 65280), "Fill(64,80:65280);");
    EXPECT_EQ(ellipseText(160, 120, 40, 25, 0, 16711680, 3),
              "Ellipse(160,120,40,25:0:16711680:3);");
    EXPECT_EQ(stampText(200, 150, 7, 15), "Stamp(200,150:7:15);");
    // Negative coordinates and a zero width are written as given, neither clamped nor left out.
    EXPECT_EQ(lineText(-1, 0, 0, 0, 0, 0), "Line(-1,0,0,0:0:0);");
}

// The replay's one-pass reader gives what the word routines and the reading rules give.
TEST(Numbers, ReadCommandAgreesWithTheWordRoutines) {
    const char* lines[] = {
        "Line(120,45,131,52:255:5);",
        " line ( 10 , 20 , 30 , 40 : 0 : 5 );",
        "Line(132,49.5,144.1,57.2:255:5.5);",
        "Line(1,2",
        "Line(,,,:255.0:);",
        "Stamp(5,5:3);",
        "Stamp(5,5:3:abc);",
        "STAMP(1e2,-2.5:19:15)",
        "Fill( 64 , 80 :65280);",
        "Fill(1,2:+7);",
        "Ellipse(160,120,40,25:90:16711680:3);",
        "ellipse(1:2:3:4:5:6:7:8:9:10)",
        "Break",
        "Slide",
        "Lien(1,2,3,4:0:5);",
        "",
        "\tFill\r(3,4:5);",
    };
    // The word layout of each kind, written out here as the reading rules give it.
    using M = int Command::*;
    // Indexed by kind, so the two empty lists must stay: they hold the places of 0, an unknown
    // line, and 1, Break.
    const std::vector<M> fields[] = {
        {},
        {},
        {&Command::x, &Command::y, &Command::x2, &Command::y2, &Command::color, &Command::width},
        {&Command::x, &Command::y, &Command::index, &Command::halfSize},
        {&Command::x, &Command::y, &Command::color},
        {&Command::x, &Command::y, &Command::rx, &Command::ry, &Command::angle, &Command::color,
         &Command::width},
    };
    // Separators are not told apart, so the ellipse written with colons alone fills its seven
    // fields from words 2 to 8 and the words after them are passed over. Fields that "Line(1,2"
    // lacks get their defaults.
    for (const char* line : lines) {
        const Command c = readCommand(line);
        const int kind = commandKind(line);
        EXPECT_EQ(c.kind, kind) << line;
        // Slide is kind 6, past the end of fields, so it must be skipped before the lookup.
        if (kind < KindLine || kind > KindEllipse) continue;
        Command expected;
        expected.kind = kind;
        for (size_t k = 0; k < fields[kind].size(); ++k) {
            // Word 1 is the command name, so field 0 is word 2. In "Stamp(5,5:3);" the half size
            // would be word 5, which is ";" and no number, so the default of 16 applies.
            const int n = int(k) + 2;
            const M m = fields[kind][k];
            const int def = m == &Command::halfSize ? 16 : 0;
            const std::string w = word(line, n);
            expected.*m = m == &Command::color ? readColorField(w, def) : readIntField(w, def);
        }
        // All eleven fields are compared, including those the kind does not use, so readCommand
        // must leave these at their initial values.
        for (M m : {&Command::x, &Command::y, &Command::x2, &Command::y2, &Command::rx,
                    &Command::ry, &Command::angle, &Command::index, &Command::halfSize,
                    &Command::color, &Command::width})
            EXPECT_EQ(c.*m, expected.*m) << line;
    }
}

// Every command the primitives record reads back as itself; the text follows the layout.
TEST(ScriptText, CommandTextRoundTrips) {
    for (const std::string& line :
         {lineText(-5, 2147483647, 0, -2147483647 - 1, 16777215, 150), fillText(0, -1, 255),
          ellipseText(1, 2, 3, 4, -90, 5, 6), stampText(7, 8, 19, 50), std::string("Break"),
          std::string("Slide")}) {
        EXPECT_EQ(commandText(readCommand(line)), line);
        // The words are the name, the fields and, when present, the closing ";". A Line has 6
        // fields and so 8 words, while Break has just 1.
        EXPECT_EQ(wordCount(line, ScriptSeparators),
                  layoutOf(commandKind(line)).fieldCount + (line.back() == ';' ? 2 : 1))
            << line;
    }
    // The round trip alone would miss a mistake that reading and writing share, so the text is
    // also compared with a literal.
    EXPECT_EQ(lineText(-5, 2147483647, 0, -2147483647 - 1, 16777215, 150),
              "Line(-5,2147483647,0,-2147483648:16777215:150);");
}
