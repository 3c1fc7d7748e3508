/*
 * Offers the portrait to the screen as a component built on the shared value provider base. Init
 * stores the two optional dependencies; GetValue then reads the portrait provider, and Dispatcher
 * hands the base the update dispatcher.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/character/portrait/Portrait.h"
#include "ui/character/portrait/PortraitProvider.h"
#include "util/views/ValueProviderBehaviour.h"

namespace CharacterViewIntegration {

// The character's portrait for the screen; the default one without a provider.
class PortraitProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<CharacterView::Portrait>,
                                        public ProjectUtils::Injectable<PortraitProviderBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject = di::Deps<di::Optional<PortraitProvider>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    // Unsubscribes while m_Dispatcher and the Dispatcher override still exist; in a base
    // destructor both would already be gone.
    ~PortraitProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<PortraitProvider> provider,
              di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_PortraitProvider = std::move(provider);
        m_Dispatcher = std::move(dispatcher);
    }

    // Used whole without a provider; with one, only its Mood matters, and only while
    // m_OverrideMood is set.
    CharacterView::Portrait m_DefaultValue;
    bool m_OverrideMood = false;

    CharacterView::Portrait GetValue() override;

protected:
    // Null while m_Dispatcher is empty, as it is before Init.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<PortraitProvider> m_PortraitProvider;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace CharacterViewIntegration
