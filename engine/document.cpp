/*
 * Keeps a drawing as a script of lines plus a count of trailing lines that are undone, and reports
 * changes through the changed signal. Undo and redo move that count without touching the lines,
 * which stay until dropUndone deletes them; a new stroke, a frame and a save do that first. A
 * stroke runs beginStroke, recordLine, endStroke and goes out as one announcement, with
 * m_strokeFrom holding its first line meanwhile. Members are updated before announce, so listeners
 * read the new state.
 */
#include "engine/document.h"

#include <algorithm>
#include <utility>

namespace crayonix {

namespace {
constexpr std::string_view BreakLine = "Break";
constexpr std::string_view SlideLine = "Slide";
} // namespace

bool isStrokeBoundary(std::string_view line) {
    return line == BreakLine;
}

// Hides at least one more line, then goes on until the first hidden line is a Break or nothing is
// left. With Break, Line, Line, Break, Fill, a count of 0 becomes 2, then 5.
int undoneStroke(const Script& script, int undoCount) {
    const int count = script.count();
    undoCount = std::clamp(undoCount, 0, count);
    while (undoCount < count) {
        ++undoCount;
        if (undoCount >= count || isStrokeBoundary(script.line(count - undoCount))) break;
    }
    return undoCount;
}

int redoneStroke(const Script& script, int undoCount) {
    const int count = script.count();
    undoCount = std::clamp(undoCount, 0, count);
    while (undoCount > 0) {
        --undoCount;
        // The same five lines go from 5 to 2, then 0. Testing for 0 first matters: line(count - 0)
        // would lie one past the end.
        if (undoCount <= 0 || isStrokeBoundary(script.line(count - undoCount))) break;
    }
    return undoCount;
}

Document::Document(QObject* parent) : QObject(parent) {}

void Document::announce(DocumentChange::Kind kind, int from, std::vector<std::string> ops) {
    DocumentChange change;
    change.kind = kind;
    change.from = from;
    change.ops = std::move(ops);
    emit changed(change);
}

void Document::beginStroke() {
    // In the stroke already while the undone lines go, so listeners can treat both as one.
    m_strokeFrom = std::max(m_script.count() - m_undoCount, 0);
    dropUndone();
    // Lands at index m_strokeFrom, as dropUndone has cut the script to that length: 5 lines with 2
    // undone give 3.
    m_script.append(std::string(BreakLine));
}

void Document::recordLine(std::string line) {
    m_script.append(std::move(line));
}

void Document::endStroke() {
    if (m_strokeFrom < 0) return;
    // Reset before announcing, so listeners see inStroke() false and a second endStroke does
    // nothing.
    const int from = std::exchange(m_strokeFrom, -1);
    announce(DocumentChange::Kind::Stroke, from);
}

void Document::markModified() {
    if (m_modified) return;
    m_modified = true;
    announce(DocumentChange::Kind::Modified, m_script.count());
}

void Document::addFrame() {
    endStroke(); // a frame never lands inside a stroke's announcement
    dropUndone();
    const int from = m_script.count();
    // This Break makes the marker an undo step of its own, hiding both lines together.
    m_script.append(std::string(BreakLine));
    m_script.append(std::string(SlideLine));
    announce(DocumentChange::Kind::Frame, from);
}

void Document::undo() {
    m_undoCount = undoneStroke(m_script, m_undoCount);
    m_background = QImage(); // rendered again from white
    announce(DocumentChange::Kind::Undo, m_script.count() - m_undoCount);
}

void Document::redo() {
    // Taken before the count moves: the first line hidden now is the first one that redo brings
    // back.
    const int before = m_script.count() - m_undoCount;
    m_undoCount = redoneStroke(m_script, m_undoCount);
    m_background = QImage();
    announce(DocumentChange::Kind::Undo, std::max(before, 0));
}

void Document::dropUndone() {
    if (m_undoCount <= 0) return;
    m_script.removeLast(m_undoCount);
    m_undoCount = 0;
    announce(DocumentChange::Kind::UndoDropped, m_script.count());
}

void Document::transform(const std::function<void(Script&)>& rewrite,
                         std::vector<std::string> ops) {
    rewrite(m_script);
    // The rewrite may leave fewer lines than are undone.
    m_undoCount = std::clamp(m_undoCount, 0, m_script.count());
    m_background = QImage();
    announce(DocumentChange::Kind::Transform, 0, std::move(ops));
}

void Document::applyTransform(Script rewritten, std::vector<std::string> ops) {
    m_script = std::move(rewritten);
    m_undoCount = std::clamp(m_undoCount, 0, m_script.count());
    m_background = QImage();
    announce(DocumentChange::Kind::Transform, 0, std::move(ops));
}

void Document::clear(QSize canvas, const std::string& firstLine) {
    // Abandons a stroke under way, so a later endStroke announces nothing about lines that are
    // gone.
    m_strokeFrom = -1;
    m_script.clear();
    if (!firstLine.empty()) m_script.append(firstLine);
    m_undoCount = 0;
    m_modified = false;
    m_canvasSize = canvas.expandedTo(QSize(1, 1));
    m_background = QImage();
    announce(DocumentChange::Kind::Cleared);
}

void Document::open(const QImage& picture, const QString& fileName) {
    m_strokeFrom = -1;
    m_script.clear();
    m_undoCount = 0;
    m_modified = false;
    m_background = picture.convertToFormat(QImage::Format_RGB32);
    m_canvasSize = m_background.size();
    m_fileName = fileName;
    announce(DocumentChange::Kind::Opened);
}

void Document::loadScript(Script script) {
    if (script.empty()) return;
    m_script = std::move(script);
    m_undoCount = 0;
    m_background = QImage(); // the script renders from white, as when it was saved
    announce(DocumentChange::Kind::ScriptLoaded);
}

void Document::restore(Script script, int undoCount, QSize canvas, const QImage& background,
                       const QString& fileName) {
    m_strokeFrom = -1;
    m_script = std::move(script);
    m_undoCount = std::clamp(undoCount, 0, m_script.count());
    m_modified = true;
    m_background =
        background.isNull() ? QImage() : background.convertToFormat(QImage::Format_RGB32);
    m_canvasSize = m_background.isNull() ? canvas.expandedTo(QSize(1, 1)) : m_background.size();
    m_fileName = fileName;
    announce(DocumentChange::Kind::Restored);
}

void Document::resize(QSize canvas) {
    canvas = canvas.expandedTo(QSize(1, 1));
    // An unchanged size still goes on when there is a background, because that has to be dropped.
    if (canvas == m_canvasSize && m_background.isNull()) return;
    m_canvasSize = canvas;
    m_background = QImage();
    announce(DocumentChange::Kind::Resized);
}

void Document::markSaved(const QString& fileName) {
    dropUndone();
    m_modified = false;
    m_fileName = fileName;
    announce(DocumentChange::Kind::Saved, m_script.count());
}

void Document::dropBackground() {
    if (m_background.isNull()) return;
    m_background = QImage();
    announce(DocumentChange::Kind::BackgroundDropped);
}

} // namespace crayonix
