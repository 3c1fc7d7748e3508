#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/invite/ConsumeRewardUserAction.h"
#include "rewards/invite/InvitesManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"

namespace InviteSystem {

// The dialog "InviteReward": how many friends came and the tickets waiting for them; its button
// grants them.
class InviteRewardDialogBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<InviteRewardDialogBehaviour> {
public:
    using Inject =
        di::Deps<InvitesManager, ConsumeRewardUserAction, di::Optional<LocalizationUtils::Localization>>;
    void Init(std::shared_ptr<InvitesManager> invites, std::shared_ptr<ConsumeRewardUserAction> action,
              di::Optional<LocalizationUtils::Localization> localization);

    engine::widgets::Text* MessageLabel = nullptr;
    std::string MessageFormat;
    // The tickets: the tickets reward view on TicketsReward when the store put one there, else the
    // bare count in TicketsLabel.
    engine::GameObject* TicketsReward = nullptr;
    engine::widgets::Text* TicketsLabel = nullptr;
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;

    void Start() override;
    void ConsumeReward();

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<ConsumeRewardUserAction> m_UserAction;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace InviteSystem
