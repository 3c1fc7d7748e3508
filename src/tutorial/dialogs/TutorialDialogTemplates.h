#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Templates.h"
#include "tutorial/dialogs/DialogName.h"
#include "tutorial/dialogs/TutorialDialogPathResolver.h"

namespace Tutorial {

// The speech bubbles of the tutorial's messages: a bubble with the message and a continue control
// (or a close control), and the speaker beside it.
struct TutorialDialogTemplates {
    static constexpr std::string_view DefaultPath = "Prefabs/TutorialDialogPanel";
    static constexpr std::string_view ContinueKey = "Tutorial/Continue";

    struct Speaker {
        std::string_view Name;
        std::string_view Path;
    };
    // Which speaker opens which template; every other name opens the default.
    static constexpr std::array<Speaker, 12> Speakers{{
        {DialogName::Quenby, "Prefabs/MetaTutorialDialogPanel"},
        {DialogName::Father, "Prefabs/MetaIntroTutorialDialogPanel"},
        {DialogName::TextBubbleDown, "Prefabs/GoalsTutorialDialogPanel"},
        {DialogName::CharacterLeftTextBubbleDown, "Prefabs/DailyBonusTutorialDialogPanel"},
        {DialogName::QuenbyCloseButton, "Prefabs/MetaTutorialDialogPanel2"},
        {DialogName::CloseButton, "Prefabs/TutorialDialogPanel2"},
        {DialogName::FatherCloseButton, "Prefabs/MetaIntroTutorialDialogPanel2"},
        {DialogName::CharacterLeft, "Prefabs/TutorialDialogPanel3"},
        {DialogName::FatherAndGirls, "Prefabs/FatherAndGirlsDialogPanel"},
        {DialogName::Empty, "Prefabs/TutorialDialogPanelEmpty"},
        {DialogName::Bank, "Prefabs/TutorialDialogPanelBank"},
        {"AccommodationOpened1", "Prefabs/AccommodationTutorialDialogPanel"},
    }};

    static void Register(engine::Templates& templates);
    static std::shared_ptr<TutorialDialogPathResolver> CreatePathResolver();
};

}  // namespace Tutorial
