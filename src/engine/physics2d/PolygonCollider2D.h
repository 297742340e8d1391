#pragma once
// PolygonCollider2D: one or more closed outlines (paths) in the object's local space, convex or not; a
// concave or long outline becomes several Box2D polygons of the same collider.
#include "engine/physics2d/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    /// Starts with one path: the unit square centred on the origin.
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<glm::vec2> points) : paths_{std::move(points)} {}

    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// The points of a path; an empty list for an index out of range.
    const std::vector<glm::vec2>& GetPath(int index) const;
    /// Sets a path, adding empty paths before it when the index is past the end.
    void SetPath(int index, std::vector<glm::vec2> points);
    /// Replaces every path by one outline.
    void SetPoints(std::vector<glm::vec2> points);
    void SetPathCount(int count);

protected:
    void BuildShapes(const Affine2D& toBody, const ShapeSink& sink) const override;

private:
    std::vector<std::vector<glm::vec2>> paths_;
};

} // namespace engine
