#pragma once

#include <string>
#include <vector>

#include "engine/animator/SpriteResolver.h"

namespace CharacterView {

// A list of sprite resolvers relabelled together.
struct Skin {
    std::vector<engine::SpriteResolver*> m_SpriteResolvers;

    // Each resolver keeps its category. An inactive resolver's object is woken for the change
    // and put back to sleep.
    void SetLabel(const std::string& label) const;
};

}  // namespace CharacterView
