#include "app/sounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "history/player.h"
#include "tools/canvas_input.h"

namespace crayonix {

using sounds::Sound;

namespace {
// Soft: the files are already quiet, and a child's room is near the speaker.
constexpr double Volume = 0.8;
// Ours are a few dozen kilobytes; anything far larger is no sound of ours.
constexpr qint64 MaxSoundBytes = qint64(4) << 20;
} // namespace

PlayableSounds playableSounds(const QString& folder) {
    PlayableSounds playable{};
    if (folder.isEmpty()) return playable;
    for (const sounds::SoundFile& file : sounds::SoundFiles) {
        QFile wav(QDir(folder).filePath(QLatin1String(file.file)));
        if (!wav.open(QIODevice::ReadOnly) || wav.size() > MaxSoundBytes) continue;
        const QByteArray bytes = wav.readAll();
        playable[size_t(file.sound)] =
            bytes.size() > 44 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    }
    return playable;
}

EffectOutput::EffectOutput(const QString& folder, const PlayableSounds& playable, QObject* parent)
    : QObject(parent) {
    // Without an output device QSoundEffect would only complain on the console.
    m_hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    if (!m_hasDevice) return;
    for (const sounds::SoundFile& file : sounds::SoundFiles) {
        if (!playable[size_t(file.sound)]) continue;
        const QString path = QDir(folder).filePath(QLatin1String(file.file));
        auto* effect = new QSoundEffect(this);
        effect->setVolume(Volume);
        effect->setSource(QUrl::fromLocalFile(path)); // loads on Qt's sample thread
        m_effects[size_t(file.sound)] = effect;
    }
}

EffectOutput::~EffectOutput() = default;

void EffectOutput::play(Sound sound) {
    QSoundEffect* effect = m_effects[size_t(sound)];
    // One still loading, or whose file did not decode, stays silent.
    if (effect && effect->status() == QSoundEffect::Ready) effect->play();
}

QSoundEffect* EffectOutput::effect(Sound sound) const {
    return m_effects[size_t(sound)];
}

bool EffectOutput::isReady() const {
    return m_hasDevice && std::all_of(m_effects.begin(), m_effects.end(), [](QSoundEffect* e) {
               return e && e->status() == QSoundEffect::Ready;
           });
}

SoundBoard::SoundBoard(QObject* parent) : QObject(parent) {}

SoundBoard::~SoundBoard() {
    m_loading.cancel();
}

void SoundBoard::load(const QString& folder) {
    auto playable = std::make_shared<PlayableSounds>();
    m_loading = BackgroundWork::instance().run(
        this, [folder, playable](const CancelToken&) { *playable = playableSounds(folder); },
        [this, folder, playable] {
            m_loading = Task();
            setOutput(std::make_unique<EffectOutput>(folder, *playable));
        });
}

void SoundBoard::setOutput(std::unique_ptr<SoundOutput> output) {
    m_output = std::move(output);
}

void SoundBoard::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) m_requested.clear();
}

void SoundBoard::request(Sound sound) {
    if (!m_enabled || !m_output) return;
    if (std::find(m_requested.begin(), m_requested.end(), sound) != m_requested.end()) return;
    m_requested.push_back(sound);
    if (m_requested.size() == 1)
        QMetaObject::invokeMethod(this, &SoundBoard::playRequested, Qt::QueuedConnection);
}

void SoundBoard::playRequested() {
    const std::vector<Sound> requested = std::exchange(m_requested, {});
    // Muted or switched to another output since they were asked for: they are not wanted.
    if (!m_enabled || !m_output) return;
    for (Sound sound : requested) m_output->play(sound);
}

void SoundBoard::follow(const Document& document) {
    m_undoCount = document.undoCount();
    connect(&document, &Document::changed, this,
            [this, &document](const DocumentChange& change) { documentChanged(document, change); });
}

void SoundBoard::follow(const Player& player) {
    connect(&player, &Player::started, this, [this] { request(Sound::PlaybackStart); });
    connect(&player, &Player::reachedEnd, this, [this] { request(Sound::PlaybackEnd); });
}

void SoundBoard::canvasPressed(PenMode mode, int button) {
    m_shapePressed = button == ButtonLeft && isShapeMode(mode);
    if (button == ButtonRight) {
        request(Sound::StrokeStart); // the background stroke, whatever the pen
        return;
    }
    if (button != ButtonLeft) return;
    switch (mode) {
    case PenMode::Normal:
    case PenMode::Clock:
    case PenMode::Corner:
        request(Sound::StrokeStart);
        break;
    case PenMode::Stamp:
        request(Sound::Stamp);
        break;
    case PenMode::Paint:
        request(Sound::Fill);
        break;
    default:
        break; // a shape sounds when its release draws it
    }
}

void SoundBoard::documentChanged(const Document& document, const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    const int undoCount = std::exchange(m_undoCount, document.undoCount());
    switch (change.kind) {
    case Kind::Undo:
        // An undo with nothing left to undo moves nothing, and says nothing.
        if (document.undoCount() > undoCount) request(Sound::Undo);
        if (document.undoCount() < undoCount) request(Sound::Redo);
        break;
    case Kind::Stroke:
        // More than the stroke's Break: the shape was drawn.
        if (std::exchange(m_shapePressed, false) && document.lineCount() > change.from + 1)
            request(Sound::Shape);
        break;
    case Kind::Cleared:
        request(Sound::Clear);
        break;
    case Kind::Saved:
        request(Sound::Save);
        break;
    default:
        break;
    }
}

} // namespace crayonix
