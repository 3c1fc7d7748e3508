/*
 * Keeps the highlight areas over a target control and cuts them out of the blackout picture. The
 * highlighter holds the target with a lifetime token and places its areas once when the target is
 * set, then again in each late update. Placing sets an area's own rect, and the cut-out later
 * reads those rects from its child objects when it rebuilds the picture's mesh, so the rects are
 * all that links the two.
 */
#include "tutorial/overlay/TutorialHighlightBehaviour.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/GameObject.h"
#include "engine/widgets/Mesh.h"

namespace Tutorial {

void TutorialHighlightAreaBehaviour::Place(const engine::RectTransform& target) {
    engine::RectTransform& area = GetGameObject().GetRectTransform();
    // With both anchors on one point the size delta is the size itself, and with the pivot in the
    // middle the world position is the area's centre.
    area.SetAnchorMin({0.5f, 0.5f});
    area.SetAnchorMax({0.5f, 0.5f});
    area.SetPivot({0.5f, 0.5f});
    const std::array<engine::Vector2, 4> corners = target.GetWorldCorners();
    engine::Vector2 centre{};
    for (const engine::Vector2& corner : corners) {
        centre = centre + corner * 0.25f;
    }
    const engine::Vector2 centreOffset = Offsets.CentreOffset();
    if (Offsets.CustomOffsets && (centreOffset.X != 0.0f || centreOffset.Y != 0.0f)) {
        // The offset is in the area's own units, so it is turned into a world vector before it is
        // added to the world centre.
        centre = centre + area.TransformVector(centreOffset);
    }
    area.SetWorldPosition(centre);
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    // Measuring in the area's local space gives the size in the units SetSizeDelta takes, and a
    // turned target gets its bounding box. Only differences are used, so a shifted centre doesn't
    // change the size.
    for (const engine::Vector2& corner : corners) {
        const engine::Vector2 local = area.InverseTransformPoint(corner);
        minX = std::min(minX, local.X);
        minY = std::min(minY, local.Y);
        maxX = std::max(maxX, local.X);
        maxY = std::max(maxY, local.Y);
    }
    // Custom offsets replace ExtraSize rather than add to it. A target of 100 by 40 local units
    // with an ExtraSize of 20 gives 120 by 60.
    const float extraWidth = Offsets.CustomOffsets ? Offsets.ExtraWidth() : ExtraSize;
    const float extraHeight = Offsets.CustomOffsets ? Offsets.ExtraHeight() : ExtraSize;
    area.SetSizeDelta({maxX - minX + extraWidth, maxY - minY + extraHeight});
}

// A null target switches the areas off and drops the lifetime token; otherwise the areas are
// placed at once, without waiting for the next late update.
void TutorialHighlightBehaviour::Highlight(engine::RectTransform* target, const Offsets& offsets) {
    m_Target = target;
    m_TargetLifetime = target ? target->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
    for (TutorialHighlightAreaBehaviour* area : Areas) {
        area->GetGameObject().SetActive(target != nullptr);
        area->Offsets = offsets;
    }
    PlaceAreas();
}

engine::RectTransform* TutorialHighlightBehaviour::GetTarget() const {
    // The token is tested before the pointer is followed, since m_Target may dangle once its
    // object is gone.
    if (!m_Target || m_TargetLifetime.expired() || m_Target->GetGameObject().IsDestroyed()) {
        return nullptr;
    }
    return m_Target;
}

void TutorialHighlightBehaviour::LateUpdate(float) {
    PlaceAreas();
}

// Without a live target the areas keep their last rect.
void TutorialHighlightBehaviour::PlaceAreas() {
    if (const engine::RectTransform* target = GetTarget()) {
        for (TutorialHighlightAreaBehaviour* area : Areas) {
            area->Place(*target);
        }
    }
}

// Rebuilds the picture as plain quads around the holes. A hole from 2 to 4 across and 3 to 5 up in
// a 10 by 10 picture gives a 3 by 3 grid, of which 8 cells are drawn. Hole corners are compared
// with vertex positions directly, so both must be in the same space.
void TutorialBlackoutCutout::ModifyMesh(engine::widgets::Mesh& mesh) {
    const std::vector<engine::widgets::UIVertex>& vertices = mesh.GetVertices();
    if (vertices.empty()) {
        return;
    }
    // The colour is copied because the vertices belong to the mesh, which is cleared before the
    // quads are added.
    const engine::Rgba colour = vertices.front().Colour;
    // Starts as an empty rect on the first vertex, so the bounds don't take in the origin by
    // accident.
    engine::Rect rect{vertices.front().Position.X, vertices.front().Position.Y, 0.0f, 0.0f};
    for (const auto& vertex : vertices) {
        const float minX = std::min(rect.XMin(), vertex.Position.X);
        const float minY = std::min(rect.YMin(), vertex.Position.Y);
        const float maxX = std::max(rect.XMax(), vertex.Position.X);
        const float maxY = std::max(rect.YMax(), vertex.Position.Y);
        rect = {minX, minY, maxX - minX, maxY - minY};
    }
    std::vector<engine::Rect> holes;
    for (auto* area : GetGameObject().GetComponentsInChildren<TutorialHighlightAreaBehaviour>()) {
        const std::array<engine::Vector2, 4> c = area->GetGameObject().GetRectTransform().GetWorldCorners();
        const float minX = std::min({c[0].X, c[1].X, c[2].X, c[3].X});
        const float minY = std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
        const float maxX = std::max({c[0].X, c[1].X, c[2].X, c[3].X});
        const float maxY = std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y});
        holes.push_back({minX, minY, maxX - minX, maxY - minY});
    }
    // A grid through every hole's edges; the cells outside all holes are drawn.
    std::vector<float> xs{rect.XMin(), rect.XMax()};
    std::vector<float> ys{rect.YMin(), rect.YMax()};
    for (const engine::Rect& hole : holes) {
        for (float x : {hole.XMin(), hole.XMax()}) {
            // A hole that sticks out is trimmed to the picture. One wholly outside puts both its
            // edges on the border, where the removal of duplicates drops them.
            xs.push_back(std::clamp(x, rect.XMin(), rect.XMax()));
        }
        for (float y : {hole.YMin(), hole.YMax()}) {
            ys.push_back(std::clamp(y, rect.YMin(), rect.YMax()));
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    mesh.Clear();
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            // Every hole edge within the picture is a grid line, so a cell lies wholly inside or
            // outside a hole and its middle decides for all of it. Overlapping holes need no
            // special care.
            const engine::Vector2 middle{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            const bool cut = std::any_of(holes.begin(), holes.end(),
                                         [&](const engine::Rect& hole) { return hole.Contains(middle); });
            if (!cut) {
                mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, colour);
            }
        }
    }
}

}  // namespace Tutorial
