/*
 * Converts between the live survey and summary and the flat State record that is saved. Both
 * objects are shared, so loading writes into them in place and their other holders see the loaded
 * values.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "rewards/bonuses/survey/State.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveySummary.h"

namespace SurveySystem {

// Keeps the survey and what was told under "Survey", for every later life too.
class SurveySaveHandler final : public SaveSystem::RecordHandler<SurveySaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Survey";

    using Inject = di::Deps<Survey, SurveySummary>;
    SurveySaveHandler(std::shared_ptr<Survey> survey, std::shared_ptr<SurveySummary> summary)
        : m_Survey(std::move(survey)), m_Summary(std::move(summary)) {}

    // The gender is written by name, so ParseGender has to accept what GenderName returns.
    State GetState() const {
        return {m_Survey->IsActive, m_Survey->AttemptsCount, std::string(GenderName(m_Summary->Gender)),
                m_Summary->Age.StartAge, m_Summary->Age.MaxAge};
    }
    void SetState(const std::optional<State>& stored) {
        // A missing record loads as a default State, which overwrites whatever the survey and
        // summary held before.
        const State state = stored.value_or(State{});
        m_Summary->Gender = ParseGender(state.UserGender).value_or(Gender::Unknown);
        // The start must lie below the maximum: 18 and 24 are kept, while 30 and 30, or 0 and 0,
        // load as the unknown range.
        m_Summary->Age = state.UserStartAge < state.UserMaxAge
                             ? AgeRange{state.UserStartAge, state.UserMaxAge}
                             : AgeRange::Unknown();
        m_Survey->Reset(state.IsActive, state.AtteptsCount);
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<Survey> m_Survey;
    std::shared_ptr<SurveySummary> m_Summary;
};

}  // namespace SurveySystem
