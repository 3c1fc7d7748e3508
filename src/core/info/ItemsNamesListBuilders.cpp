/*
 * Turns the catalogue's naming scheme into lists of item names. Names are generated by index and
 * looked up in the library, and a run ends at the first name the library lacks, so no item count
 * is stored. The premium, job and welfare builders wrap the basic one and differ in the names they
 * feed it and in the order of the result.
 */
#include "core/info/ItemsNamesListBuilders.h"

#include <algorithm>

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

ItemsNamesListBuilder::ItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

std::vector<std::string> ItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list;
    Build([category](int index) { return ItemsNames::GetName(category, index); }, list);
    return list;
}

// Indexes must have no gaps: with items at 0, 1 and 3, only 0 and 1 are listed. The list is not
// cleared, so callers can chain several runs into it.
void ItemsNamesListBuilder::Build(const NameBuilder& nameBuilder, std::vector<std::string>& list) const {
    for (int index = 0;; ++index) {
        std::string name = nameBuilder(index);
        if (!m_Library->HasItem(name)) {
            return;
        }
        list.push_back(std::move(name));
    }
}

// The library is copied into both members: m_Library reads payments from the typed items, m_Names
// only tests names.
PremiumInventoryItemsNamesListBuilder::PremiumInventoryItemsNamesListBuilder(
    std::shared_ptr<const GameItemsSettings::Library> library)
    : m_Library(library), m_Names(library) {}

std::vector<std::string> PremiumInventoryItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list = m_Names.Build(category);
    const std::string premium = ItemsNames::Premium(category);
    m_Names.Build([&premium](int index) { return ItemsNames::GetName(premium, index); }, list);
    // The names were found in this same library just before, so the item is dereferenced without a
    // check.
    const auto payment = [this](const std::string& name) {
        return m_Library->GetItem(name)->PaymentPerMonth;
    };
    // Equal payments keep the plain item first.
    std::stable_sort(list.begin(), list.end(),
                     [&](const std::string& a, const std::string& b) { return payment(a) < payment(b); });
    return list;
}

JobItemsNamesListBuilder::JobItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Names(std::move(library)) {}

std::vector<std::string> JobItemsNamesListBuilder::Build(int section) const {
    std::vector<std::string> list;
    m_Names.Build([section](int index) { return ItemsNames::Job(section, index); }, list);
    m_Names.Build([section](int index) { return ItemsNames::AdditionalJob(section, index); }, list);
    return list;
}

// A level counts as missing only if it has neither a main nor an additional job.
std::vector<std::string> JobItemsNamesListBuilder::Build() const {
    std::vector<std::string> list;
    for (int section = 0;; ++section) {
        std::vector<std::string> names = Build(section);
        if (names.empty()) {
            return list;
        }
        list.insert(list.end(), names.begin(), names.end());
    }
}

WelfareItemsNamesListBuilder::WelfareItemsNamesListBuilder(
    std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Names(std::move(library)) {}

// The video name goes in without a library lookup, so the list has at least one entry for any
// category.
std::vector<std::string> WelfareItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list{ItemsNames::Video(category)};
    m_Names.Build([category](int index) { return ItemsNames::GetName(category, index); }, list);
    return list;
}

}  // namespace GameCore
