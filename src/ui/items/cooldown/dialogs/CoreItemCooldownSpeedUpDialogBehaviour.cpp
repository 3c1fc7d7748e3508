/*
 * Fills the speed-up panel from the running cooldown each time it is enabled, and closes it when
 * there is none. OnEnable looks up the cooling item by name and writes the message; UpdateView
 * checks again on each refresh. Both ways of closing end in Close, which asks the presenter only
 * once per enabling.
 */
#include "ui/items/cooldown/dialogs/CoreItemCooldownSpeedUpDialogBehaviour.h"

#include <string>
#include <utility>

#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/model/Item.h"

namespace ItemsCooldownView {

void CoreItemCooldownSpeedUpDialogBehaviour::Init(
    std::shared_ptr<ItemsCooldown::Cooldown> cooldown, std::shared_ptr<InventoryItemProvider> provider,
    std::shared_ptr<GameView::IDialogPresenter> presenter,
    std::shared_ptr<LocalizationUtils::Localization> localization,
    std::shared_ptr<ItemsTexts::Glossary> glossary) {
    m_Cooldown = std::move(cooldown);
    m_ItemProvider = std::move(provider);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Glossary = std::move(glossary);
}

void CoreItemCooldownSpeedUpDialogBehaviour::Close() {
    // UpdateView can find the cooldown over several times before the panel is gone; the flag lets
    // only the first request through.
    if (!m_Closing && m_DialogPresenter) {
        m_Closing = true;
        m_DialogPresenter->Close();
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::OnEnable() {
    // Reset here so that a panel enabled again can close again.
    m_Closing = false;
    if (!m_Cooldown || !m_Cooldown->IsActive()) {
        // The panel is enabled before the presenter shows it: close it on its first frame.
        m_CloseOnUpdate = true;
        return;
    }
    const std::string& name = m_Cooldown->GetItemName();
    if (m_ItemProvider) {
        // An unknown item skips only the cell parts; the message below needs just the name.
        if (ItemsView::ItemPtr item = m_ItemProvider->GetItemByName(name)) {
            BaseItemsView::ItemsHelper::SetItem(GetGameObject(), item);
        }
    }
    if (m_Label && m_Localization) {
        // Falls back twice: to the raw item name without a glossary title, then to the text key
        // itself when formatting yields nothing.
        const std::string title = m_Glossary ? m_Glossary->GetTitle(name).value_or(name) : name;
        m_Label->SetText(m_Localization->Format(m_Format.m_LocalizationPattern, {title})
                             .value_or(m_Format.m_LocalizationPattern));
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::Update(float) {
    if (m_CloseOnUpdate) {
        m_CloseOnUpdate = false;
        Close();
    }
}

void CoreItemCooldownSpeedUpDialogBehaviour::UpdateView(bool) {
    if (!m_Cooldown || !m_Cooldown->IsActive()) {
        Close();
    }
}

}  // namespace ItemsCooldownView
