/*
 * Polls the save processor on every tick and turns a write failure into one information dialog.
 * The m_Told flag carries the state between ticks: set when the dialog is requested, cleared when
 * no failure is reported.
 */
#include "flow/save/SaveFailureNotice.h"

#include "engine/Log.h"

namespace ProjectUtils {

SaveFailureNotice::SaveFailureNotice(di::Required<SaveSystem::SaveProcessor> processor,
                                     di::Optional<GameView::DialogManager> dialogs,
                                     di::Optional<GameView::StandardDialogManager> standardDialogs)
    : m_Processor(std::move(processor)),
      m_Dialogs(std::move(dialogs)),
      m_StandardDialogs(std::move(standardDialogs)) {}

std::string SaveFailureNotice::MessageKey(SaveSystem::SaveFailure failure) {
    return std::string(MessageKeyPrefix) + std::string(SaveSystem::ToString(failure));
}

void SaveFailureNotice::Tick(float) {
    const std::optional<SaveSystem::SaveFailure> failure = m_Processor->GetWriteFailure();
    if (!failure) {
        m_Told = false;
        return;
    }
    // Returning here leaves m_Told as it was, so a notice held back by another dialog is tried
    // again on the next tick. Without dialog managers nothing is ever shown.
    if (m_Told || !m_Dialogs || !m_StandardDialogs || !m_Dialogs->IsAvailable() || m_Dialogs->IsOpened()) {
        return;
    }
    m_Told = true;
    engine::Log::Warning("[SaveFailureNotice] Telling the player that saves fail (" +
                         std::string(SaveSystem::ToString(*failure)) + ")");
    // The failure picks the message, while the title stays the same.
    m_StandardDialogs->Info(GameView::InfoDialog::Default, std::string(TitleKey), MessageKey(*failure), {},
                            {});
}

}  // namespace ProjectUtils
