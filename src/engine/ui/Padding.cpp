/*
 * Reads padding as a `Vec4`, so it is authored in the same forms.
 */
#include "engine/ui/Padding.h"

#include "engine/content/Codec.h"

namespace Engine {

void Codec<Padding>::Read(const ContentNode& node, Padding& padding) {
    const Vec4 sides = ReadValue<Vec4>(node);
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace Engine
