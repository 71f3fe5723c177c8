#include "engine/drawing.h"

namespace crayonix {

Drawing::Drawing(EditorState& state, const StampSource& stamps, ReplayHost& host,
                 RandomSource& random)
    : m_state(state), m_stamps(stamps), m_host(&host), m_random(&random) {
    resetCanvas(1, 1);
}

void Drawing::resetCanvas(int width, int height) {
    m_image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_image.fill(toRgb(White));
}

void Drawing::setImage(const QImage& picture) {
    m_image = picture.convertToFormat(QImage::Format_RGB32);
}

// TODO(engine): the bodies below are placeholders until the engine lands.
bool Drawing::InImage_(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height();
}
void Drawing::Line_(int, int, int, int, bool) {}
void Drawing::Fill_(int, int, bool) {}
void Drawing::Ellipse_(int, int, int, int, int, bool) {}
void Drawing::Stamp_(int, int, int, int, bool) {}
void Drawing::Line(double, double, double, double, bool) {}
void Drawing::Ellipse(double, double, double, double) {}
void Drawing::Stamp(double, double, int, bool) {}
void Drawing::Fill(double, double) {}
void Drawing::ReflectPoint(long double&, long double&, long double, long double, long double,
                           long double) {}
void Drawing::Draw(int, bool) {}
int Drawing::Draw_(int, bool, bool) {
    return 0;
}

} // namespace crayonix
