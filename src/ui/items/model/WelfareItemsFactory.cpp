/*
 * Assembles a welfare cell item from a service: looks up the title, converts its case, makes a
 * cooldown timer for the service's name and passes the lot to WelfareItem with the shared
 * activator.
 */
#include "ui/items/model/WelfareItemsFactory.h"

#include <utility>

#include "ui/items/model/WelfareItem.h"
#include "ui/items/timers/WelfareCooldownTimer.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

WelfareItemsFactory::WelfareItemsFactory(std::shared_ptr<WelfareSystem::IServiceActivator> activator,
                                         std::shared_ptr<const WelfareSystem::ICooldownPeriods> cooldown,
                                         std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Activator(std::move(activator)), m_Cooldown(std::move(cooldown)), m_Glossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

// The service must not be null, since its name is read before WelfareItem gets to assert it.
ItemsView::ItemPtr WelfareItemsFactory::Create(WelfareSystem::ServicePtr item, std::string section) const {
    // A service without a title shows its name, so a missing text is seen rather than blank.
    std::string title = m_Glossary->GetTitle(item->Name()).value_or(item->Name());
    // Runs after the fallback, so a bare name is upper-cased too; the culture's own casing rules
    // apply.
    title = m_Glossary->GetLocalization().GetFormatProvider().GetCulture().ToUpper(title);
    // Made while item is still held, because the return statement moves it away.
    auto timer = std::make_shared<TimerView::WelfareCooldownTimer>(item->Name(), m_Cooldown);
    return std::make_shared<WelfareItem>(std::move(section), std::move(title), std::move(timer), m_Activator,
                                         std::move(item));
}

}  // namespace ItemsViewIntegration
