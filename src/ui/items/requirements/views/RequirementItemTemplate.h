#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace RequirementsView {

// "Prefabs/RequirementItem": one requirement line: the category icon ("Icon"), the text
// ("Label") and the live check mark ("Check").
struct RequirementItemTemplate {
    static constexpr std::string_view Path = "Prefabs/RequirementItem";
    static constexpr std::string_view CheckSprite = "requirement_met";
    static constexpr std::string_view UncheckSprite = "requirement_unmet";

    static void Register(engine::Templates& templates);
};

}  // namespace RequirementsView
