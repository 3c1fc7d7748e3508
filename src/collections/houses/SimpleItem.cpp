/*
 * Holds the state of a house or the yacht and gives the words that states are saved as. A state
 * change on a plain item also sets its collected flag; the house decorator adds buying data and
 * forwards state changes to the item it wraps, so there is one copy of the state.
 */
#include "collections/houses/SimpleItem.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

std::string_view SimpleItemStateName(SimpleItemState state) {
    switch (state) {
        case SimpleItemState::Active:
            return "Active";
        case SimpleItemState::Completed:
            return "Completed";
        case SimpleItemState::Cooldown:
            return "Cooldown";
        case SimpleItemState::Idle:
            // Idle leaves the switch and shares the last return with any value outside the enum.
            break;
    }
    return "Idle";
}

SimpleItem::SimpleItem(std::string name, SimpleItemCategory category)
    : m_Name(std::move(name)), m_Category(category) {
    DebugUtils::Assert::IsNotEmpty(m_Name);
}

void SimpleItem::Reset() {
    m_State = SimpleItemState::Idle;
    m_IsCollected = false;
}

void SimpleItem::SetState(SimpleItemState state) {
    m_State = state;
    m_IsCollected = state == SimpleItemState::Completed;
}

HouseSimpleItemDecorator::HouseSimpleItemDecorator(SimpleItemPtr item, ProjectUtils::BigNumber cost,
                                                   platform::TimeSpan cooldown, std::uint32_t stars,
                                                   SimpleItemState resetState)
    : m_Item(std::move(item)), m_Cost(cost), m_Cooldown(cooldown), m_Stars(stars), m_ResetState(resetState) {
    DebugUtils::Assert::IsNotNull(m_Item);
}

void HouseSimpleItemDecorator::Reset() {
    m_Item->Reset();
    // Must follow the inner reset, which ends in Idle: with a reset state of Cooldown the house
    // goes to Idle and then to Cooldown.
    m_Item->SetState(m_ResetState);
}

}  // namespace GameCollection
