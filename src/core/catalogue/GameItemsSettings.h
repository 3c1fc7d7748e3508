#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CatalogueItems.h"
#include "core/catalogue/CatalogueLibraries.h"
#include "core/catalogue/JobBalance.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/ItemsCategories.h"
#include "di/Deps.h"
#include "values/BigNumber.h"
#include "values/Library.h"

namespace GameItemsSettings {

// One requirement of an item as the screens read it.
struct Requirement {
    static constexpr std::string_view Age = "Age";
    // Requirements of a category are named after it.
    static constexpr std::string_view Happiness = ItemsDefinition::ItemsCategory::Happiness;
    static constexpr std::string_view Collection = ItemsDefinition::ItemsCategory::Collection;

    std::string Dependency;
    std::uint32_t Value = 0;

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

// Every item of the three catalogues in one shape: jobs pay their income as PaymentPerMonth and
// take the category "AdditionalJob" in the additional section; courses carry their months.
struct Item {
    std::string Name;
    std::string Category;
    std::uint32_t Level = 0;
    ProjectUtils::BigNumber OneTimePayment;
    ProjectUtils::BigNumber PaymentPerMonth;
    std::uint32_t Duration = 0;
    std::vector<Requirement> Requirements;
    bool IsPremium = false;

    // The value of the first entry with the dependency, 0 when none.
    std::uint32_t GetRequirementValue(std::string_view dependency) const;
};

// The flat item library by name. Names must be unique over the catalogues: a repeated one
// throws std::invalid_argument at construction. AddItems replaces records by name.
class Library final : public ProjectUtils::Library<Item> {
public:
    explicit Library(const std::vector<Item>& items);
};

std::vector<Requirement> Convert(const CoreItems::RequirementsSet& requirements);
Item Convert(const CoreItems::InventoryItem& item);
Item Convert(const CoreItems::EducationItem& item);
// The experience entry is already part of the job's requirement set; it is not added again.
Item Convert(const CoreItems::JobItem& item);

// Inventory, then education, then jobs. A name already taken by an earlier record is logged and
// skipped.
std::shared_ptr<Library> CreateLibrary(const CoreItems::InventoryLibrary& inventory,
                                       const CoreItems::EducationLibrary& education,
                                       const CoreItems::JobLibrary& jobs);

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

// The job levels of the flat library found by the job names: level L exists while "JobL.1" does,
// and its last job is the highest "AdditionalJobL.n" reached counting from 1, or the highest
// "JobL.n" when the level has no additional job. Computed once.
class JobItemsInfo {
public:
    using Inject = di::Deps<Library>;

    explicit JobItemsInfo(std::shared_ptr<const Library> library);

    std::uint32_t GetMaxLevel() const { return static_cast<std::uint32_t>(m_LastItems.size()); }
    // None for level 0 or above the maximum.
    std::optional<Item> GetLastItem(std::uint32_t level) const;
    // The job categories: "Job", "AdditionalJob".
    const std::vector<std::string>& GetAllCategories() const;

private:
    std::vector<Item> m_LastItems;
};

}  // namespace GameItemsSettings
