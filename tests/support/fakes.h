#pragma once

#include <QImage>

#include <deque>
#include <gtest/gtest.h>
#include <vector>

#include "engine/random_source.h"
#include "engine/stamp_source.h"

// The fakes every test shares: the engine's, the widgets' and the renderer's.
namespace crayonix::test {

/// Stamp k: opaque colour (k + 1) * 10 red, except a transparent right column and a
/// half-transparent black bottom row, so placement, scaling and blending all show.
class FakeStamps : public StampSource {
public:
    QImage stamp(int index) const override {
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(qRgb((index + 1) * 10, 0, 0));
        for (int y = 0; y < 32; ++y) img.setPixel(31, y, qRgba(0, 0, 0, 0));
        for (int x = 0; x < 31; ++x) img.setPixel(x, 31, qRgba(0, 0, 0, 128));
        return img;
    }
};

/// Hands out the queued values in order, then zeros, and records the n of every draw.
/// Like the real source, bounded(n) with n <= 0 gives 0 and takes no value. A queued value
/// outside 0 .. n - 1 is a mistake in the test and fails it.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> values;
    std::vector<int> asked;

    int bounded(int n) override {
        asked.push_back(n);
        if (n <= 0 || values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        if (v < 0 || v >= n) {
            ADD_FAILURE() << "scripted random value " << v << " is outside bounded(" << n << ")";
            return 0;
        }
        return v;
    }
};

} // namespace crayonix::test
