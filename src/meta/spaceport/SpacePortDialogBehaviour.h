#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/speedup/IPopUpHintManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"
#include "meta/spaceport/MessageBuilder.h"
#include "meta/spaceport/SpacePortBuilder.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace SpacePortDialog {

// The preview and the build offer: its message, the build button and the way back to the game.
class SpacePortDialogBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<SpacePortDialogBehaviour> {
public:
    // The same words as the item cells' when coins are short; for stars, the meta scene's.
    static constexpr std::string_view NotEnoughCoinsKey = "GUI/NotEnoughCoins";

    using Inject =
        di::Deps<di::Optional<SpacePortBuilder>, di::Optional<MessageBuilder>,
                 di::Optional<ProjectUtils::ISceneTransfer>, di::Optional<ProjectUtils::UpdateDispatcher>,
                 di::Optional<GameView::IPopUpHintManager>>;
    void Init(di::Optional<SpacePortBuilder> builder, di::Optional<MessageBuilder> messages,
              di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              di::Optional<GameView::IPopUpHintManager> hints) {
        m_Builder = std::move(builder);
        m_Messages = std::move(messages);
        m_SceneTransfer = std::move(sceneTransfer);
        m_Dispatcher = std::move(dispatcher);
        m_Hints = std::move(hints);
    }

    std::size_t Step = 0;
    engine::widgets::Text* Label = nullptr;
    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    // Where the hint of what is missing points.
    engine::RectTransform* BuildButton = nullptr;

    // Once per dialog. While the spaceport cannot be paid for it spends nothing and the dialog
    // stays, with a hint of what is short: coins first, then stars.
    void Build();
    // Once per dialog: back to the game.
    void Cancel();

protected:
    void Start() override;

private:
    void ShowWhatIsShort();

    std::shared_ptr<SpacePortBuilder> m_Builder;
    std::shared_ptr<const MessageBuilder> m_Messages;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<GameView::IPopUpHintManager> m_Hints;
    bool m_IsDone = false;
};

}  // namespace SpacePortDialog
