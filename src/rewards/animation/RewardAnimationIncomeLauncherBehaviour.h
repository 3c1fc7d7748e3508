#pragma once

#include <memory>
#include <optional>

#include "core/items/GameDate.h"
#include "core/items/IBalance.h"
#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "util/views/ObserverBehaviour.h"
#include "values/BigNumber.h"

namespace RewardSystem {

// Coins fly when a new month brings more coins than the last one left: on an animated refresh at
// the start of a month, after the date changed and the balance grew. Every refresh remembers the
// date and the balance, so the first one and months that cost coins fly nothing.
class RewardAnimationIncomeLauncherBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public ProjectUtils::Injectable<RewardAnimationIncomeLauncherBehaviour> {
public:
    using Inject = di::Deps<di::Optional<AnimationLauncher>, di::Optional<GameCore::Calendar>,
                            di::Optional<GameCore::IBalance>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<AnimationLauncher> launcher, di::Optional<GameCore::Calendar> calendar,
              di::Optional<GameCore::IBalance> balance,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher);

    engine::RectTransform* m_Source = nullptr;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<AnimationLauncher> m_Launcher;
    std::shared_ptr<const GameCore::Calendar> m_Calendar;
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::optional<ProjectUtils::BigNumber> m_CurrentBalance;
    std::optional<GameCore::GameDate> m_CurrentDate;
};

}  // namespace RewardSystem
