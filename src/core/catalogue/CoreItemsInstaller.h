#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/jobs/HardModeJobBalanceComponent.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "core/catalogue/jobs/RemoteEditsJobBalanceComponent.h"
#include "core/catalogue/jobs/TutorialJobBalanceComponent.h"
#include "di/Container.h"

namespace GameCore {

// The three item catalogues read once from the balance tables, and the job table's variants:
// the keyless save handler that chooses the life's variant (ahead of the core's own save handlers
// in the save order), the manager, its variant steps in the order remote edits, hard mode, tutorial, and
// the dispatcher of the change. Needs ProjectUtils::BalanceLoader and ProjectUtils::GameState.
class CoreItemsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<CoreItems::JobLibrary> CreateJobLibrary(di::Container& context);
    static std::vector<CoreItems::JobItemPtr> ReadJobItems(di::Container& context);
    static std::shared_ptr<CoreItems::InventoryLibrary> CreateInventoryLibrary(di::Container& context);
    static std::shared_ptr<CoreItems::EducationLibrary> CreateEducationLibrary(di::Container& context);
    // A missing or empty table gives a table that changes nothing.
    static std::shared_ptr<const CoreItems::JobItemsModifiersTable> CreateJobItemsModifier(
        di::Container& context, std::string_view fileName);
    static std::shared_ptr<CoreItems::RemoteEditsJobBalanceComponent> CreateRemoteEditsJobBalanceComponent(
        di::Container& context);
    static std::shared_ptr<CoreItems::HardModeJobBalanceComponent> CreateHardModeJobBalanceComponent(
        di::Container& context);
    static std::shared_ptr<CoreItems::TutorialJobBalanceComponent> CreateTutorialJobBalanceComponent(
        di::Container& context);
};

}  // namespace GameCore
