#pragma once

// A small synthesiser for the program's sounds: soft plucks, chimes and bubbles made of a few
// sine partials under smooth envelopes, mixed, scaled to a peak and written as 16-bit PCM WAV.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

enum class Voice {
    Pluck,  // a warm plucked string: a few harmonics, a quick decay
    Chime,  // a small bell: a bright inharmonic partial that fades first, a long decay
    Bubble, // a sine gliding up a fifth: a drop of paint
};

struct Note {
    Voice voice;
    double start;  // seconds from the sound's start
    double pitch;  // Hz
    double length; // seconds until it has faded out
    double level = 1.0;
};

/// Notes of the C major pentatonic scale, the one family every sound is drawn from.
namespace pitch {
inline constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00;
inline constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, G6 = 1567.98;
} // namespace pitch

/// The notes mixed at this sample rate, as long as the last one lasts, scaled so the loudest
/// sample is peak (of full scale). Every note rises and falls smoothly from and to silence,
/// so the sound starts and ends at zero.
std::vector<int16_t> render(const std::vector<Note>& notes, int sampleRate, double peak);

/// Writes mono 16-bit PCM samples as a WAV file; false when it cannot.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

} // namespace synth
