#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace SurveySystem {

// The survey's screens:
//   "Prefabs/SurveyStartDialogPanel"  the dialog "SurveyStart": "Title", "Message", "Confirm"
//       and "Decline"
//   "Prefabs/SurveyQuestionDialogPanel"  the dialog "SurveyQuestion": "Title", "Details", the
//       "Variants" list and the "Send" button
//   "Prefabs/SurveyVariantItem", "Prefabs/SurveySkipVariantItem"  an answer: a toggle with its label
struct SurveyTemplates {
    static constexpr std::string_view StartPath = "Prefabs/SurveyStartDialogPanel";
    static constexpr std::string_view QuestionPath = "Prefabs/SurveyQuestionDialogPanel";
    static constexpr std::string_view VariantItemPath = "Prefabs/SurveyVariantItem";
    static constexpr std::string_view SkipVariantItemPath = "Prefabs/SurveySkipVariantItem";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{"SurveyStart", StartPath},
                                                               {"SurveyQuestion", QuestionPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace SurveySystem
