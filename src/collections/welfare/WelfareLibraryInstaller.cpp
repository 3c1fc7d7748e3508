/*
 * Binds two singletons: the welfare catalogue, built by CreateLibrary, and the validator that
 * judges a replacement table. Both use the same table name and the same ItemsReader, so a row is
 * judged by one set of rules in either place. They differ in what a bad row costs: the catalogue
 * loses that row, the validator refuses the whole table.
 */
#include "collections/welfare/WelfareLibraryInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "collections/welfare/catalogue/ItemsReader.h"
#include "collections/welfare/catalogue/WelfareRemoteBalanceValidator.h"
#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "engine/Log.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace WelfareIntegration {

void WelfareLibraryInstaller::InstallBindings(di::Container& container) {
    container.Bind<WelfareItems::Library>().FromMethod(&CreateLibrary).AsSingle();
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([](di::Container&) {
            return std::make_shared<WelfareItems::WelfareRemoteBalanceValidator>(
                std::string(ProjectUtils::BalanceConfigurator::Welfare));
        })
        .AsSingle();
}

// The built-in table keeps the rows it can read.
std::shared_ptr<WelfareItems::Library> WelfareLibraryInstaller::CreateLibrary(di::Container& context) {
    WelfareItems::ItemsReader reader(
        context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(ProjectUtils::BalanceConfigurator::Welfare));
    std::vector<WelfareItems::ItemPtr> items;
    // Read fills the list even when it returns false, so the catalogue below is still built from
    // the rows that did read.
    if (!reader.Read(items)) {
        engine::Log::Warning("The table Welfare has rows that cannot be read; they are left out");
    }
    return std::make_shared<WelfareItems::Library>(items);
}

}  // namespace WelfareIntegration
