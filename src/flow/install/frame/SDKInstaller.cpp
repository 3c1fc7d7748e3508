#include "flow/install/frame/SDKInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "flow/install/frame/SdkKeys.h"
#include "frame/services/IService.h"
#include "online/region/RegionService.h"
#include "platform/Settings.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "platform/payments/IStore.h"
#include "platform/payments/StandInStore.h"
#include "platform/payments/TestPurchaseBox.h"
#include "store/catalogue/ProductsConfiguration.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace ProjectUtils {

namespace {

// The payments of this build: a stand-in that charges nothing. Its products are the active
// catalogue products at their offline price.
std::shared_ptr<StoreItemsIntegration::StandInStore> CreatePayments(di::Container& context) {
    using StoreItemsIntegration::StandInStore;
    const auto settings = context.TryResolve<platform::ISettings>();
    std::vector<std::shared_ptr<const StoreItemsIntegration::StandInProduct>> products;
    for (const auto& definition :
         context.Resolve<StoreItemsIntegration::ProductsConfiguration>()->GetActiveProducts()) {
        const std::string currency =
            settings ? settings->GetString(SDKInstaller::CurrencySettingPrefix + definition.Name, "USD")
                     : "USD";
        products.push_back(std::make_shared<StoreItemsIntegration::StandInProduct>(
            definition.Name, definition.GetCurrentStoreID(),
            StoreItemsIntegration::Price{definition.OfflinePrice, currency},
            StoreItemsIntegration::Price{definition.OfflinePrice, "USD"}));
    }
    StandInStore::Settings standIn;
    const int delayMs = settings ? settings->GetInt(SDKInstaller::LoadDelaySetting, 2000) : 2000;
    standIn.LoadDelay =
        delayMs < 0 ? std::nullopt : std::optional<float>(static_cast<float>(delayMs) / 1000.0f);
    standIn.CompleteBeforeListener = settings && settings->GetBool(SDKInstaller::CompleteFirstSetting);
    auto store =
        std::make_shared<StandInStore>(context.TryResolve<engine::Engine>().get(), std::move(products),
                                       standIn, &StoreItemsIntegration::TestPurchaseBox::Ask);
    store->SetListener(context.Resolve<StoreItemsIntegration::PurchaseDispatcher>().get());
    return store;
}

}  // namespace

void SDKInstaller::InstallBindings(di::Container& container) {
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
    // Group 0: every later service (the product analytics first) waits for the player's region.
    container.Bind<IService>().To<Statistics::RegionService>().AsSingle();
    container
        .Bind<StoreItemsIntegration::StandInStore, StoreItemsIntegration::IStore,
              StoreItemsIntegration::IPurchaseProcessor>()
        .FromMethod(&CreatePayments)
        .AsCached();
}

}  // namespace ProjectUtils
