#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace synth {

namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr double Attack = 0.006;  // seconds: soft enough not to click, quick enough to pluck
constexpr double Release = 0.012; // seconds of the last fade to silence

// 0 to 1 along a raised cosine: no corner at either end.
double rise(double t, double length) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// The loudness of a note t seconds in: a smooth attack, an exponential decay, and a smooth
// fade to silence over the end of its length.
double envelope(double t, double length, double decay) {
    if (t < 0 || t >= length) return 0;
    return rise(t, Attack) * std::exp(-t / decay) * rise(length - t, Release);
}

struct Partial {
    double ratio;     // of the note's pitch
    double amplitude; // of the first partial's
    double decay;     // as a share of the note's length
};

double partials(const Note& n, double t, std::initializer_list<Partial> list) {
    double sum = 0;
    for (const Partial& p : list)
        sum += p.amplitude * envelope(t, n.length, p.decay * n.length) *
               std::sin(Tau * n.pitch * p.ratio * t);
    return sum;
}

double sample(const Note& n, double t) {
    switch (n.voice) {
    case Voice::Pluck:
        return partials(n, t, {{1, 1, 0.28}, {2, 0.22, 0.16}, {3, 0.07, 0.1}});
    case Voice::Chime:
        return partials(n, t, {{1, 1, 0.35}, {2, 0.3, 0.22}, {2.76, 0.12, 0.1}, {5.4, 0.04, 0.05}});
    case Voice::Bubble: {
        // The phase of a pitch gliding up a fifth, easing in: the integral of its frequency.
        const double glide = std::min(t / n.length, 1.0);
        const double ratio = 1.5;
        const double k = std::log(ratio);
        const double phase = n.length * (std::exp(k * glide) - 1) / k;
        return envelope(t, n.length, 0.45 * n.length) * std::sin(Tau * n.pitch * phase);
    }
    }
    return 0;
}

} // namespace

std::vector<int16_t> render(const std::vector<Note>& notes, int sampleRate, double peak) {
    double seconds = 0;
    for (const Note& n : notes) seconds = std::max(seconds, n.start + n.length);
    // One sample more than the sound's length: the last one lies where every note is silent.
    std::vector<double> mix(size_t(std::ceil(seconds * sampleRate)) + 1);
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / sampleRate;
        for (const Note& n : notes) mix[i] += n.level * sample(n, t - n.start);
    }
    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::abs(v));
    const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::lround(mix[i] * scale));
    return out;
}

namespace {

void put16(std::ofstream& out, uint32_t v) {
    const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

} // namespace

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);                       // the size of the PCM format block
    put16(out, 1);                        // PCM
    put16(out, 1);                        // mono
    put32(out, uint32_t(sampleRate));     // samples a second
    put32(out, uint32_t(sampleRate) * 2); // bytes a second
    put16(out, 2);                        // bytes a sample
    put16(out, 16);                       // bits a sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, uint16_t(s));
    return bool(out.flush());
}

} // namespace synth
