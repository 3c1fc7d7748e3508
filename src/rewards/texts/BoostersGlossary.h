#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "util/localization/Localization.h"

namespace RewardSystem {

enum class BoosterNameStyle : std::uint8_t { Short = 0, Normal = 1, Description = 2 };

// A booster's name as reward texts print it: short in the short styles, described in
// "LongDescription", normal elsewhere. A missing entry falls back to the normal one, then to
// "Store/" + the booster's name; a key without a translation prints itself.
class BoostersGlossary {
public:
    static constexpr std::string_view DefaultPrefix = "Store/";

    explicit BoostersGlossary(std::shared_ptr<const LocalizationUtils::Localization> localization)
        : m_Localization(std::move(localization)) {}

    void AddShortStyle(std::string style) { m_ShortStyles.insert(std::move(style)); }
    void SetName(std::string_view booster, std::string key, BoosterNameStyle style);
    std::string GetName(std::string_view booster, std::string_view style) const;

    BoosterNameStyle GetNameStyle(std::string_view style) const;
    // The localization key of a booster's name in a name style.
    std::string GetKey(std::string_view booster, BoosterNameStyle style) const;

private:
    static std::string GlossaryKey(std::string_view booster, BoosterNameStyle style);

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::set<std::string, std::less<>> m_ShortStyles;
    std::map<std::string, std::string, std::less<>> m_Names;
};

}  // namespace RewardSystem
