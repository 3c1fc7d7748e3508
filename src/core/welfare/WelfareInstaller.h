#pragma once

#include <memory>

#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareSaveHandler.h"
#include "di/Container.h"

namespace GameCore {

// Health, happiness and the life energy with their save record and decay settings (the
// "WelfareDecay" table), and the monthly dynamics: the three built-in decays, then whatever other
// features bind. Needs ProjectUtils::BalanceLoader.
class WelfareInstaller final : public di::IInstaller {
public:
    // Below this share a companion value hastens a decay.
    static constexpr double CriticalValue = 0.8;

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<SettingsReader> CreateSettingsReader(di::Container& context);
    static std::shared_ptr<WelfareSaveHandler> CreateWelfareSaveHandler(di::Container& context);
    static std::shared_ptr<WelfareDynamic> CreateWelfareDynamic(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateLifeMonthlyDecay(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateHealthMonthlyDecay(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateHappinessMonthlyDecay(di::Container& context);
};

}  // namespace GameCore
