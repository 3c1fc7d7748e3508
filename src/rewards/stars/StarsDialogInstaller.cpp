/*
 * Binds the star picture atlas as a single shared instance, built from the sprites when resources
 * are available, and registers the dialog's template.
 */
#include "rewards/stars/StarsDialogInstaller.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "frame/objects/TemplateSource.h"
#include "rewards/stars/StarsDialogTemplate.h"
#include "rewards/stars/StarsRewardIconSpriteAtlas.h"

namespace RewardSystem {

void StarsDialogInstaller::InstallBindings(di::Container& container) {
    container.Bind<StarsRewardIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // Without resources every picture counts as there.
            std::shared_ptr<engine::Sprites> sprites;
            if (auto resources = context.TryResolve<engine::Resources>()) {
                sprites = std::make_shared<engine::Sprites>();
                // A failed load is turned back into null, so the atlas treats it like absent
                // resources and does not get a set that failed to load.
                if (!sprites->Load(*resources)) {
                    sprites.reset();
                }
            }
            return std::make_shared<StarsRewardIconSpriteAtlas>(std::move(sprites));
        })
        .AsSingle();
    ProjectUtils::BindTemplates<StarsDialogTemplate>(container);
}

}  // namespace RewardSystem
