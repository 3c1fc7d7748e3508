/*
 * Turns the item's name into the three things a store cell needs: a title, an icon and the dialog
 * to open. The name serves as suffix of the translation key, suffix of the sprite path and dialog
 * name, so renaming an item means renaming its text, sprite and dialog together.
 */
#include "ui/items/model/StoreTransferItem.h"

#include "values/Assert.h"

namespace ItemsView {

StoreTransferItem::StoreTransferItem(std::string name,
                                     std::shared_ptr<const LocalizationUtils::Localization> localization,
                                     std::shared_ptr<GameView::DialogManager> dialogManager,
                                     std::shared_ptr<const BaseItemsView::SpriteResources> sprites)
    : Item(std::move(name), std::string(CategoryName)),
      m_Localization(std::move(localization)),
      m_DialogManager(std::move(dialogManager)),
      m_Sprites(sprites ? std::move(sprites) : std::make_shared<BaseItemsView::SpriteResources>()) {
    DebugUtils::Assert::IsNotNull(m_Localization);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
}

std::string StoreTransferItem::GetTitle() const {
    // For a name "Coins" the key is "Store/Coins"; a missing translation gives an empty title.
    return m_Localization->Translate("Store/" + Name()).value_or(std::string());
}

std::optional<std::string> StoreTransferItem::GetIcon() const {
    return m_Sprites->Load("Icons/Store/" + Name());
}

void StoreTransferItem::OpenStore() const {
    m_DialogManager->Open(Name());
}

}  // namespace ItemsView
