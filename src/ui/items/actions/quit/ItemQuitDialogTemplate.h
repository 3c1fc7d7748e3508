/*
 * Links the quit dialog's name to the path its panel is built from.
 */
#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/actions/quit/QuitTexts.h"

namespace ItemsView {

// The "ItemQuit" panel: "Message", "Confirm/Label" and "Close".
struct ItemQuitDialogTemplate {
    static constexpr std::string_view Path = "Prefabs/ItemQuitDialogPanel";
    // Takes the same Path constant as Register, so the dialog's name and the registered builder
    // stay matched.
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{QuitTexts::DialogName, Path}};
    static void Register(engine::Templates& templates);
};

}  // namespace ItemsView
