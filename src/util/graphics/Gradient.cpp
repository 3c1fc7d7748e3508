/*
 * Colours each vertex by its place between the lowest and highest vertex along the chosen axis. A
 * mesh is unrolled into a triangle stream, recoloured there and written back.
 */
#include "util/graphics/Gradient.h"

#include <algorithm>

#include "engine/widgets/UIVertex.h"

namespace GraphicUtils {

namespace {

std::uint8_t Blend(std::uint8_t start, std::uint8_t end, float t) {
    float value = static_cast<float>(end) + (static_cast<float>(start) - static_cast<float>(end)) * t;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

void Gradient::SetColors(engine::Rgba startColor, engine::Rgba endColor) {
    m_startColor = startColor;
    m_endColor = endColor;
}

void Gradient::ModifyMesh(engine::widgets::Mesh& vh) {
    if (!IsActiveAndEnabled() || vh.IsEmpty()) {
        return;
    }
    std::vector<engine::widgets::UIVertex> stream = vh.GetTriangleStream();
    ModifyVertices(stream);
    vh.SetTriangleStream(stream);
}

void Gradient::ModifyVertices(std::vector<engine::widgets::UIVertex>& list) const {
    if (list.empty()) {
        return;
    }
    auto valueOf = [this](const engine::widgets::UIVertex& v) {
        return m_type == Type::Vertical ? v.Position.Y : v.Position.X;
    };
    auto [lowest, highest] = std::minmax_element(
        list.begin(), list.end(), [&](const auto& a, const auto& b) { return valueOf(a) < valueOf(b); });
    float min = valueOf(*lowest);
    float range = valueOf(*highest) - min;
    for (engine::widgets::UIVertex& v : list) {
        // When all vertices share one coordinate the range is 0; t stays 0 instead of dividing by
        // it, and they take the end colour.
        float t = range > 0.0f ? std::clamp((valueOf(v) - min) / range, 0.0f, 1.0f) : 0.0f;
        v.Colour = {Blend(m_startColor.R, m_endColor.R, t), Blend(m_startColor.G, m_endColor.G, t),
                    Blend(m_startColor.B, m_endColor.B, t), Blend(m_startColor.A, m_endColor.A, t)};
    }
}

}  // namespace GraphicUtils
