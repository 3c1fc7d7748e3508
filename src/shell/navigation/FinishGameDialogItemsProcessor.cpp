/*
 * Opens a dialog when the core game goes from not completed to completed. The constructor records
 * the state at that moment, and Activate swaps in the current one and compares the two, so a game
 * already completed at construction does not trigger it.
 */
#include "shell/navigation/FinishGameDialogItemsProcessor.h"

#include <utility>

#include "core/items/IItem.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameView {

FinishGameDialogItemsProcessor::FinishGameDialogItemsProcessor(
    std::shared_ptr<GameTasks::TaskDialogManager> dialogManager,
    std::shared_ptr<const GameCore::ICoreInfo> coreInfo, di::Optional<IMetaQuestsInfo> metaInfo)
    : m_DialogManager(std::move(dialogManager)),
      m_CoreInfo(std::move(coreInfo)),
      m_MetaInfo(std::move(metaInfo)) {
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_CoreInfo);
    m_CoreIsCompleted = m_CoreInfo->IsGameCompleted();
}

const std::string& FinishGameDialogItemsProcessor::Category() const {
    // Kept as a static string because the method returns a reference, which must outlive the call.
    static const std::string category(ItemsDefinition::ItemsCategory::Job);
    return category;
}

void FinishGameDialogItemsProcessor::Activate(const GameCore::ItemPtr&) {
    // The stored state is updated even when finished meta quests hold the dialog back, so later
    // jobs do not raise it while the game stays completed.
    const bool wasCompleted = std::exchange(m_CoreIsCompleted, m_CoreInfo->IsGameCompleted());
    if (!wasCompleted && m_CoreIsCompleted && !(m_MetaInfo && m_MetaInfo->IsCompleted())) {
        m_DialogManager->Open(DialogName);
    }
}

}  // namespace GameView
