/*
 * Posts a refresh when a cooldown finishes and ignores the other events. The dispatcher is
 * optional; without one the handler does nothing.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "meta/progress/IMetaQuestHandler.h"

namespace MetaSceneIntegration {

// The screens refresh when a grade is set.
class UpdatorMetaQuestHandler final : public IMetaQuestHandler {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>>;
    explicit UpdatorMetaQuestHandler(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    // Purchases post nothing from here; CurrencyController makes its own post when it is asked to
    // consume at least 1 star.
    void DidComplete(std::string_view, std::string_view) override {}
    void DidRebuild(std::string_view, std::string_view) override {}
    void DidFinishCooldown(std::string_view, std::string_view) override {
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }
    void DidFinishMeta() override {}

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace MetaSceneIntegration
