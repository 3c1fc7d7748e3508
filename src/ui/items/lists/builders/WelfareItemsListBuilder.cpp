/*
 * Builds a flat list of welfare cells from the library, one configured section after another. Each
 * section is filtered and sorted on its own, so a dear service of an earlier section still
 * precedes a cheap one of a later section.
 */
#include "ui/items/lists/builders/WelfareItemsListBuilder.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

WelfareItemsListBuilder::WelfareItemsListBuilder(
    std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> factory,
    std::shared_ptr<const WelfareSystem::IServiceLibrary> library, std::vector<std::string> sections)
    : m_Factory(std::move(factory)), m_Library(std::move(library)), m_Sections(std::move(sections)) {
    DebugUtils::Assert::IsNotNull(m_Factory);
    DebugUtils::Assert::IsNotNull(m_Library);
}

Items WelfareItemsListBuilder::GetItems(std::string_view category) {
    Items result;
    for (const std::string& section : m_Sections) {
        std::vector<WelfareSystem::ServicePtr> services = m_Library->GetServices(category, section);
        // The negated comparison also drops an effect that is NaN. Services are dereferenced
        // unchecked, so the library must return no null ones.
        std::erase_if(services,
                      [](const WelfareSystem::ServicePtr& item) { return !(item->Effect() > 0.0); });
        // Stability keeps the library's order among equal costs, such as several free videos.
        std::stable_sort(services.begin(), services.end(),
                         [](const WelfareSystem::ServicePtr& a, const WelfareSystem::ServicePtr& b) {
                             return a->Cost() < b->Cost();
                         });
        for (WelfareSystem::ServicePtr& item : services) {
            result.push_back(m_Factory->Create(std::move(item), section));
        }
    }
    return result;
}

}  // namespace ItemsListView
