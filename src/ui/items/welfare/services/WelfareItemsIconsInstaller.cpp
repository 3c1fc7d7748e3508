/*
 * Binds the two sprite atlases behind the icon components, one for services and one for effects.
 * Both build their sprite paths under the same folder and draw on the container's resources.
 */
#include "ui/items/welfare/services/WelfareItemsIconsInstaller.h"

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "ui/items/welfare/services/WelfareItemEffectIconSpriteAtlas.h"
#include "ui/items/welfare/services/WelfareItemIconSpriteAtlas.h"

namespace WelfareView {

void WelfareItemsIconsInstaller::InstallBindings(di::Container& container) {
    using ItemAtlas = BaseItemsView::ItemIconBehaviour<IWelfareItem>::ISpriteAtlas;
    using EffectAtlas = BaseItemsView::ItemIconBehaviour<ItemsView::WelfareEffect>::ISpriteAtlas;
    container.Bind<ItemAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ItemAtlas> {
            // ResourcesPath is a string_view, which does not turn into a std::string by itself, so
            // the copy is spelled out.
            return std::make_shared<WelfareItemIconSpriteAtlas>(
                std::string(ResourcesPath),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
    // Effects have an atlas interface type of their own, so this binding does not clash with the
    // one above, although both read one folder: "Health1" is a service there and "Health" a kind.
    container.Bind<EffectAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<EffectAtlas> {
            return std::make_shared<WelfareItemEffectIconSpriteAtlas>(
                std::string(ResourcesPath),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
}

}  // namespace WelfareView
