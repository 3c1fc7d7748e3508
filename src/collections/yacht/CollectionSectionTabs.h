#pragma once

#include "engine/GameObject.h"
#include "util/ui/kit/Placement.h"

namespace GameCollection {

// The collections' tabs every collection screen carries: cars, houses, yacht, as "Sections" with
// "Cars", "House" and "Yacht". The houses' tab stays hidden until their screen exists.
struct CollectionSectionTabs {
    static engine::GameObject* Add(engine::GameObject& parent, ScreenKit::Rect at);
};

}  // namespace GameCollection
