/*
 * Finds a service by its name in the library and asks the activator whether it is available; a
 * missing library, activator or service gives false.
 */
#include "tutorial/items/WelfareItemsInfo.h"

#include <string>
#include <utility>

namespace Tutorial {

WelfareItemsInfo::WelfareItemsInfo(std::shared_ptr<const WelfareSystem::IServiceActivator> activator,
                                   std::shared_ptr<const WelfareSystem::IServiceLibrary> library)
    : m_Activator(std::move(activator)), m_Library(std::move(library)) {}

bool WelfareItemsInfo::CouldBeActivated(std::string_view itemName) const {
    const WelfareSystem::ServicePtr service = Find(itemName);
    return service && m_Activator && m_Activator->IsAvailable(*service);
}

// Walks each category through both sections and returns the first service of that name, so with
// duplicates the earlier category wins, and within it the Video section. Null entries are skipped.
WelfareSystem::ServicePtr WelfareItemsInfo::Find(std::string_view itemName) const {
    if (!m_Library) {
        return nullptr;
    }
    for (const std::string& category : m_Library->GetCategories()) {
        for (std::string_view section : Sections) {
            for (const WelfareSystem::ServicePtr& service : m_Library->GetServices(category, section)) {
                if (service && service->Name() == itemName) {
                    return service;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace Tutorial
