#pragma once

#include "engine/widgets/text/TextStyleSheet.h"

namespace DailyBonusView {

// The engine's styles and the "DailyBonus" style of the last cell's "and onward", smaller and
// softer than the day.
inline const engine::widgets::TextStyleSheet& DailyBonusTextStyles() {
    static const engine::widgets::TextStyleSheet sheet = [] {
        engine::widgets::TextStyleSheet styles = engine::widgets::TextStyleSheet::Default();
        styles.Set("DailyBonus", {"<size=80%><color=#6B7280>", "</color></size>"});
        return styles;
    }();
    return sheet;
}

}  // namespace DailyBonusView
