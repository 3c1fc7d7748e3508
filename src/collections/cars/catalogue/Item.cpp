/*
 * Takes over one row's data as a car, which must have a name, and finds its extra columns by
 * caption.
 */
#include "collections/cars/catalogue/Item.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

Item::Item(Data data)
    : m_Name(std::move(data.Name)),
      m_UpgradedItemName(std::move(data.UpgradedItemName)),
      m_TicketsCost(data.TicketsCost),
      m_Stars(data.Stars),
      m_Cooldown(data.Cooldown),
      m_BuyCost(data.BuyCost),
      m_SellCost(data.SellCost),
      m_Properties(std::move(data.Properties)) {
    DebugUtils::Assert::IsNotEmpty(m_Name);
}

std::optional<std::string_view> Item::GetProperty(std::string_view caption) const {
    const auto it = m_Properties.find(caption);
    if (it == m_Properties.end()) {
        return std::nullopt;
    }
    // The view points into m_Properties, so it must not outlive the car; an empty value is still a
    // value.
    return std::string_view(it->second);
}

}  // namespace GameCollection
