#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "boosters/views/IBoosterIndicatorFormatter.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "util/localization/Localization.h"

namespace GameBoosters {

// The effect texts of the panel and its countdowns in the invariant form ("1.02:03:04").
class BoosterIndicatorFormatter final : public IBoosterIndicatorFormatter {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    explicit BoosterIndicatorFormatter(di::Required<const LocalizationUtils::Localization> localization)
        : m_Localization(std::move(localization)) {}

    // The key of the booster's effect text; empty for one without.
    static std::string_view EffectKey(std::string_view name);

    std::string GetEffectInfo(std::string_view name) const override;
    std::string FormatTimeRemain(platform::TimeSpan duration) const override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameBoosters
