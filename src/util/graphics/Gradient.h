#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/IMeshModifier.h"
#include "engine/widgets/Mesh.h"
#include "engine/widgets/UIVertex.h"

namespace GraphicUtils {

// Recolours the triangles of the graphics on its object with a two-colour blend: the end colour at
// the bottom (or left), the start colour at the top (or right). The graphic's own colours go.
class Gradient : public engine::Behaviour, public engine::widgets::IMeshModifier {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    engine::Rgba GetStartColor() const { return m_startColor; }
    engine::Rgba GetEndColor() const { return m_endColor; }
    // Meshes are rebuilt every frame, so new colours show on the next one.
    void SetStartColor(engine::Rgba startColor) { m_startColor = startColor; }
    void SetEndColor(engine::Rgba endColor) { m_endColor = endColor; }
    void SetColors(engine::Rgba startColor, engine::Rgba endColor);

    // Leaves the mesh alone while the effect is inactive; otherwise it becomes a plain triangle
    // list of recoloured vertices.
    void ModifyMesh(engine::widgets::Mesh& vh) override;
    void ModifyVertices(std::vector<engine::widgets::UIVertex>& list) const;

private:
    Type m_type = Type::Vertical;
    engine::Rgba m_startColor{255, 255, 255, 255};
    engine::Rgba m_endColor{0, 0, 0, 255};
};

}  // namespace GraphicUtils
