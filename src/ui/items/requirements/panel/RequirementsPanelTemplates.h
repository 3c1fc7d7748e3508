#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace ItemsView {

// The requirements panels of items: the item's parts, its requirement lines, the take button
// (only an available item goes ahead from here), the way to what is missing and a close button.
struct RequirementsPanelTemplates {
    static constexpr std::string_view Panel = "Prefabs/DialogPanel";
    static constexpr std::string_view PremiumPanel = "Prefabs/PremiumDialogPanel";
    static constexpr std::string_view PanelWithCharacter = "Prefabs/DialogPanelWithCharacter";
    static constexpr std::string_view PremiumPanelWithCharacter = "Prefabs/PremiumDialogPanelWithCharacter";
    static constexpr std::string_view PanelRichestPerson = "Prefabs/DialogPanelRichestPerson";
    static constexpr std::string_view TakeKey = "GUI/TakeItem";
    static constexpr std::string_view TransferKey = "GUI/FindRequirement";

    static void Register(engine::Templates& templates);
};

}  // namespace ItemsView
