#pragma once

#include <QEnterEvent>
#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <vector>

namespace crayonix {

/// One frame thumbnail: a silver picture with the canvas stretched into it. Its tag is the
/// number of thumbnails the strip held when it was made.
class Thumbnail : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 130; // 75 * 16 / 9 - 3
    static constexpr int Height = 75;

    Thumbnail(int tag, QWidget* parent);
    int tag() const { return m_tag; }
    const QImage& picture() const { return m_picture; }
    /// A number no earlier painting of any thumbnail had.
    int64_t paintId() const { return m_paintId; }
    /// Silver, with the canvas stretched into (2, 4) - (width - 2, height - 4).
    void paintCanvas(const QImage& canvas) { showPicture(pictureOf(canvas)); }
    /// What paintCanvas shows of a canvas; reads nothing else, so any thread may make it.
    static QImage pictureOf(const QImage& canvas);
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
    int64_t m_paintId = 0;
};

/// scbSlide: the frame strip, a row of thumbnails 1 px apart that scrolls horizontally.
class FrameStrip : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int StripHeight = 81;
    static constexpr int Gap = 1;

    explicit FrameStrip(QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_thumbnails.size()); }
    Thumbnail* thumbnail(int index) const { return m_thumbnails.at(index); }

    /// A new thumbnail of the canvas at the right end (actSlideExecute without a sender).
    void addThumbnail(const QImage& canvas) { addThumbnailPicture(Thumbnail::pictureOf(canvas)); }
    /// The same with the thumbnail's picture made already (Thumbnail::pictureOf).
    void addThumbnailPicture(const QImage& picture);
    /// Repaints the last thumbnail with the canvas; makes the first one when empty.
    void refreshLastThumbnail(const QImage& canvas);
    /// Takes every thumbnail out and frees it.
    void removeAllThumbnails();
    /// Exactly these thumbnails (Thumbnail::pictureOf pictures): the ones there are show
    /// the first pictures (no widget made again), the rest are added or taken out.
    void replaceAllThumbnails(const std::vector<QImage>& pictures);
    /// Takes the thumbnails from number first on out and frees them.
    void removeThumbnailsFrom(int first);

signals:
    /// imgSlideMouseDown / imgSlideMouseUp: a press or release on thumbnail number tag.
    void thumbnailMouseDown(int tag, int button, int shift, int x, int y);
    void thumbnailMouseUp(int tag, int button, int shift, int x, int y);
    /// The pointer came over thumbnail number tag.
    void thumbnailEntered(int tag);
    /// A press on the strip outside the thumbnails.
    void areaMouseDown(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void resizeContent();

    QWidget* m_content;
    std::vector<Thumbnail*> m_thumbnails;
};

/// pnbSlide: the 10 px handle above the strip; a click shows or hides the strip.
class SlideHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int HandleHeight = 10;

    SlideHandle(FrameStrip& strip, QWidget* parent = nullptr);
    /// pnbSlideClick: shows the strip when hidden, hides it when shown.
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
