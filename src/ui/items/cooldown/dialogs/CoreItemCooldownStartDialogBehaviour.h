#pragma once

#include <memory>

#include "core/cooldown/CooldownController.h"
#include "core/cooldown/IDurationInfo.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace ItemsCooldownView {

// "StartCooldown": says how many days the item takes and starts its cooldown.
class CoreItemCooldownStartDialogBehaviour final
    : public engine::Behaviour,
      public ItemsView::IItemComponent,
      public ProjectUtils::Injectable<CoreItemCooldownStartDialogBehaviour> {
public:
    using Inject =
        di::Deps<ItemsCooldown::CooldownController, ItemsCooldown::IDurationInfo, ItemsView::IActivator,
                 GameView::IDialogPresenter, LocalizationUtils::Localization>;
    void Init(std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
              std::shared_ptr<ItemsCooldown::IDurationInfo> durationInfo,
              std::shared_ptr<ItemsView::IActivator> activator,
              std::shared_ptr<GameView::IDialogPresenter> presenter,
              std::shared_ptr<LocalizationUtils::Localization> localization);

    engine::widgets::Text* m_Label = nullptr;
    // One placeholder: the wait in game days.
    LocalizationUtils::LocalizedText m_Format;

    void SetItem(ItemsView::ItemPtr item) override;
    // Wired to the start button; a refused start still closes the dialog.
    void StartCooldown();
    // A rewarded reward takes the item at once; a skipped one changes nothing.
    void OnLaunchCompleted(bool rewarded);

private:
    std::shared_ptr<ItemsCooldown::CooldownController> m_Cooldown;
    std::shared_ptr<ItemsCooldown::IDurationInfo> m_DurationInfo;
    std::shared_ptr<ItemsView::IActivator> m_Activator;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ItemsView::ItemPtr m_Item;
};

}  // namespace ItemsCooldownView
