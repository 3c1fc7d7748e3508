/*
 * Compares an object's world rectangle with that of each active sibling, walking the children of
 * the shared parent and testing two opposite corners. An object without a parent yields a zero
 * count and no names.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace ProjectUtils::Testing {

// The active siblings of an object, and the names of those whose rectangles overlap its own.
struct SiblingOverlap {
    int Others = 0;
    std::vector<std::string> Covered;

    static SiblingOverlap Of(engine::GameObject& object) {
        SiblingOverlap result;
        const auto box = object.GetRectTransform().GetWorldCorners();
        engine::GameObject* parent = object.GetParent();
        for (int i = 0; parent != nullptr && i < parent->GetChildCount(); ++i) {
            engine::GameObject* sibling = parent->GetChild(i);
            if (sibling == &object || !sibling->IsActiveInHierarchy()) {
                continue;
            }
            ++result.Others;
            const auto other = sibling->GetRectTransform().GetWorldCorners();
            // Corner 0 serves as the minimum and corner 2 as the maximum. With <=, edges that
            // merely touch, such as 0..10 beside 10..20, count as apart.
            const bool apart = box[2].X <= other[0].X || other[2].X <= box[0].X || box[2].Y <= other[0].Y ||
                               other[2].Y <= box[0].Y;
            if (!apart) {
                result.Covered.push_back(sibling->GetName());
            }
        }
        return result;
    }
};

}  // namespace ProjectUtils::Testing
