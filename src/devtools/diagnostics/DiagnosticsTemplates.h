#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace Diagnostics {

// The player's bug-report button on the main view.
//   "Button" (hidden until the scene has run long enough) with its "Icon" and "Caption"
struct DiagnosticsTemplates {
    static constexpr std::string_view ButtonPath = "Prefabs/BugReportButton";
    static constexpr float ButtonWidth = 56.0f;
    static constexpr float ButtonHeight = 92.0f;
    // Above the businesses' button of the lower left column.
    static constexpr float ColumnBottom =
        GameView::MainViewButtonColumn::AboveMiniGames + 2.0f * (56.0f + GameView::MainViewButtonColumn::Gap);

    static void Register(engine::Templates& templates);
};

}  // namespace Diagnostics
