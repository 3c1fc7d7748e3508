#include "ui/items/tutorial/TutorialItemStageStartOnEnterBehaviour.h"

#include "values/Assert.h"

namespace ItemsView {

void TutorialItemStageStartOnEnterBehaviour::SetCategory(std::string_view category) {
    DebugUtils::Assert::IsFalse(category.empty());
    m_Category = std::string(category);
    if (IsActiveAndEnabled()) {
        Check();
    }
}

void TutorialItemStageStartOnEnterBehaviour::OnEnable() {
    // The first check waits for Start.
    if (m_Started) {
        Check();
    }
}

void TutorialItemStageStartOnEnterBehaviour::Start() {
    m_Started = true;
    Check();
}

void TutorialItemStageStartOnEnterBehaviour::Check() {
    if (!m_Queue || m_Category.empty()) {
        return;
    }
    if (m_Queue->IsRunning()) {
        // The task that opened the list may end in this frame: one more try after it.
        StartRoutine(RetryAfterTheFrame());
        return;
    }
    m_Queue->StartNextTask(m_Category);
}

engine::Routine TutorialItemStageStartOnEnterBehaviour::RetryAfterTheFrame() {
    co_yield engine::EndOfFrame{};
    if (m_Queue && !m_Queue->IsRunning() && !m_Category.empty()) {
        m_Queue->StartNextTask(m_Category);
    }
}

}  // namespace ItemsView
