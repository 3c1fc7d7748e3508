#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/analyzers/ItemsActivationAnalyzer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/dialogs/IPurchaseAlert.h"
#include "shell/tutorial/IItemsTutorialController.h"
#include "ui/alertlevels/AlertType.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// Whether taking an item first asks the player: it would bring the balance low within three
// months (and it is not low already), and warnings of that kind are shown in this game.
class ActivationAlert final : public GameView::IPurchaseAlert {
public:
    using Interfaces = di::Types<GameView::IPurchaseAlert>;
    using Inject = di::Deps<di::Optional<Tutorial::IItemsTutorialController>,
                            GameView::ItemsActivationAnalyzer, GameView::IAlertLevel>;
    ActivationAlert(std::shared_ptr<const Tutorial::IItemsTutorialController> tutorialController,
                    std::shared_ptr<const GameView::ItemsActivationAnalyzer> analyzer,
                    std::shared_ptr<const GameView::IAlertLevel> alertLevel);

    bool IsActive(const Item& item) const { return IsActive(item.Name()); }
    bool IsActive(std::string_view itemName) const override;
    // 1 when taking the item leads to a low balance, else 0.
    std::uint32_t GetAlertLevel(std::string_view itemName) const;

private:
    std::shared_ptr<const Tutorial::IItemsTutorialController> m_TutorialController;
    std::shared_ptr<const GameView::ItemsActivationAnalyzer> m_Analyzer;
    std::shared_ptr<const GameView::IAlertLevel> m_AlertLevel;
};

}  // namespace ItemsView
