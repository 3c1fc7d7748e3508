/*
 * Shows the picture that StarsRewardIconSpriteAtlas picks for the count handed to SetItem, or
 * turns the image off when there is none.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "rewards/stars/StarsDialogItem.h"
#include "rewards/stars/StarsRewardIconSpriteAtlas.h"

namespace RewardSystem {

// The stars dialog's picture for the count; hidden when the art has none.
class StarsRewardIconBehaviour final : public engine::Behaviour,
                                       public StarsDialog::IStarsRewardComponent,
                                       public ProjectUtils::Injectable<StarsRewardIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StarsRewardIconSpriteAtlas>>;
    void Init(di::Optional<StarsRewardIconSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(const StarsDialog::StarsReward& item) override {
        if (m_Icon == nullptr) {
            return;
        }
        // A missing atlas counts as no sprite: the dependency is optional, and without it the icon
        // is hidden.
        const std::optional<std::string> sprite = m_Atlas ? m_Atlas->GetIconSprite(item.Value) : std::nullopt;
        // Sprite and enabled state are both set on each call, so a later item with a sprite brings
        // back an image that an earlier one hid.
        m_Icon->SetSprite(sprite.value_or(std::string()));
        m_Icon->SetEnabled(sprite.has_value());
    }

private:
    std::shared_ptr<const StarsRewardIconSpriteAtlas> m_Atlas;
};

}  // namespace RewardSystem
