#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "shell/scene/MainViewButtonColumn.h"

namespace GameBoosters {

// The panel of running boosters on the main view's content: its first column down the left side,
// the other one down the right side, both below the character's name and the calendar and clear
// of the character between them, each ending above the buttons of its side and scrolling when more
// run than fit; and the indicator it makes per booster.
//   "Prefabs/GameBoosterPanel"      the panel: "FirstColumnView/FirstColumn" and
//                                   "OtherColumnsView/OtherColumns"
//   "Prefabs/GameBoosterIndicator"  one booster: "Glow", "Icon", "Effect" and "Timer"
//   "Prefabs/JobIncomeBoosterBadge" "x2" in the corner of the job button while job income doubles
struct BoosterPanelTemplates {
    static constexpr std::string_view PanelPath = "Prefabs/GameBoosterPanel";
    static constexpr std::string_view IndicatorPath = "Prefabs/GameBoosterIndicator";
    static constexpr std::string_view BadgePath = "Prefabs/JobIncomeBoosterBadge";
    // Where the panel and the badge go on the main view.
    static constexpr std::string_view ContentPath = "Content";
    static constexpr std::string_view JobButtonPath = "Bottom/BottomNavigation/Job";

    static constexpr int FirstColumnCapacity = 3;
    static constexpr float IndicatorWidth = 108.0f;
    static constexpr float IndicatorHeight = 66.0f;
    static constexpr float Gap = 6.0f;
    static constexpr float Margin = 8.0f;
    // From the content's top: below the character's name and the calendar.
    static constexpr float Top = 172.0f;
    // From the content's bottom, where each column ends: above the business button on the left
    // (whose top stands 236 up) and the top button of the right-hand column.
    static constexpr float LeftBottom = 236.0f + Gap;
    static constexpr float RightBottom = GameView::MainViewButtonColumn::RightColumnTop + Gap;

    static constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
    static constexpr engine::Rgba BadgeInk{0xFF, 0xFF, 0xFF, 0xFF};

    static void Register(engine::Templates& templates);
};

}  // namespace GameBoosters
