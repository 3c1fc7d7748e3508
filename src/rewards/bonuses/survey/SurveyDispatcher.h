/*
 * Passes one completion call to each survey handler in the order of the injected list; with an
 * empty list nothing happens.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "rewards/bonuses/survey/ISurveyHandler.h"

namespace SurveySystem {

class SurveyDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ISurveyHandler>>>;
    explicit SurveyDispatcher(std::vector<std::shared_ptr<ISurveyHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnCompleted() {
        for (const auto& handler : m_Handlers) {
            // Runs directly in the caller, so an exception here would keep the later handlers from
            // being called.
            handler->OnCompleted();
        }
    }

private:
    std::vector<std::shared_ptr<ISurveyHandler>> m_Handlers;
};

}  // namespace SurveySystem
