#pragma once

#include <QEnterEvent>
#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <vector>

#include "engine/frame_list.h"

namespace crayonix {

/// One frame thumbnail, showing its picture of the frame list. Its tag is its place in the
/// strip.
class Thumbnail : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = FrameList::Width;
    static constexpr int Height = FrameList::Height;

    Thumbnail(int tag, QWidget* parent);
    int tag() const { return m_tag; }
    const QImage& picture() const { return m_picture; }
    void showPicture(const QImage& picture);

signals:
    void mouseDown(int tag, int button, int shift, int x, int y);
    void mouseUp(int tag, int button, int shift, int x, int y);
    /// The pointer came over it: a press may follow.
    void entered(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_tag;
    QImage m_picture;
};

/// The frame strip: the frame list's thumbnails in a row 1 px apart that scrolls
/// horizontally.
class FrameStrip : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int StripHeight = 81;
    static constexpr int Gap = 1;

    explicit FrameStrip(const FrameList& frames, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_thumbnails.size()); }
    Thumbnail* thumbnail(int index) const { return m_thumbnails.at(index); }

signals:
    /// thumbnailPressed / thumbnailReleased: a press or release on thumbnail number tag.
    void thumbnailPressed(int tag, int button, int shift, int x, int y);
    void thumbnailReleased(int tag, int button, int shift, int x, int y);
    /// The pointer came over thumbnail number tag.
    void thumbnailEntered(int tag);
    /// A press on the strip outside the thumbnails.
    void areaPressed(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Shows the list as it is: the widgets there are show the first pictures (none is made
    // again for a long strip), the rest are added or taken out.
    void showAll();
    void addThumbnail(const QImage& picture);
    void removeFrom(int first);
    void resizeContent();

    const FrameList& m_frames;
    QWidget* m_content;
    std::vector<Thumbnail*> m_thumbnails;
};

/// frameStripHandle: the 10 px handle above the strip; a click shows or hides the strip.
class SlideHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int HandleHeight = 10;

    SlideHandle(FrameStrip& strip, QWidget* parent = nullptr);
    /// frameStripHandleClicked: shows the strip when hidden, hides it when shown.
    void toggleStrip();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    FrameStrip& m_strip;
    bool m_pressed = false;
};

} // namespace crayonix
