/*
 * Redraws a cached rounded box, building a new mesh and a new name together when an input differs
 * from the last draw.
 */
#include "engine/ui/BoxMesh.h"

#include <algorithm>

#include "engine/render/Tessellator.h"
#include "engine/render/VectorShape.h"

namespace engine {

void BoxMesh::draw(DrawList& list, const Rect& box, float radius, Color color, float outputScale) {
    if (name_ == 0 || !(box_ == box) || radius_ != radius || !(color_ == color) || scale_ != outputScale) {
        box_ = box, radius_ = radius, color_ = color, scale_ = outputScale;
        mesh_.clear();
        // Corners stop at half the shorter side: a 40 by 10 box given radius 8 gets 5.
        const float corner = std::min(radius, std::min(box.w, box.h) / 2);
        tessellate(VectorShape::roundedRect(box, corner, Fill::solid(color)), {outputScale}, mesh_);
        name_ = newMeshName();
    }
    list.addCachedMesh(mesh_, name_, Affine2::identity());
}

}  // namespace engine
