/*
 * Lets a test play mouse gestures on a real document and canvas and compare the script lines they
 * record. Presses, moves and releases pass through CanvasInput, which reports back to a context
 * that merely counts the calls. Held buttons carry over from one event to the next, so a press
 * needs its release.
 */
#pragma once

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/engine/drawing_fixture.h"
#include "tools/canvas_input.h"

// The real document and canvas of 800 x 600 with a context that counts the window's calls.
namespace crayonix::tooltest {

using test::FakeStamps;
using test::ScriptedRandom;

// Red sits in the low byte and blue in the third, the reverse of qRgb, so 255 is red.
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
        tools.noise = 0; // noise off: lines land exactly where asked
        tools.foreground = RedValue;
        tools.background = GreenValue;
    }

    static int heldBit(int button) {
        return button == ButtonLeft    ? ShiftLeftButton
               : button == ButtonRight ? ShiftRightButton
                                       : ShiftMiddleButton;
    }
    // The button's bit is set before the event, and release() clears it before its own, so a press
    // sees its button down and a release sees it up. Or-ing in state().shift lets a test hold
    // Shift by setting that field.
    void press(int button, int x, int y) {
        held |= heldBit(button);
        input.press(button, held | input.state().shift, x, y);
    }
    void move(int x, int y) { input.move(true, held | input.state().shift, x, y); }
    void release(int button, int x, int y) {
        held &= ~heldBit(button);
        input.release(button, held | input.state().shift, x, y);
    }
    void click(int button, int x, int y) {
        press(button, x, y);
        release(button, x, y);
    }
    std::vector<std::string> lines() const { return drawing.document.script().lines(); }

    // Declared first because the references below bind to its members.
    test::Drawing drawing;
    ToolSettings& tools = drawing.tools;
    Document& document = drawing.document;
    Canvas& canvas = drawing.canvas;
    ScriptedRandom& random = drawing.random;
    FakeContext context;
    CanvasInput input{document, canvas, tools, context};
    InputState& state = input.state();
    int held = 0;
};

using Lines = std::vector<std::string>;

} // namespace crayonix::tooltest
