#include "tutorial/scripts/InfoStageScript.h"

#include <utility>

#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

InfoStageScript::InfoStageScript(Trigger trigger, std::uint32_t messagesCount)
    : m_Trigger(std::move(trigger)), m_MessagesCount(messagesCount) {
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_Trigger));
}

engine::Routine InfoStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    // One panel for all of them: each message replaces the text of the one before.
    for (std::uint32_t i = 0; i < m_MessagesCount; ++i) {
        co_yield layer.ShowDialogAndWait();
    }
    layer.ReportStageFinished();
    layer.HideAll();
}

}  // namespace Tutorial
