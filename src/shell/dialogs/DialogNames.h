#pragma once

#include <string_view>

#include "frame/objects/DialogTemplate.h"

namespace GameView {

// The names of the standard dialogs, which features open with settings of their own. Every other
// dialog's name sits beside its panel's template.
struct DialogNames {
    static constexpr std::string_view Confirm = "Confirm";
    static constexpr std::string_view ConfirmOpposite = "ConfirmOpposite";
    static constexpr std::string_view ConfirmItem = "ConfirmItem";
    static constexpr std::string_view Info = "Info";
};

}  // namespace GameView
