#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace crayonix {

/// What replay needs from the widgets around the canvas. The main window implements it;
/// engine tests use a fake that records the calls. Every method defaults to doing nothing.
class ReplayHost {
public:
    virtual ~ReplayHost() = default;

    /// Lock the picture canvas, then the overlay canvas (a batch of drawing begins).
    virtual void lockCanvases() {}
    /// Unlock the overlay canvas, then the picture canvas.
    virtual void unlockCanvases() {}
    /// Hide the picture view and the overlay so no intermediate state reaches the screen.
    virtual void hideViews() {}
    /// Show them again; the full render reaches the screen as one change.
    virtual void showViews() {}
    /// Repaint at once the part of the canvas view that changed since it last painted, so
    /// the picture so far is on the screen while a pause waits.
    virtual void repaintCanvas() {}
    /// Remove and free every thumbnail of the frame strip.
    virtual void removeAllThumbnails() {}
    /// Add a thumbnail of the canvas as it is now (no script line).
    virtual void addThumbnail() {}
    /// A number for thumbnail index that no other painting of a thumbnail had, or -1 when
    /// there is no such thumbnail. A rebuild keeps the thumbnails it made that still carry
    /// theirs; -1 for all makes every rebuild start afresh.
    virtual int64_t thumbnailId(int /*index*/) const { return -1; }
    /// Remove and free the thumbnails from number first on.
    virtual void removeThumbnailsFrom(int /*first*/) {}
    /// Whether a render of this many lines should run off the interface thread (the
    /// window stays answering meanwhile); the default renders every one at once.
    virtual bool renderInBackground(int /*lines*/) const { return false; }
    /// A background render began: input that would change the drawing must wait.
    virtual void backgroundRenderStarted() {}
    /// The background render is over: shown, dropped or rendered again at once.
    virtual void backgroundRenderFinished() {}
    /// The frame strip's picture of a canvas. Called on the worker thread: it must read
    /// nothing but its argument.
    virtual QImage thumbnailPicture(const QImage& canvas) const { return canvas.copy(); }
    /// Add a thumbnail showing a picture thumbnailPicture made.
    virtual void addThumbnailPicture(const QImage& /*picture*/) {}
    /// Make the strip exactly these thumbnails (pictures thumbnailPicture made), each painted
    /// anew; a host may repaint the ones it has rather than make them again.
    virtual void replaceAllThumbnails(const std::vector<QImage>& pictures) {
        removeAllThumbnails();
        for (const QImage& picture : pictures) addThumbnailPicture(picture);
    }
    /// Move the play-position bar.
    virtual void setPlayPosition(int /*index*/) {}
    /// Wait D x 0.864 seconds while processing events.
    virtual void Delay(double /*d*/) {}
};

} // namespace crayonix
