#include "transforms/transform_ops.h"

namespace crayonix {

// TODO(transforms): the renderer's transforms arrive with the transforms.
bool ApplyTransformOp(Drawing&, int, std::string_view op, std::string& error) {
    error = "transforms are not available yet: " + std::string(op);
    return false;
}

} // namespace crayonix
