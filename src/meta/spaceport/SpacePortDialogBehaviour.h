#pragma once

#include <cstddef>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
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
    using Inject =
        di::Deps<di::Optional<SpacePortBuilder>, di::Optional<MessageBuilder>,
                 di::Optional<ProjectUtils::ISceneTransfer>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<SpacePortBuilder> builder, di::Optional<MessageBuilder> messages,
              di::Optional<ProjectUtils::ISceneTransfer> sceneTransfer,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Builder = std::move(builder);
        m_Messages = std::move(messages);
        m_SceneTransfer = std::move(sceneTransfer);
        m_Dispatcher = std::move(dispatcher);
    }

    std::size_t Step = 0;
    engine::widgets::Text* Label = nullptr;
    GameView::DialogPresenterBehaviour* Presenter = nullptr;

    // Once per dialog; spends nothing when the spaceport cannot be paid for.
    void Build();
    // Once per dialog: back to the game.
    void Cancel();

protected:
    void Start() override;

private:
    std::shared_ptr<SpacePortBuilder> m_Builder;
    std::shared_ptr<const MessageBuilder> m_Messages;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    bool m_IsDone = false;
};

}  // namespace SpacePortDialog
