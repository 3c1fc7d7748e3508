/*
 * Flattens the three catalogues into one library of Item records, keeps its jobs current and
 * derives the job levels from it. The Convert overloads bring each kind of record to the common
 * shape. CreateLibrary runs them over all the catalogues, and LibraryReloadHandler runs the job
 * conversion again on a balance change, writing into the Library it was given. JobItemsInfo walks
 * the library once, in its constructor, and answers from its own copies afterwards.
 */
#include "core/catalogue/GameItemsSettings.h"

#include <unordered_set>
#include <utility>

#include "core/items/ItemsNames.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace GameItemsSettings {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;
using ItemsDefinition::ItemsSections;

// A result of 0 does not tell a missing entry from one whose value is 0.
std::uint32_t Item::GetRequirementValue(std::string_view dependency) const {
    for (const Requirement& entry : Requirements) {
        if (entry.Dependency == dependency) {
            return entry.Value;
        }
    }
    return 0;
}

Library::Library(const std::vector<Item>& items)
    : ProjectUtils::Library<Item>(items, [](const Item& item) { return item.Name; }) {}

std::vector<Requirement> Convert(const CoreItems::RequirementsSet& requirements) {
    std::vector<Requirement> result;
    result.reserve(requirements.Count());
    for (const CoreItems::Requirement& entry : requirements) {
        result.push_back(Requirement{entry.Name, entry.Value});
    }
    return result;
}

Item Convert(const CoreItems::InventoryItem& item) {
    // The values are positional and must follow the field order of Item. The two payments have the
    // same type, so swapping them would still compile.
    return Item{item.Name,
                item.Category,
                item.Level,
                item.OneTimePayment,
                item.PaymentPerMonth,
                0,
                Convert(item.Requirements),
                item.Section == ItemsSections::Premium};
}

// A course record has no category and no one-time price, so the category is fixed and the price is
// zero.
Item Convert(const CoreItems::EducationItem& item) {
    return Item{item.Name,
                std::string(ItemsCategory::Education),
                item.Level,
                ProjectUtils::BigNumber::Zero,
                item.PaymentPerMonth,
                item.Duration,
                Convert(item.Requirements),
                item.Section == ItemsSections::Premium};
}

Item Convert(const CoreItems::JobItem& item) {
    // Only the additional section is told apart: a job of any other section is filed as a plain
    // job, and no job is ever marked premium.
    const std::string_view category =
        item.Section == ItemsSections::Additional ? ItemsCategory::AdditionalJob : ItemsCategory::Job;
    return Item{item.Name, std::string(category),      item.Level, item.OneTimePayment, item.IncomePerMonth,
                0,         Convert(item.Requirements), false};
}

std::shared_ptr<Library> CreateLibrary(const CoreItems::InventoryLibrary& inventory,
                                       const CoreItems::EducationLibrary& education,
                                       const CoreItems::JobLibrary& jobs) {
    std::vector<Item> items;
    items.reserve(inventory.ItemsCount() + education.ItemsCount() + jobs.ItemsCount());
    for (const CoreItems::InventoryItemPtr& item : inventory) {
        items.push_back(Convert(*item));
    }
    for (const CoreItems::EducationItemPtr& item : education) {
        items.push_back(Convert(*item));
    }
    for (const CoreItems::JobItemPtr& item : jobs) {
        items.push_back(Convert(*item));
    }
    // The catalogues may come from a downloaded bundle whose tables were checked one by one: a
    // name shared by two of them must not stop the game from starting.
    std::vector<Item> unique;
    unique.reserve(items.size());
    std::unordered_set<std::string> names;
    for (Item& item : items) {
        // The insert succeeds only for a name not seen yet: Food1, Education1, Food1 keeps the
        // first two records. The set holds its own copy of the name, so the item can be moved away
        // afterwards.
        if (names.insert(item.Name).second) {
            unique.push_back(std::move(item));
        } else {
            engine::Log::Error("Item " + item.Name + " is in two catalogues; the first record is used");
        }
    }
    // The names are unique by now, which the Library constructor requires.
    return std::make_shared<Library>(unique);
}

LibraryReloadHandler::LibraryReloadHandler(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                                           std::shared_ptr<Library> itemsLibrary)
    : m_JobLibrary(std::move(jobLibrary)), m_ItemsLibrary(std::move(itemsLibrary)) {
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
}

// Reads the job library at the moment of the call, so that library must already hold the new
// variant. All its jobs are sent, not just the changed ones.
void LibraryReloadHandler::OnBalanceChanged() {
    std::vector<Item> jobs;
    jobs.reserve(m_JobLibrary->ItemsCount());
    for (const CoreItems::JobItemPtr& job : *m_JobLibrary) {
        jobs.push_back(Convert(*job));
    }
    m_ItemsLibrary->AddItems(jobs);
}

namespace {

// The highest n from 1 up for which the name exists; none when the first is missing.
template <class TName>
std::optional<Item> LastOf(const Library& library, TName name) {
    std::optional<Item> last;
    // There is no upper bound: the first gap ends the walk, so with numbers 1, 2 and 4 present the
    // result is 2. Index 0 asks for number 1.
    for (int index = 0;; ++index) {
        std::optional<Item> item = library.GetItem(name(index));
        if (!item) {
            return last;
        }
        last = std::move(item);
    }
}

}  // namespace

JobItemsInfo::JobItemsInfo(std::shared_ptr<const Library> library) {
    DebugUtils::Assert::IsNotNull(library);
    // Without a library the list stays empty, so the maximum level is 0 and every level has no
    // last job.
    if (!library) {
        return;
    }
    // Levels must follow each other without a gap: with Job1.1, Job2.1 and Job4.1 the loop finds
    // two levels.
    for (int section = 0; library->HasItem(ItemsNames::Job(section, 0)); ++section) {
        // Additional jobs come first. A level with Job1.1 and AdditionalJob1.1 ends in
        // AdditionalJob1.1, while a level with only Job2.1 ends in Job2.1.
        std::optional<Item> last =
            LastOf(*library, [section](int index) { return ItemsNames::AdditionalJob(section, index); });
        if (!last) {
            last = LastOf(*library, [section](int index) { return ItemsNames::Job(section, index); });
        }
        // There is a value to take here: the loop condition has found the level's first job, so
        // the fallback search finds at least that one.
        m_LastItems.push_back(std::move(*last));
    }
}

std::optional<Item> JobItemsInfo::GetLastItem(std::uint32_t level) const {
    // Level 0 has to be turned away, because the unsigned level - 1 below would wrap round to a
    // huge index. Level 1 is stored at index 0.
    if (level == 0 || level > m_LastItems.size()) {
        return std::nullopt;
    }
    return m_LastItems[level - 1];
}

const std::vector<std::string>& JobItemsInfo::GetAllCategories() const {
    return ItemsCategory::GetJobCategories();
}

}  // namespace GameItemsSettings
