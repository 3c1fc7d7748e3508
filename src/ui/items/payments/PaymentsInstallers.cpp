/*
 * Registers what the payments views resolve from the container. One installer covers the panel's
 * templates and the icon atlas, the other covers the list: its item factory and the chain that
 * supplies its lines.
 */
#include "ui/items/payments/PaymentsInstallers.h"

#include "engine/resources/Resources.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/payments/PaymentsListAdapter.h"
#include "ui/items/payments/PaymentsPanel.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"

namespace PaymentsView {

void PaymentsViewPrefabInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<PaymentsPanelTemplate>(container);
    // The atlas is made by the factory method and then shared as a single instance.
    container.Bind<PaymentIconBehaviour::ISpriteAtlas>().FromMethod(&CreateAtlas).AsSingle();
}

std::shared_ptr<PaymentIconBehaviour::ISpriteAtlas> PaymentsViewPrefabInstaller::CreateAtlas(
    di::Container& context) {
    // Engine resources are looked up with TryResolve, so they are optional to the container here.
    return std::make_shared<PaymentIconSpriteAtlas>(
        std::string(PaymentIconSpriteAtlas::ResourcesPath),
        BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
}

void PaymentsListInstaller::InstallBindings(di::Container& container) {
    container.Bind<PaymentsListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
    container.Bind<PaymentsListAdapter::IPaymentsInfo>().To<SeparateInvestmentsPaymentsInfo>().AsSingle();
    // This binding is what PaymentsListProviderBehaviour receives as its list.
    container.Bind<PaymentsListProviderBehaviour::IPaymentsList>().To<PaymentsListAdapter>().AsSingle();
}

}  // namespace PaymentsView
