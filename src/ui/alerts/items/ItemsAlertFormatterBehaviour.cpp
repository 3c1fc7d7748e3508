/*
 * Turns the state of an ItemsAlert into the two texts of its dialog. GetAlertType picks the kind,
 * FindMessage looks that kind up among the configured messages, and each part is localized from
 * the entry found. Start sends the first part and then the second through their events.
 */
#include "ui/alerts/items/ItemsAlertFormatterBehaviour.h"

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "util/localization/LocalizedTextExtension.h"
#include "values/Duration.h"

namespace GameView {

int ItemsAlertFormatterBehaviour::FindLostJob() const {
    if (!m_Alert) {
        return NotFound;
    }
    const std::vector<ItemsView::ItemPtr> lost = m_Alert->GetLostItems();
    for (std::size_t i = 0; i < lost.size(); ++i) {
        if (lost[i]->Category() == ItemsDefinition::ItemsCategory::Job) {
            return static_cast<int>(i);
        }
    }
    return NotFound;
}

ItemsAlertFormatterBehaviour::AlertType ItemsAlertFormatterBehaviour::GetAlertType() const {
    // A lost job outranks months that are still running, so a lost job with 2 months left gives
    // JobLost.
    if (FindLostJob() != NotFound) {
        return AlertType::JobLost;
    }
    // With no lost job and no months left the kind falls to ItemsLost, even if dependencies are
    // still missing. A null alert ends there too.
    if (m_Alert && m_Alert->GetPeriods() != 0) {
        return AlertType::JobWillLost;
    }
    return AlertType::ItemsLost;
}

const ItemsAlertFormatterBehaviour::Message* ItemsAlertFormatterBehaviour::FindMessage() const {
    const AlertType type = GetAlertType();
    // The first entry of a kind wins. A kind without an entry gives null, and both parts then come
    // out empty.
    for (const Message& message : m_Messages) {
        if (message.Type == type) {
            return &message;
        }
    }
    return nullptr;
}

std::string ItemsAlertFormatterBehaviour::GetFirstPart() const {
    const Message* message = FindMessage();
    if (message == nullptr || !m_Localization) {
        return {};
    }
    const std::uint32_t periods = m_Alert ? m_Alert->GetPeriods() : 0;
    const TextUtils::FormatArg args[] = {TextUtils::FormatArg(ProjectUtils::Duration::Months(periods))};
    return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, message->FirstPart, args);
}

std::string ItemsAlertFormatterBehaviour::GetSecondPart() const {
    const Message* message = FindMessage();
    if (message == nullptr || !m_Localization) {
        return {};
    }
    return message->SecondPart.ToString(*m_Localization);
}

void ItemsAlertFormatterBehaviour::Start() {
    m_OnFirstPartChanged.Invoke(GetFirstPart());
    m_OnSecondPartChanged.Invoke(GetSecondPart());
}

}  // namespace GameView
