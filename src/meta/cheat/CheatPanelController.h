/*
 * Ties the cheat button to one hooked dialog at a time and tells its owner when a save changed the
 * data. The panel writes straight into the shared MetaData, so OnMetaDataChange carries no value
 * and its listeners read the shared object.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <optional>

#include "engine/widgets/Button.h"
#include "meta/activators/BaseActivatorsBlocker.h"
#include "meta/cheat/CheatPanel.h"
#include "meta/cheat/CheatTemplates.h"
#include "meta/model/MetaData.h"
#include "shell/dialogs/DialogManager.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// The meta scene's cheat button and its dialog; the rocket's parts wait while it is open.
class CheatPanelController final : public Meta::RocketLogic::BaseActivatorsBlocker {
public:
    static constexpr std::string_view CheatPanelDialog = Meta::Cheat::CheatTemplates::CheatPanel.Name;

    CheatPanelController(engine::widgets::Button* cheatButton,
                         std::shared_ptr<GameView::DialogManager> dialogs);
    ~CheatPanelController() override;
    // The listeners capture this, so a copy would hold their ids while the callbacks still point
    // at the first object.
    CheatPanelController(const CheatPanelController&) = delete;
    CheatPanelController& operator=(const CheatPanelController&) = delete;

    // Reaches the panel at the next Open; a dialog already on screen keeps the data it was given.
    void SetMetaData(std::shared_ptr<Meta::RocketLogic::MetaData> metaData) {
        m_MetaData = std::move(metaData);
    }
    // After a save: the rocket's state changed.
    ServerCooldown::Notice<>& OnMetaDataChange() { return m_OnMetaDataChange; }

    Meta::Cheat::CheatPanel* Panel() const { return m_Panel; }

private:
    void Open();
    void Cancel();
    void Save();
    void Unsubscribe();

    engine::widgets::Button* m_CheatButton;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    // Starts as an empty object, so the panel gets non-null data even before SetMetaData.
    std::shared_ptr<Meta::RocketLogic::MetaData> m_MetaData = std::make_shared<Meta::RocketLogic::MetaData>();
    Meta::Cheat::CheatPanel* m_Panel = nullptr;
    // The dialog may go without a word from its panel.
    std::weak_ptr<void> m_PanelLifetime;
    // Both ids are set in Open and cleared in Unsubscribe.
    std::optional<ServerCooldown::Notice<>::HandlerId> m_SaveListener;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_CancelListener;
    int m_ClickListener = 0;
    ServerCooldown::Notice<> m_OnMetaDataChange;
};

}  // namespace Meta::UI

#endif
