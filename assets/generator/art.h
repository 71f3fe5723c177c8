#pragma once

// Drawing code of every picture of Crayonix. Each picture is drawn as vectors in
// its own logical size; the generator renders it at 1x and 2x.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <vector>

namespace art {

// The colours all pictures share.
namespace ink {
inline const QColor Outline{0x33, 0x3a, 0x44};
inline const QColor Red{0xf4, 0x43, 0x36};
inline const QColor Orange{0xff, 0x98, 0x00};
inline const QColor Yellow{0xff, 0xd0, 0x2a};
inline const QColor Green{0x43, 0xb0, 0x47};
inline const QColor Lime{0x9c, 0xd3, 0x3a};
inline const QColor Teal{0x1d, 0xbf, 0xc9};
inline const QColor Blue{0x22, 0x8b, 0xf0};
inline const QColor Purple{0x9c, 0x4d, 0xcc};
inline const QColor Pink{0xf0, 0x62, 0x92};
inline const QColor Brown{0x9a, 0x6b, 0x4f};
inline const QColor Paper{0xff, 0xff, 0xff};
inline const QColor Sky{0xb3, 0xe5, 0xfc};
} // namespace ink

/// The rainbow used for repeated copies (mirror icons, emblem).
const std::vector<QColor>& rainbow();

// Helpers shared by the drawings.
QColor darker(const QColor& c, int percent = 140);
QColor lighter(const QColor& c, int percent = 140);
/// Fills a path and outlines it with the common outline pen.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 1.5,
              const QColor& outline = ink::Outline);
/// A thick stroke as a closed outline (round caps and joins), for outlined strokes.
QPainterPath strokeOf(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
/// A straight fat arrow from `from` to `to` as one closed outline.
QPainterPath arrowPath(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength);
/// A curved arrow along `path`, the head at its end.
QPainterPath curvedArrow(const QPainterPath& path, qreal shaft, qreal head, qreal headLength);
/// Mirror expansion as the program draws it: axes through `centre` at 360/(2c)
/// degree steps starting straight up, every other copy for rotate-only.
/// Returns the copies in drawing order with their pair index (rotation number).
struct Copy {
    QPainterPath path;
    int rotation;
    bool mirrored;
};
std::vector<Copy> mirrorCopies(const QPainterPath& motif, QPointF centre, int count,
                               bool rotateOnly);

// Main icons (32 x 32 logical), stamps (32 x 32), small pictures, about, app icon.
inline constexpr int MainCount = 52;
inline constexpr int StampCount = 20;
void drawMainIcon(QPainter& p, int index);
void drawStamp(QPainter& p, int index);

struct SmallPicture {
    QString name;
    QSize size;
    void (*draw)(QPainter&);
};
const std::vector<SmallPicture>& smallPictures();
/// The emblem (kaleidoscope flower in a rainbow ring) in the box (0, 0)-(size, size).
void drawEmblem(QPainter& p, qreal size, bool detailed);

} // namespace art
