/*
 * Registers what the payments panel needs to build its objects: the panel's templates and the
 * atlas that gives the icon views their sprites.
 */
#include "ui/items/payments/lines/PaymentsViewPrefabInstaller.h"

#include <string>

#include "engine/resources/Resources.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/items/payments/lines/PaymentIconSpriteAtlas.h"

namespace PaymentsView {

void PaymentsViewPrefabInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<PaymentsPanelTemplate>(container);
    container.Bind<PaymentIconBehaviour::ISpriteAtlas>().FromMethod(&CreateAtlas).AsSingle();
}

// Runs through the FromMethod binding above and gives the atlas its folder path and a sprite
// source made from the engine resources, which are resolved from the container.
std::shared_ptr<PaymentIconBehaviour::ISpriteAtlas> PaymentsViewPrefabInstaller::CreateAtlas(
    di::Container& context) {
    return std::make_shared<PaymentIconSpriteAtlas>(
        std::string(PaymentIconSpriteAtlas::ResourcesPath),
        BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
}

}  // namespace PaymentsView
