#pragma once

#include <QImage>
#include <QObject>

#include <vector>

#include "engine/script.h"

namespace crayonix {

/// The count of trailing lines to leave out so that a render previews the frame of thumbnail
/// index among thumbnailCount thumbnails: each thumbnail after it steps back over one Slide
/// line (searching from the second-to-last line backwards) and the Break before it. Undone
/// lines count like the others.
int framePreviewCount(const Script& script, int index, int thumbnailCount);
/// The same, looking only at the candidate lines `slides` (ascending; among them every line
/// before the last that is "Slide"), as the replay finds them: no pass over a long script.
int framePreviewCount(const Script& script, const std::vector<int>& slides, int index,
                      int thumbnailCount);

/// The frames of the drawing as the strip under the canvas shows them: one small picture per
/// frame, left to right. A full render with rebuild makes one per Slide line it passes (but
/// the last line); each stroke's end repaints the last one with the live canvas, and "Add
/// Frame" adds one. The one list of them: the strip only shows it.
class FrameList : public QObject {
    Q_OBJECT
public:
    /// The size of a thumbnail's picture: 75 * 16 / 9 - 3 wide.
    static constexpr int Width = 130;
    static constexpr int Height = 75;

    /// The thumbnail of a canvas: silver, with the canvas stretched into (2, 4) - (width - 2,
    /// height - 4). Reads nothing else, so any thread may make it.
    static QImage pictureOf(const QImage& canvas);

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const QImage& picture(int index) const { return m_entries.at(size_t(index)).picture; }
    /// The Slide line whose render thumbnail index shows, or -1 when it shows something else
    /// (the live drawing, or a frame that was painted over since).
    int slideLine(int index) const { return m_entries.at(size_t(index)).slideLine; }

    /// Adds a thumbnail picture (made by pictureOf) at the right end.
    void append(const QImage& picture, int slideLine = -1);
    /// Repaints the last thumbnail with the canvas; adds the first one when there is none.
    void refreshLast(const QImage& canvas);
    /// Keeps the first count thumbnails.
    void truncate(int count);
    /// Exactly these pictures, showing the renders of these Slide lines.
    void replace(std::vector<QImage> pictures, const std::vector<int>& slideLines);
    /// The thumbnails that showed a Slide line at or after line no longer show its render
    /// (its lines changed).
    void forgetFrom(int line);

signals:
    /// Every thumbnail may be new.
    void reset();
    void appended(int index);
    /// Thumbnail index shows a new picture.
    void pictureChanged(int index);
    /// The thumbnails from count on are gone.
    void truncated(int count);

private:
    struct Entry {
        QImage picture;
        int slideLine = -1;
    };
    std::vector<Entry> m_entries;
};

} // namespace crayonix
