/*
 * Declares the behaviour behind the speed-up panel. Its dependencies arrive through Init, its
 * label and format are set by the panel's builder, and the engine callbacks then drive it:
 * OnEnable fills the panel, Update carries out a postponed close, and UpdateView watches for the
 * end of the cooldown.
 */
#pragma once

#include <memory>

#include "core/cooldown/Cooldown.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "ui/items/cooldown/InventoryItemProvider.h"
#include "ui/items/glossary/Glossary.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"

namespace ItemsCooldownView {

// "SpeedUpCooldown": the item that is cooling down, with its timer; it closes itself once no
// cooldown runs. Speeding up needs rewarded videos, which the game does not have yet.
class CoreItemCooldownSpeedUpDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<CoreItemCooldownSpeedUpDialogBehaviour> {
public:
    using Inject = di::Deps<ItemsCooldown::Cooldown, InventoryItemProvider, GameView::IDialogPresenter,
                            LocalizationUtils::Localization, ItemsTexts::Glossary>;
    // The parameters follow the order of the types in Inject; change both together.
    void Init(std::shared_ptr<ItemsCooldown::Cooldown> cooldown,
              std::shared_ptr<InventoryItemProvider> provider,
              std::shared_ptr<GameView::IDialogPresenter> presenter,
              std::shared_ptr<LocalizationUtils::Localization> localization,
              std::shared_ptr<ItemsTexts::Glossary> glossary);

    // Not owned. While it is null the message is not written, but the rest of the panel still
    // works.
    engine::widgets::Text* m_Label = nullptr;
    // One placeholder: the item's title.
    LocalizationUtils::LocalizedText m_Format;

    // Ignores the animated flag; it only checks whether the cooldown still runs.
    void UpdateView(bool animated) override;

protected:
    void OnEnable() override;
    // Does nothing unless OnEnable has asked for a close.
    void Update(float deltaTime) override;

private:
    // Does nothing without a presenter, and leaves m_Closing unset then.
    void Close();

    std::shared_ptr<ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<InventoryItemProvider> m_ItemProvider;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
    // True from the first close request until the next OnEnable.
    bool m_Closing = false;
    // Set by OnEnable when no cooldown is active, and cleared by the next Update, which then
    // closes the panel.
    bool m_CloseOnUpdate = false;
};

}  // namespace ItemsCooldownView
