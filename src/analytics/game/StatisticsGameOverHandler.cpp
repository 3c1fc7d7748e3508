/*
 * Finds why a life ended by testing the causes in a fixed order and passes the first match to
 * GameOverReporter, which builds the event.
 */
#include "analytics/game/StatisticsGameOverHandler.h"

#include <stdexcept>

namespace Statistics {

StatisticsGameOverHandler::StatisticsGameOverHandler(std::shared_ptr<GameCore::WelfareGroup> welfare,
                                                     std::shared_ptr<GameCore::LifeTime> lifeTime,
                                                     std::shared_ptr<GameOverReporter> reporter)
    : m_Welfare(std::move(welfare)), m_LifeTime(std::move(lifeTime)), m_Reporter(std::move(reporter)) {
    if (!m_Welfare || !m_LifeTime || !m_Reporter) {
        throw std::invalid_argument(
            "StatisticsGameOverHandler: welfare, life time and reporter are required");
    }
}

void StatisticsGameOverHandler::OnGameOver() {
    using Reasons = GameOverReporter::Reasons;
    // Several causes can hold at once, so the order decides the answer. With life over and health
    // at 0 the reason is "Age"; the same health with years left gives "Health".
    if (m_LifeTime->IsLifeOver()) {
        m_Reporter->ReportGameOver(Reasons::Age);
    } else if (m_Welfare->Health()->IsEmpty()) {
        m_Reporter->ReportGameOver(Reasons::Health);
    } else if (m_Welfare->Happiness()->IsEmpty()) {
        m_Reporter->ReportGameOver(Reasons::Happiness);
    } else {
        m_Reporter->ReportGameOver(Reasons::Non);
    }
}

}  // namespace Statistics
