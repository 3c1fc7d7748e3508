/*
 * Polls the quest progress every frame and sets the availability of one button from it, so it
 * needs no notice when a quest completes or a cooldown ends.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "meta/scene/ReplacementButton.h"

namespace Meta::UI {

// The replacement button is there to use once a grade is bought and none is cooling.
class ReplacementButtonUpdateBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<ReplacementButtonUpdateBehaviour> {
public:
    using Inject = di::Deps<di::Optional<MetaGame::QuestsProgressInfo>>;
    void Init(di::Optional<MetaGame::QuestsProgressInfo> progress) { m_Progress = std::move(progress); }

    ReplacementButton* m_Button = nullptr;

protected:
    void Update(float) override {
        if (m_Button) {
            // Without progress the && chain stops at false, so the button is made unavailable
            // rather than left in its last state.
            m_Button->SetAvailable(m_Progress && m_Progress->GetCompletedQuestsCount() > 0 &&
                                   !m_Progress->IsInCooldown());
        }
    }

private:
    std::shared_ptr<MetaGame::QuestsProgressInfo> m_Progress;
};

}  // namespace Meta::UI
