#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// A named tutorial stage: its script and the conditions under which it may start.
class Stage {
public:
    Stage(std::string name, std::shared_ptr<IScript> script,
          std::shared_ptr<const TutorialProgress> progress);

    const std::string& Name() const { return m_Name; }
    // None or empty: no condition.
    const std::optional<std::vector<std::string>>& DependentStages() const { return m_DependentStages; }
    void SetDependentStages(std::optional<std::vector<std::string>> stages) {
        m_DependentStages = std::move(stages);
    }
    // After its steps, the next ready stage at the same location follows at once.
    bool ContinueStages() const { return m_ContinueStages; }
    void SetContinueStages(bool value) { m_ContinueStages = value; }
    // Seconds before the first step.
    float StartDelay() const { return m_StartDelay; }
    void SetStartDelay(float seconds) { m_StartDelay = seconds; }
    // Starts also in a life with the tutorial switched off.
    bool ShowAlways() const { return m_ShowAlways; }
    void SetShowAlways(bool value) { m_ShowAlways = value; }
    // Empty: every location.
    const std::set<std::string, std::less<>>& Locations() const { return m_Locations; }

    // The script is ready, the stage is not passed and the stages it needs are.
    bool IsReady();
    bool IsDependentStagesPassed() const;
    bool AcceptLocation(std::string_view location) const;
    void AddLocation(std::string_view location) { m_Locations.emplace(location); }
    engine::Routine GetSteps(TutorialLayer& layer);

private:
    std::string m_Name;
    std::shared_ptr<IScript> m_Script;
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::optional<std::vector<std::string>> m_DependentStages;
    bool m_ContinueStages = true;
    float m_StartDelay = 0.0f;
    bool m_ShowAlways = false;
    std::set<std::string, std::less<>> m_Locations;
};

}  // namespace Tutorial
