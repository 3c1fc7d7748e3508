/*
 * Walks a widget tree depth first, comparing world corners 0 and 2, the lowest and highest, and
 * reporting misfits through expectations that do not stop the walk. The outer object is passed
 * down unchanged, so deep descendants are held against it and not against their own parents.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "render/WidgetRenderer.h"

namespace engine::render::testing {

// Every shown part of the tree lies inside the outer object, and every shown text fits its box in
// the renderer's fonts.
inline void ExpectFits(const engine::GameObject& outer, engine::GameObject& object,
                       engine::render::WidgetRenderer& measurer) {
    const auto box = outer.GetRectTransform().GetWorldCorners();
    const auto inner = object.GetRectTransform().GetWorldCorners();
    // Tolerance in world units, so float rounding in edges that coincide does not fail the check.
    constexpr float Slack = 0.5f;
    EXPECT_TRUE(inner[0].X >= box[0].X - Slack && inner[0].Y >= box[0].Y - Slack &&
                inner[2].X <= box[2].X + Slack && inner[2].Y <= box[2].Y + Slack)
        << object.GetName() << " sticks out of " << outer.GetName();
    if (auto* text = object.GetComponent<engine::widgets::Text>(); text && !text->GetText().empty()) {
        const float width = inner[2].X - inner[0].X;
        const float height = inner[2].Y - inner[0].Y;
        const auto& layout = text->GetLayout(measurer, width);
        EXPECT_LE(layout.MaxLineWidth, width + Slack)
            << object.GetName() << ": \"" << text->GetText() << "\"";
        EXPECT_LE(layout.Size.Y, height + Slack) << object.GetName() << ": \"" << text->GetText() << "\"";
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        // An inactive child is skipped with its whole subtree; the object first passed in is
        // checked whatever its own state.
        if (object.GetChild(i)->IsActiveSelf()) {
            ExpectFits(outer, *object.GetChild(i), measurer);
        }
    }
}

}  // namespace engine::render::testing
