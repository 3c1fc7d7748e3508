/*
 * Constructs the welfare cell item and asserts the two collaborators its methods dereference.
 */
#include "ui/items/model/WelfareItem.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsViewIntegration {

// The base is initialised before the members, so item is read here before it is moved into m_Item;
// the null checks let construction reach the asserts below.
WelfareItem::WelfareItem(std::string section, std::string title, std::shared_ptr<TimerView::ITimer> cooldown,
                         std::shared_ptr<WelfareSystem::IServiceActivator> activator,
                         WelfareSystem::ServicePtr item)
    : ItemsView::WelfareItem(item ? item->Name() : std::string(), item ? item->Category() : std::string()),
      m_Section(std::move(section)),
      m_Title(std::move(title)),
      m_Cooldown(std::move(cooldown)),
      m_Activator(std::move(activator)),
      m_Item(std::move(item)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Item);
}

}  // namespace ItemsViewIntegration
