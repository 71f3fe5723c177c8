#include "transforms/transforms.h"

namespace crayonix {

// TODO(transforms): placeholders until the transforms land.
void Move_(Script&, int, long double, long double) {}
void Move(Drawing& drawing, int N, long double, long double) {
    drawing.Draw(N, true);
}
bool Center_(const Drawing&, int& x, int& y) {
    x = y = 0;
    return false;
}
void Zoom_(Script&, int, long double, long double) {}
void Zoom(Drawing& drawing, int N, long double, long double, long double, long double) {
    drawing.Draw(N, true);
}
void Mirror_(Script&, int, int, bool) {}
void Mirror(Drawing& drawing, int N, int, bool) {
    drawing.Draw(N, true);
}
void TurnPoint(long double&, long double&, long double, long double, long double) {}
void Rotate_(Script&, int, int, long double, long double) {}
void Rotate(Drawing& drawing, int N, int) {
    drawing.Draw(N, true);
}
int ComplementColor(int color) {
    return ~color & 0xFFFFFF;
}
void Invert_(Script&, int) {}
void Invert(Drawing& drawing, int N) {
    drawing.Draw(N, true);
}

} // namespace crayonix
