#pragma once

#include <array>

namespace crayonix::sounds {

/// What a child does that has a sound.
enum class Sound {
    StrokeStart,
    Stamp,
    Fill,
    Shape,
    Undo,
    Redo,
    Clear,
    NewPage,
    PlaybackStart,
    PlaybackEnd,
    Save,
};

/// A sound and its file in the sounds folder: 16-bit PCM WAV, mono, SampleRate.
struct SoundFile {
    Sound sound;
    const char* file;
};

/// Every sound, in the order of Sound; the build synthesises each file.
inline constexpr std::array SoundFiles{
    SoundFile{Sound::StrokeStart, "stroke-start.wav"},
    SoundFile{Sound::Stamp, "stamp.wav"},
    SoundFile{Sound::Fill, "fill.wav"},
    SoundFile{Sound::Shape, "shape.wav"},
    SoundFile{Sound::Undo, "undo.wav"},
    SoundFile{Sound::Redo, "redo.wav"},
    SoundFile{Sound::Clear, "clear.wav"},
    SoundFile{Sound::NewPage, "new-page.wav"},
    SoundFile{Sound::PlaybackStart, "playback-start.wav"},
    SoundFile{Sound::PlaybackEnd, "playback-end.wav"},
    SoundFile{Sound::Save, "save.wav"},
};

static_assert(
    [] {
        for (int i = 0; i < int(SoundFiles.size()); ++i)
            if (static_cast<int>(SoundFiles[i].sound) != i) return false;
        return static_cast<int>(Sound::Save) + 1 == int(SoundFiles.size());
    }(),
    "SoundFiles lists every Sound once, in order");

constexpr const char* soundFile(Sound sound) {
    return SoundFiles[static_cast<int>(sound)].file;
}

inline constexpr int SampleRate = 44100;
/// Folder of the sounds beside the program in the build tree, and under share/crayonix/
/// when installed.
inline constexpr char SoundsFolder[] = "sounds";
/// The list of sounds/ (one file a line, in the order of SoundFiles).
inline constexpr char SoundsIndexFile[] = "index.txt";

} // namespace crayonix::sounds
