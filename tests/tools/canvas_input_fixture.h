#pragma once

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/fakes.h"
#include "tools/canvas_input.h"

// A real Drawing on an 800 x 600 canvas with a context that counts the window's calls.
namespace crayonix::tooltest {

using test::FakeStamps;
using test::ScriptedRandom;

constexpr int RedValue = 255;
constexpr int GreenValue = 65280;
constexpr int BlueValue = 16711680;

class FakeContext : public CanvasContext {
public:
    void repaintCanvas() override { ++canvasRepaints; }
    void repaintOverlay() override { ++overlayRepaints; }
    void repaintGauges() override { ++gaugeRepaints; }
    void refreshLastThumbnail() override { ++thumbnailRefreshes; }
    void setPaintTimerRunning(bool running) override { timerCalls.push_back(running); }

    int canvasRepaints = 0, overlayRepaints = 0, gaugeRepaints = 0, thumbnailRefreshes = 0;
    std::vector<bool> timerCalls;
};

class CanvasInputTest : public ::testing::Test {
protected:
    CanvasInputTest() {
        drawing.resetCanvas(800, 600);
        drawing.symmetry().setOverlaySize(800, 600);
        state.FNoise = 0; // noise off: lines land exactly where asked
        state.ColorF = RedValue;
        state.ColorB = GreenValue;
    }

    static int heldBit(int button) {
        return button == ButtonLeft    ? ShiftLeftButton
               : button == ButtonRight ? ShiftRightButton
                                       : ShiftMiddleButton;
    }
    void press(int button, int x, int y) {
        held |= heldBit(button);
        input.imgMainMouseDown(button, held | state.FShift, x, y);
    }
    void move(int x, int y) { input.imgMainMouseMove(true, held | state.FShift, x, y); }
    void release(int button, int x, int y) {
        held &= ~heldBit(button);
        input.imgMainMouseUp(button, held | state.FShift, x, y);
    }
    void click(int button, int x, int y) {
        press(button, x, y);
        release(button, x, y);
    }
    std::vector<std::string> lines() const { return state.FScript.lines(); }

    EditorState state;
    FakeStamps stamps;
    ReplayHost host;
    ScriptedRandom random;
    Drawing drawing{state, stamps, host, random};
    FakeContext context;
    CanvasInput input{drawing, context};
    int held = 0;
};

using Lines = std::vector<std::string>;

} // namespace crayonix::tooltest
