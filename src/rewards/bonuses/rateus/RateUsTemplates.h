#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace DialogPanel::RateUs {

// "Prefabs/RateUsController", the dialog "RateUs": "RateUs1" (the question, "Yes" and "Later"),
// "RateUs2" ("Stars" with "Star1" to "Star5", "Rate" in gray until a star is tapped, "Exit"),
// "RateUs3" (thanks and "Exit") and "RateUs4" (thanks, "Comment" and "Exit").
struct RateUsTemplates {
    static constexpr std::string_view Path = "Prefabs/RateUsController";
    static constexpr int StarsCount = 5;
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{"RateUs", Path}};

    static void Register(engine::Templates& templates);
};

}  // namespace DialogPanel::RateUs
