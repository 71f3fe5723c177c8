#pragma once

#include "engine/drawing.h"

namespace crayonix {

/// What frames need from the frame strip (scbSlide and its handle).
class FrameStripView {
public:
    virtual ~FrameStripView() = default;
    /// Thumbnails in the strip now.
    virtual int thumbnailCount() const = 0;
    /// A new thumbnail of the canvas at the right end (actSlideExecute without a user action).
    virtual void addThumbnail() = 0;
    virtual bool stripVisible() const = 0;
    /// pnbSlideClick: shows or hides the strip and keeps the handle above it.
    virtual void toggleStrip() = 0;
};

/// Frame markers and the previews of the thumbnails.
class Frames {
public:
    Frames(Drawing& drawing, FrameStripView& strip);

    /// "Add Frame" as a user action: ends redo, writes Break and Slide, adds a thumbnail and
    /// opens the strip when it is hidden.
    void actSlideExecute();
    /// A click on the strip outside any thumbnail adds a frame (also during playback).
    void scbSlideClick();
    /// Any button pressed on the thumbnail with this tag: previews the drawing at the end of
    /// that thumbnail's frame.
    void imgSlideMouseDown(int tag);
    /// The button released: the current drawing again. Called for every release that ends a
    /// press on a thumbnail, inside it or not, so a preview never stays on the canvas.
    void imgSlideMouseUp();
    /// The pointer came over thumbnail tag: its preview is readied, so the press shows it
    /// at once.
    void imgSlideMouseEnter(int tag);

private:
    // framePreviewCount for thumbnail tag, from the Slide lines the replay found.
    int previewCount(int tag);

    Drawing& m_drawing;
    FrameStripView& m_strip;
};

} // namespace crayonix
