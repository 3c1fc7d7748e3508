#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/AnimatedValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace GameView {

// The coins for the top bar's counter; zero without a balance.
class BalanceProviderBehaviour final
    : public ProjectUtils::AnimatedValueProviderBehaviour<ProjectUtils::BigNumber>,
      public ProjectUtils::Injectable<BalanceProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes, but every collection.
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope != ProjectUtils::UpdateScope::Experience;
    }
    using Inject = di::Deps<di::Optional<GameCore::Balance>, ProjectUtils::IUpdateDispatcher>;
    ~BalanceProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<GameCore::Balance> balance,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    ProjectUtils::BigNumber GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
