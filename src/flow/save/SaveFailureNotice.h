#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/ITicker.h"
#include "frame/Worker.h"
#include "frame/save/SaveFailure.h"
#include "frame/save/SaveProcessor.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/standard/StandardDialogManager.h"

namespace ProjectUtils {

// Tells the player, with the standard information dialog, that progress is not being saved and
// why, once a save has failed: once, however often the saves that follow fail too. Saving goes on
// trying at every save; once one succeeds, a later failure is told again. The dialog waits for a
// screen that can show it and for no other dialog to be open.
class SaveFailureNotice final : public ITicker {
public:
    static constexpr std::string_view TitleKey = "Saves/NotSavedTitle";
    // Followed by the failure's name: "Saves/NotSavedDiskFull".
    static constexpr std::string_view MessageKeyPrefix = "Saves/NotSaved";

    using Inject = di::Deps<SaveSystem::SaveProcessor, di::Optional<GameView::DialogManager>,
                            di::Optional<GameView::StandardDialogManager>>;

    SaveFailureNotice(di::Required<SaveSystem::SaveProcessor> processor,
                      di::Optional<GameView::DialogManager> dialogs,
                      di::Optional<GameView::StandardDialogManager> standardDialogs);

    static std::string MessageKey(SaveSystem::SaveFailure failure);

    void Tick(float deltaTime) override;

private:
    std::shared_ptr<SaveSystem::SaveProcessor> m_Processor;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<GameView::StandardDialogManager> m_StandardDialogs;
    bool m_Told = false;
};

}  // namespace ProjectUtils
