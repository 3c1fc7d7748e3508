/*
 * Wires the catalogue from table to lookup: a reader parses rows, a loader feeds it the balance
 * table, and the library is built from the loaded items. The validator for downloaded tables is
 * handed the same reader binding and the same table name as the loader.
 */
#include "store/install/StoreItemsInstaller.h"

#include <memory>
#include <string>

#include "core/catalogue/BalanceLoader.h"
#include "platform/ApplicationInfo.h"
#include "store/catalogue/Library.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsLoader.h"
#include "store/catalogue/StoreItemsReader.h"
#include "store/catalogue/StoreItemsRemoteBalanceValidator.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace StoreItems {

void StoreItemsInstaller::InstallBindings(di::Container& container) {
    container.Bind<StoreItemsReader>()
        .FromMethod([](di::Container& context) {
            const auto application = context.TryResolve<platform::ApplicationInfo>();
            // Falls back to the default identifier when the application info is absent or its
            // identifier is empty. The reader puts this text in front of each product's store id,
            // so a different value changes the ids that products are asked for by.
            std::string identifier = application && !application->Identifier.empty()
                                         ? application->Identifier
                                         : std::string(platform::ApplicationInfo::DefaultIdentifier);
            return std::make_shared<StoreItemsReader>(RewardColumnReader::Installed(), std::move(identifier),
                                                      false);
        })
        .AsSingle();
    container.Bind<StoreItemsLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<StoreItemsLoader>(context.Resolve<StoreItemsReader>(),
                                                      context.Resolve<ProjectUtils::BalanceLoader>(),
                                                      std::string(FileName));
        })
        .AsSingle();
    container.Bind<Library>()
        .FromMethod([](di::Container& context) {
            const auto loader = context.Resolve<StoreItemsLoader>();
            // Load must run before GetItems, as the library is built from the list returned at
            // that moment.
            loader->Load();
            return std::make_shared<Library>(loader->GetItems());
        })
        .AsSingle();
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([](di::Container& context) {
            // Validate reads into this reader and then clears it. As the loader has the same one,
            // no code may count on the reader's entries outlasting a check.
            return std::make_shared<StoreItemsRemoteBalanceValidator>(context.Resolve<StoreItemsReader>(),
                                                                      std::string(FileName));
        })
        .AsSingle();
}

}  // namespace StoreItems
