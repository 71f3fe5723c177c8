#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "assets/sounds.h"
#include "engine/background_work.h"
#include "engine/document.h"
#include "engine/tool_settings.h"

class QSoundEffect;

namespace crayonix {

class Player;

/// What makes the sounds heard. The window's is EffectOutput; tests put in a fake.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(sounds::Sound sound) = 0;
};

/// Which sounds of the folder are there to play: by Sound, whether its file is a RIFF WAVE
/// file. Any thread; it reads every file whole, so that loading them later comes from memory.
using PlayableSounds = std::array<bool, sounds::SoundFiles.size()>;
PlayableSounds playableSounds(const QString& folder);

/// Qt Multimedia's low-latency QSoundEffect, one per playable sound of a folder. Qt's sample
/// cache decodes the files on a thread of its own. No folder, no file, no audio device or no
/// backend: silent, and nothing is said.
class EffectOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    EffectOutput(const QString& folder, const PlayableSounds& playable, QObject* parent = nullptr);
    ~EffectOutput() override;

    void play(sounds::Sound sound) override;
    /// The sound's effect (null without its file), for the latency benchmark.
    QSoundEffect* effect(sounds::Sound sound) const;
    /// Whether every sound is loaded and an output device was there when they were.
    bool isReady() const;

private:
    std::array<QSoundEffect*, sounds::SoundFiles.size()> m_effects{};
    bool m_hasDevice = false;
};

/// Which sounds the window makes, and when: it follows the document's changes, the player's
/// start and end, and the presses the canvas takes. Muted, it asks the output for nothing.
class SoundBoard : public QObject {
    Q_OBJECT
public:
    explicit SoundBoard(QObject* parent = nullptr);
    ~SoundBoard() override;

    /// The output from now on; null is silence.
    void setOutput(std::unique_ptr<SoundOutput> output);
    /// Reads the sounds of folder on a worker, then plays them through an EffectOutput.
    void load(const QString& folder);
    /// Whether load() is still under way: its output is not set yet.
    bool isLoading() const { return m_loading.isValid(); }
    SoundOutput* output() const { return m_output.get(); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Asks for a sound. It starts once the event at hand is done, so the input that asked
    /// never waits for the audio system.
    void request(sounds::Sound sound);

    /// Undo and redo, clear, save and a shape's end, from the document's changes.
    void follow(const Document& document);
    /// The start and the end of playback (playback itself makes no sound).
    void follow(const Player& player);
    /// A press the canvas took (button is a MouseButton): a freehand stroke or a background
    /// stroke starts, a stamp or a fill lands; a shape sounds when it is drawn, at its end.
    void canvasPressed(PenMode mode, int button);

private:
    void documentChanged(const Document& document, const DocumentChange& change);
    void playRequested();

    std::unique_ptr<SoundOutput> m_output;
    Task m_loading;
    bool m_enabled = true;
    std::vector<sounds::Sound> m_requested;
    int m_undoCount = 0;
    bool m_shapePressed = false;
};

} // namespace crayonix
