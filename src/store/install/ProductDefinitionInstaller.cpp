/*
 * Gives the container one ProductsConfiguration, filled with the paid products that the
 * catalogue's loader has read.
 */
#include "store/install/ProductDefinitionInstaller.h"

#include <memory>

#include "store/catalogue/ProductsConfiguration.h"
#include "store/catalogue/StoreItemsLoader.h"

namespace StoreItemsIntegration {

void ProductDefinitionInstaller::InstallBindings(di::Container& container) {
    container.Bind<ProductsConfiguration>()
        .FromMethod([](di::Container& context) {
            const auto loader = context.Resolve<StoreItems::StoreItemsLoader>();
            // Load has to come before GetProducts, just as the library's binding calls it before
            // GetItems.
            loader->Load();
            return std::make_shared<ProductsConfiguration>(loader->GetProducts());
        })
        .AsSingle();
}

}  // namespace StoreItemsIntegration
