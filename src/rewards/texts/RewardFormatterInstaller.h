#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "rewards/texts/BoostersGlossary.h"
#include "rewards/texts/RewardFormatter.h"
#include "util/localization/Localization.h"

namespace RewardSystem {

// The reward texts: the boosters glossary and the one RewardFormatter, whose chain is built on
// first use: the formatters other features bind first, in binding order, then the game's own.
class RewardFormatterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<BoostersGlossary> CreateGlossary(
        std::shared_ptr<const LocalizationUtils::Localization> localization);
    static std::shared_ptr<RewardFormatter> CreateFormatter(di::Container& context);
};

}  // namespace RewardSystem
