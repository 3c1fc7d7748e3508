#pragma once

#include <memory>

#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/settings/Library.h"
#include "di/Deps.h"

namespace GameItemsSettings {

// Puts the jobs of a new job variant into the flat library under their names. Jobs the new
// variant lacks keep their records.
class LibraryReloadHandler final : public CoreItems::IJobBalanceHandler {
public:
    using Inject = di::Deps<CoreItems::JobLibrary, Library>;

    LibraryReloadHandler(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                         std::shared_ptr<Library> itemsLibrary);
    void OnBalanceChanged() override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<Library> m_ItemsLibrary;
};

}  // namespace GameItemsSettings
