#pragma once

#include <QImage>

namespace crayonix {

/// Where the stamp pictures come from: 20 images of 32 x 32 with alpha.
class StampSource {
public:
    virtual ~StampSource() = default;
    virtual int count() const { return 20; }
    /// Picture number index (0..count()-1), ARGB32 premultiplied, 32 x 32.
    virtual QImage stamp(int index) const = 0;
};

} // namespace crayonix
