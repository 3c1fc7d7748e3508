/*
 * Declares a component that fills a label from the meta game's progress. The label and the
 * injected progress must both be set before Start, which reads them once.
 */
#pragma once

#include <memory>

#include "core/gameover/IQuestsProgressInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The rocket's progress as a whole percentage; nothing without the meta game.
class LoadRocketProgress final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<LoadRocketProgress> {
public:
    using Inject = di::Deps<di::Optional<MetaGame::IQuestsProgressInfo>>;
    void Init(di::Optional<MetaGame::IQuestsProgressInfo> metaInfo) { m_MetaInfo = std::move(metaInfo); }

    // Borrowed from the scene; when null, Start does nothing.
    engine::widgets::Text* m_rocketProgress = nullptr;

protected:
    void Start() override;

private:
    // Null without the meta game, and the label then keeps its text.
    std::shared_ptr<MetaGame::IQuestsProgressInfo> m_MetaInfo;
};

}  // namespace GameView
