/*
 * Gives up an unfinished course by clearing its experience, deactivating it and then posting one
 * update. A request that does not qualify returns before anything changes, so observers are not
 * woken for it.
 */
#include "core/quit/QuitEducationProcessor.h"

#include "core/items/IItem.h"
#include "core/items/ITemporalItem.h"
#include "values/Assert.h"

namespace GameCore {

QuitEducationProcessor::QuitEducationProcessor(
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
    std::shared_ptr<IItemsProcessor> itemsProcessor, std::shared_ptr<const IItemsFactory> itemsFactory,
    std::shared_ptr<IExperience> experience)
    : m_UpdateDispatcher(std::move(updateDispatcher)),
      m_ItemsProcessor(std::move(itemsProcessor)),
      m_ItemsFactory(std::move(itemsFactory)),
      m_Experience(std::move(experience)) {
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
    DebugUtils::Assert::IsNotNull(m_ItemsFactory);
    DebugUtils::Assert::IsNotNull(m_Experience);
}

void QuitEducationProcessor::Quit(std::string_view itemName) {
    const ItemPtr item = m_ItemsFactory->Create(itemName);
    const auto* course = dynamic_cast<const ITemporalItem*>(item.get());
    // The null test must come first, as it guards Duration(); it also covers a null item, since
    // casting null gives null. With a duration of 12, 11 periods can be given up and 12 cannot.
    if (course == nullptr || m_Experience->GetPeriods(itemName) >= course->Duration()) {
        return;
    }
    m_Experience->ResetItem(itemName, 0);
    m_ItemsProcessor->Deactivate(item);
    m_UpdateDispatcher->Post();
}

}  // namespace GameCore
