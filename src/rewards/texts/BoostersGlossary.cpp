/*
 * Resolves a booster's printed name in three steps: the text style picks a name style, that and
 * the booster pick a localization key, and the key is translated.
 */
#include "rewards/texts/BoostersGlossary.h"

#include "rewards/texts/Style.h"

namespace RewardSystem {

void BoostersGlossary::SetName(std::string_view booster, std::string key, BoosterNameStyle style) {
    m_Names.insert_or_assign(GlossaryKey(booster, style), std::move(key));
}

BoosterNameStyle BoostersGlossary::GetNameStyle(std::string_view style) const {
    // Tested first, so this style gives the description even if it was also added as a short one.
    if (style == Style::LongDescription) {
        return BoosterNameStyle::Description;
    }
    return m_ShortStyles.contains(style) ? BoosterNameStyle::Short : BoosterNameStyle::Normal;
}

// Name styles share one map by suffix: Short turns "X" into "XShort", while Normal leaves the name
// bare.
std::string BoostersGlossary::GlossaryKey(std::string_view booster, BoosterNameStyle style) {
    switch (style) {
        case BoosterNameStyle::Short:
            return std::string(booster) + "Short";
        case BoosterNameStyle::Description:
            return std::string(booster) + "Description";
        case BoosterNameStyle::Normal:
            break;
    }
    return std::string(booster);
}

std::string BoostersGlossary::GetKey(std::string_view booster, BoosterNameStyle style) const {
    if (const auto it = m_Names.find(GlossaryKey(booster, style)); it != m_Names.end()) {
        return it->second;
    }
    // Skipped for Normal, whose lookup has just failed with this same key.
    if (style != BoosterNameStyle::Normal) {
        if (const auto it = m_Names.find(GlossaryKey(booster, BoosterNameStyle::Normal));
            it != m_Names.end()) {
            return it->second;
        }
    }
    return std::string(DefaultPrefix) + std::string(booster);
}

std::string BoostersGlossary::GetName(std::string_view booster, std::string_view style) const {
    std::string key = GetKey(booster, GetNameStyle(style));
    std::optional<std::string> text = m_Localization->Translate(key);
    return text ? *std::move(text) : key;
}

}  // namespace RewardSystem
