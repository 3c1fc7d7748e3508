#include "tutorial/goals/EventReporters.h"

#include "core/items/ItemsCategory.h"
#include "minigames/slots/model/Reward.h"
#include "values/Assert.h"

namespace GoalsSystem {

const std::string& CoreItemsEventsReporter::Category() const {
    static const std::string category(ItemsDefinition::ItemsCategory::Job);
    return category;
}

void CoreItemsEventsReporter::AddEvent(EventPtr event) {
    DebugUtils::Assert::IsTrue(event != nullptr);
    const std::string item = event->ItemName();
    m_Events[item] = std::move(event);
}

void CoreItemsEventsReporter::Activate(const GameCore::ItemPtr& item) {
    if (!item) {
        return;
    }
    if (const auto it = m_Events.find(item->Name()); it != m_Events.end()) {
        it->second->Report(1);
    }
}

EventReporter::EventReporter(EventPtr event) : m_Event(std::move(event)) {
    DebugUtils::Assert::IsTrue(m_Event != nullptr);
}

void BigWinEventReporter::OnReward(bool, const SlotsView::RewardPtr& reward) {
    if (dynamic_cast<const SlotsView::BigWinReward*>(reward.get()) != nullptr) {
        Report();
    }
}

}  // namespace GoalsSystem
