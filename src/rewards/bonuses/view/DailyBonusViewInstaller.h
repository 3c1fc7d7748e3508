#pragma once

#include <memory>
#include <string>

#include "core/guards/IGuard.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/view/DailyBonusIconSpriteAtlas.h"

namespace DailyBonusView {

// The shared parts of the daily bonus dialog: its cells' model, captions, icons and the guard.
class DailyBonusViewInstaller final : public di::IInstaller {
public:
    // Open while the ladder has steps left; with a repeating last step always.
    class DailyBonusGuard final : public GameCore::IGuard {
    public:
        using Inject = di::Deps<DailyBonus::Progress>;
        explicit DailyBonusGuard(std::shared_ptr<DailyBonus::Progress> progress)
            : m_Progress(std::move(progress)) {}
        const std::string& Tag() const override { return m_Tag; }
        bool IsAvailable() const override { return !m_Progress->IsRewardsEnded(); }

    private:
        std::shared_ptr<DailyBonus::Progress> m_Progress;
        std::string m_Tag = "DailyBonus";
    };

    static std::shared_ptr<DailyBonusIconSpriteAtlas> CreateIconAtlas();

    void InstallBindings(di::Container& container) override;
};

}  // namespace DailyBonusView
