/*
 * Offers the character info to the screens as a component built on the shared value provider base.
 * Init stores the optional provider and dispatcher; listeners on the base's value event, such as
 * the text formatters, receive what GetValue returns.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/character/profile/CharacterInfo.h"
#include "ui/character/profile/CharacterInfoProvider.h"
#include "util/views/ValueProviderBehaviour.h"

namespace GameView {

class CharacterInfoProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<CharacterInfo>,
                                             public ProjectUtils::Injectable<CharacterInfoProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject =
        di::Deps<di::Optional<CharacterInfoProvider>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    // Must run while m_Dispatcher is alive: once the base destructor starts, the member and the
    // Dispatcher override are gone.
    ~CharacterInfoProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<CharacterInfoProvider> provider,
              di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_InfoProvider = std::move(provider);
        m_Dispatcher = std::move(dispatcher);
    }

    // Without a provider the info is blank: empty texts, age 0 and 0 years left, which does not
    // count as immortal.
    CharacterInfo GetValue() override {
        return m_InfoProvider ? m_InfoProvider->GetValue() : CharacterInfo{};
    }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<CharacterInfoProvider> m_InfoProvider;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
