// Synthesises the program's sounds into a folder, with the index.
//   crayonix-soundgen <sounds folder>
// The folder is emptied first, so it holds exactly the sounds of the table.
#include "assets/sounds.h"
#include "synth.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

using namespace crayonix::sounds;
using namespace synth;
using namespace synth::pitch;

namespace {

// What each sound plays: plucks for the quick, frequent things a child does; chimes for
// the few bigger moments; a bubble for paint pouring in. Going back falls, going on rises.
struct Recipe {
    std::vector<Note> notes;
    double peak; // of full scale
};

Recipe recipe(Sound sound) {
    switch (sound) {
    case Sound::StrokeStart: // heard at every stroke: the shortest and softest
        return {{{Voice::Pluck, 0, G5, 0.07}}, 0.16};
    case Sound::Stamp:
        return {{{Voice::Pluck, 0, E5, 0.13}, {Voice::Pluck, 0, C6, 0.13, 0.6}}, 0.26};
    case Sound::Fill:
        return {{{Voice::Bubble, 0, C5, 0.2}}, 0.26};
    case Sound::Shape:
        return {{{Voice::Pluck, 0, D5, 0.12}, {Voice::Pluck, 0.05, A5, 0.14}}, 0.26};
    case Sound::Undo:
        return {{{Voice::Pluck, 0, A5, 0.1}, {Voice::Pluck, 0.07, E5, 0.14}}, 0.26};
    case Sound::Redo:
        return {{{Voice::Pluck, 0, E5, 0.1}, {Voice::Pluck, 0.07, A5, 0.14}}, 0.26};
    case Sound::Clear:
        return {{{Voice::Pluck, 0, G5, 0.1},
                 {Voice::Pluck, 0.045, E5, 0.1},
                 {Voice::Pluck, 0.09, D5, 0.1},
                 {Voice::Pluck, 0.135, C5, 0.15}},
                0.28};
    case Sound::NewPage:
        return {{{Voice::Chime, 0, C5, 0.3, 0.8},
                 {Voice::Chime, 0.06, E5, 0.3, 0.8},
                 {Voice::Chime, 0.12, G5, 0.3, 0.8},
                 {Voice::Chime, 0.18, C6, 0.32}},
                0.28};
    case Sound::PlaybackStart:
        return {{{Voice::Chime, 0, C5, 0.25, 0.8},
                 {Voice::Chime, 0.07, D5, 0.25, 0.8},
                 {Voice::Chime, 0.14, G5, 0.3}},
                0.28};
    case Sound::PlaybackEnd:
        return {{{Voice::Chime, 0, G5, 0.25, 0.8},
                 {Voice::Chime, 0.08, E5, 0.25, 0.8},
                 {Voice::Chime, 0.16, C5, 0.34}},
                0.28};
    case Sound::Save:
        return {{{Voice::Chime, 0, G5, 0.3, 0.8}, {Voice::Chime, 0.08, C6, 0.36}}, 0.28};
    }
    return {{}, 0};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crayonix-soundgen <sounds folder>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    std::error_code error;
    std::filesystem::remove_all(root, error);
    if (error || !std::filesystem::create_directories(root, error)) {
        std::fprintf(stderr, "cannot make %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    std::ofstream index(root / SoundsIndexFile);
    for (const SoundFile& sound : SoundFiles) {
        const Recipe r = recipe(sound.sound);
        const std::string path = (root / sound.file).string();
        if (!writeWav(path, render(r.notes, SampleRate, r.peak), SampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        index << sound.file << '\n';
    }
    return index.flush() ? 0 : 1;
}
