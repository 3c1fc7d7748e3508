#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "meta/activators/IQuest.h"
#include "meta/activators/IRocketPart.h"

namespace Meta::RocketLogic {

// What a quest's tap target knows: the quest, the quests it depends on and, for a rocket part,
// the part.
class BaseActivator {
public:
    BaseActivator(std::shared_ptr<IQuest> quest, std::vector<std::shared_ptr<const IQuest>> dependencies,
                  std::shared_ptr<const IRocketPart> part)
        : m_Quest(std::move(quest)), m_Dependencies(std::move(dependencies)), m_Part(std::move(part)) {}

    bool IsQuestCompleted() const { return m_Quest->HasAnyGrade(); }
    bool HasCompletedDependencies() const {
        return std::all_of(m_Dependencies.begin(), m_Dependencies.end(),
                           [](const auto& quest) { return quest->HasAnyGrade(); });
    }
    // A quest that is not a rocket part shows in every design.
    bool CanBeDisplayedInCurrentDesign() const { return !m_Part || m_Part->CanBeDisplayedInCurrentDesign(); }

protected:
    IQuest& GetQuest() const { return *m_Quest; }
    const std::shared_ptr<IQuest>& GetQuestPtr() const { return m_Quest; }

private:
    std::shared_ptr<IQuest> m_Quest;
    std::vector<std::shared_ptr<const IQuest>> m_Dependencies;
    std::shared_ptr<const IRocketPart> m_Part;
};

}  // namespace Meta::RocketLogic
