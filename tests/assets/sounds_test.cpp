// The sounds the build synthesised, read back from their WAV files.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/sounds.h"

using namespace crayonix::sounds;

namespace {

QDir soundsDir() {
    return QDir(QStringLiteral(CRAYONIX_SOUNDS_DIR));
}

uint32_t le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// A mono 16-bit PCM WAV file as the plainest player reads it: the RIFF header, a 16-byte
// format chunk and the samples; empty (and a failure) when it is anything else.
std::vector<int16_t> readWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << qPrintable(path);
        return {};
    }
    const QByteArray b = file.readAll();
    if (b.size() < 44 || b.mid(0, 4) != "RIFF" || b.mid(8, 4) != "WAVE" || b.mid(12, 4) != "fmt " ||
        b.mid(36, 4) != "data") {
        ADD_FAILURE() << "not a plain WAV file";
        return {};
    }
    EXPECT_EQ(le(b, 4, 4), uint32_t(b.size() - 8)) << "RIFF size";
    EXPECT_EQ(le(b, 16, 4), 16u) << "format chunk size";
    EXPECT_EQ(le(b, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(b, 22, 2), 1u) << "channels";
    EXPECT_EQ(le(b, 24, 4), uint32_t(SampleRate));
    EXPECT_EQ(le(b, 28, 4), uint32_t(SampleRate * 2)) << "bytes a second";
    EXPECT_EQ(le(b, 32, 2), 2u) << "block size";
    EXPECT_EQ(le(b, 34, 2), 16u) << "bits a sample";
    EXPECT_EQ(le(b, 40, 4), uint32_t(b.size() - 44)) << "data size";
    std::vector<int16_t> samples(size_t(b.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(le(b, 44 + int(2 * i), 2));
    return samples;
}

// Heard often and in quick succession: these must be over before the next one comes.
bool frequent(Sound s) {
    return s != Sound::NewPage && s != Sound::PlaybackStart && s != Sound::PlaybackEnd &&
           s != Sound::Save;
}

} // namespace

TEST(Sounds, TheFolderHoldsEverySoundOfTheTableAndItsIndex) {
    QStringList expected{QLatin1String(SoundsIndexFile)};
    QByteArray index;
    std::set<std::string> files;
    for (const SoundFile& s : SoundFiles) {
        expected << QLatin1String(s.file);
        index += QByteArray(s.file) + '\n';
        EXPECT_TRUE(files.insert(s.file).second) << s.file << " twice";
        EXPECT_TRUE(QByteArray(s.file).endsWith(".wav")) << s.file;
    }
    QStringList found = soundsDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
    QFile file(soundsDir().filePath(QLatin1String(SoundsIndexFile)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), index);
}

// Short, soft and smooth: a quiet peak, a fade in and out from silence (no click at either
// end), no offset from zero, and yet plainly audible.
TEST(Sounds, EachIsAShortSoftSoundWithoutClicks) {
    const int millisecond = SampleRate / 1000;
    for (const SoundFile& s : SoundFiles) {
        SCOPED_TRACE(s.file);
        const std::vector<int16_t> v = readWav(soundsDir().filePath(QLatin1String(s.file)));
        ASSERT_GT(v.size(), size_t(10 * millisecond));
        const double seconds = double(v.size()) / SampleRate;
        EXPECT_GE(seconds, 0.04);
        EXPECT_LE(seconds, frequent(s.sound) ? 0.3 : 0.6);

        int peak = 0;
        double sum = 0, squares = 0;
        for (int16_t x : v) {
            peak = std::max(peak, std::abs(int(x)));
            sum += x;
            squares += double(x) * x;
        }
        EXPECT_GE(peak, 0.05 * 32768) << "too faint to hear";
        EXPECT_LE(peak, 0.35 * 32768) << "too loud";
        EXPECT_GE(std::sqrt(squares / v.size()), peak / 12.0) << "a click, not a sound";
        EXPECT_LE(std::abs(sum / v.size()), 0.005 * 32768) << "offset from zero";

        EXPECT_LE(std::abs(v.front()), 64);
        EXPECT_LE(std::abs(v.back()), 64);
        for (int i = 0; i < millisecond; ++i) {
            EXPECT_LE(std::abs(v[size_t(i)]), peak / 5) << "starts with a jump, " << i;
            EXPECT_LE(std::abs(v[v.size() - 1 - size_t(i)]), peak / 5) << "stops short, " << i;
        }
    }
}

TEST(Sounds, NoTwoSoundsAlike) {
    std::vector<std::vector<int16_t>> all;
    for (const SoundFile& s : SoundFiles)
        all.push_back(readWav(soundsDir().filePath(QLatin1String(s.file))));
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_NE(all[i], all[j]) << SoundFiles[i].file << " and " << SoundFiles[j].file;
}
