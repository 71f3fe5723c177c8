#pragma once

#include <QPainter>
#include <span>
#include <vector>

namespace crayonix {

/// Centre rows of the width gauge's dots for a box of w x h (19, 58, 101, 149, 201 for 38 x 210).
std::vector<int> penWidthDotRows(int w, int h);
/// Paints the pen-width gauge (paintPenWidthGauge): growing dots in the foreground colour, or in
/// randomColors when colorF is multi-colour, and the red marker at the current width.
void paintPenWidth(QPainter& painter, int w, int h, double penWidth, int colorF,
                   std::span<const int> randomColors);
/// Paints the noise gauge (paintNoiseGauge): bars widening downwards and the red marker.
void paintPenNoise(QPainter& painter, int w, int h, int noise, int colorF,
                   std::span<const int> randomColors);
/// The red arrow at the left edge pointing right at row m.
void paintGaugeMarker(QPainter& painter, int w, int m);

/// Width set by a press at row y of a gauge h high: y / 10 - 1 within 1 .. h / 10 - 2.
double penWidthFromY(int y, int h);
/// Noise set by a press at row y: y - 10 within 0..80.
int noiseFromY(int y);
/// Row the width marker points at.
int penWidthMarkerRow(double penWidth);

} // namespace crayonix
