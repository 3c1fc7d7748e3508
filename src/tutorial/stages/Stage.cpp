#include "tutorial/stages/Stage.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace Tutorial {

Stage::Stage(std::string name, std::shared_ptr<IScript> script,
             std::shared_ptr<const TutorialProgress> progress)
    : m_Name(std::move(name)), m_Script(std::move(script)), m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsTrue(!m_Name.empty());
    DebugUtils::Assert::IsNotNull(m_Script);
    DebugUtils::Assert::IsNotNull(m_Progress);
}

bool Stage::IsReady() {
    // The script's own check is the dearest (an item's lesson works out the item's requirements),
    // and the tasks queue asks every stage on every post: the stage's progress first.
    return !m_Progress->IsPassed(m_Name) && IsDependentStagesPassed() && m_Script->IsReady();
}

bool Stage::IsDependentStagesPassed() const {
    if (!m_DependentStages) {
        return true;
    }
    return std::all_of(m_DependentStages->begin(), m_DependentStages->end(),
                       [this](const std::string& stage) { return m_Progress->IsPassed(stage); });
}

bool Stage::AcceptLocation(std::string_view location) const {
    return m_Locations.empty() || m_Locations.contains(location);
}

engine::Routine Stage::GetSteps(TutorialLayer& layer) {
    if (m_StartDelay > 0.0f) {
        co_yield engine::WaitForSeconds{m_StartDelay};
    }
    co_yield m_Script->GetSteps(layer);
}

}  // namespace Tutorial
