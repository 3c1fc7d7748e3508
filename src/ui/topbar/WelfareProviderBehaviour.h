/*
 * Declares the link between the welfare model and whatever shows it. Init receives the model and
 * the dispatcher, UpdateView turns the model's state into two events, and views listen to those
 * without knowing the model.
 */
#pragma once

#include <memory>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverBehaviour.h"

namespace GameView {

// Health and happiness as fractions for the bars.
class WelfareProviderBehaviour final : public ProjectUtils::ObserverBehaviour,
                                       public ProjectUtils::Injectable<WelfareProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject = di::Deps<di::Optional<GameCore::WelfareGroup>, ProjectUtils::IUpdateDispatcher>;
    // Unsubscribes here because Dispatcher() is virtual and reads m_Dispatcher: once the base
    // destructor runs, neither this override nor the member is there any more.
    ~WelfareProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<GameCore::WelfareGroup> welfare,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    engine::Event<float, bool> m_OnHealthChanged;
    engine::Event<float, bool> m_OnHappinessChanged;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void UpdateView(bool animated) override;

private:
    // May be null, as the dependency is optional; UpdateView checks it on each use.
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
