/*
 * Declares a cell item that keeps no state beyond its name and three shared services, which the
 * title, icon and open calls query afresh. Nothing is cached, so a title follows the localization
 * object as it is at the time of the call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/dialogs/DialogManager.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"

namespace ItemsView {

// A shortcut cell that opens a store dialog; its name is the dialog's.
class StoreTransferItem final : public Item {
public:
    static constexpr std::string_view CategoryName = "StoreTransfer";

    // Sprites may be left out: a null pointer is replaced by a default-constructed
    // SpriteResources, so GetIcon can dereference it unchecked.
    StoreTransferItem(std::string name, std::shared_ptr<const LocalizationUtils::Localization> localization,
                      std::shared_ptr<GameView::DialogManager> dialogManager,
                      std::shared_ptr<const BaseItemsView::SpriteResources> sprites = nullptr);

    std::string GetTitle() const;
    std::optional<std::string> GetIcon() const;
    void OpenStore() const;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const BaseItemsView::SpriteResources> m_Sprites;
};

}  // namespace ItemsView
