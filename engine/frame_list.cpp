#include "engine/frame_list.h"

#include <QPainter>

namespace crayonix {

namespace {
const QColor Silver(0xC0, 0xC0, 0xC0);
} // namespace

namespace {
constexpr std::string_view SlideLine = "Slide";

// Each pass after the pressed thumbnail steps back over one marker: previous(limit) gives
// the last "Slide" line in [1, limit], or 0 when there is none.
template <class Previous>
int previewCount(int count, int index, int thumbnailCount, Previous previous) {
    int h = 1;
    for (int pass = index + 1; pass < thumbnailCount; ++pass) {
        if (h >= count) {
            // Nothing is left to search: every further pass only steps over one line.
            h += thumbnailCount - pass;
            break;
        }
        const int marker = previous(count - h - 1);
        h = (marker > 0 ? count - marker : count) + 1; // and over the Break before it
    }
    return h;
}
} // namespace

int framePreviewCount(const Script& script, int index, int thumbnailCount) {
    return previewCount(script.count(), index, thumbnailCount, [&](int limit) {
        for (int i = limit; i >= 1; --i)
            if (script.line(i) == SlideLine) return i;
        return 0;
    });
}

int framePreviewCount(const Script& script, const std::vector<int>& slides, int index,
                      int thumbnailCount) {
    // The limits only fall, so one walk down the candidates serves every pass.
    auto it = slides.end();
    return previewCount(script.count(), index, thumbnailCount, [&](int limit) {
        while (it != slides.begin()) {
            const int line = *--it; // a marker at line 0 gives 0: the search never looks there
            if (line <= limit && script.line(line) == SlideLine) return line;
        }
        return 0;
    });
}

QImage FrameList::pictureOf(const QImage& canvas) {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Silver);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(2, 4), QPoint(Width - 2 - 1, Height - 4 - 1)), canvas);
    painter.end();
    return picture;
}

void FrameList::append(const QImage& picture, int slideLine) {
    m_entries.push_back({picture, slideLine});
    emit appended(count() - 1);
}

void FrameList::refreshLast(const QImage& canvas) {
    if (m_entries.empty()) {
        append(pictureOf(canvas));
        return;
    }
    m_entries.back() = {pictureOf(canvas), -1};
    emit pictureChanged(count() - 1);
}

void FrameList::truncate(int count) {
    if (count < 0 || count >= this->count()) return;
    m_entries.resize(size_t(count));
    emit truncated(count);
}

void FrameList::replace(std::vector<QImage> pictures, const std::vector<int>& slideLines) {
    m_entries.clear();
    m_entries.reserve(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i)
        m_entries.push_back({std::move(pictures[i]), i < slideLines.size() ? slideLines[i] : -1});
    emit reset();
}

void FrameList::forgetFrom(int line) {
    for (Entry& e : m_entries)
        if (e.slideLine >= line) e.slideLine = -1;
}

} // namespace crayonix
