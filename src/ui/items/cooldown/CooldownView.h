#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/IDurationInfo.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenter.h"
#include "ui/items/CellComponents.h"
#include "ui/items/Glossary.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"

namespace engine::widgets {
class Image;
class Text;
}  // namespace engine::widgets

namespace ItemsCooldownView {

struct IconsPair {
    std::string FirstSprite;
    std::string SecondSprite;
};

// The two tools shown at work on a cooling cell, by the item's category.
class SpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/";

    explicit SpriteAtlas(std::map<std::string, IconsPair, std::less<>> spriteMatcher)
        : m_SpriteMatcher(std::move(spriteMatcher)) {}
    // The category table's tools: "Food" -> "Icons/Pan", "Icons/Spatula" and so on.
    static std::shared_ptr<SpriteAtlas> CreateDefault();

    std::optional<IconsPair> TryGetSprites(std::string_view category) const;

private:
    std::map<std::string, IconsPair, std::less<>> m_SpriteMatcher;
};

// The cell model of the item that is cooling down, for the dialogs that show it.
class InventoryItemProvider {
public:
    using Inject = di::Deps<CoreItems::InventoryLibrary, CoreItems::EducationLibrary,
                            ItemsViewIntegration::InventoryItemsFactory>;
    InventoryItemProvider(std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                          std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
                          std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory);

    // An inventory item with its category or a course ("Education"); null for any other name.
    ItemsView::ItemPtr GetItemByName(std::string_view name) const;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_Factory;
};

// Two tools at work over a cell: one slides, one turns, while their holders jump about. The
// loop is built anew at each start; stopping shrinks the tools away.
class CooldownAnimationBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<CooldownAnimationBehaviour> {
public:
    static constexpr float ScaleDuration = 0.15f;
    static constexpr float LoopDuration = 0.75f;
    static constexpr int Legs = 15;

    using Inject = di::Deps<di::Optional<SpriteAtlas>>;
    void Init(di::Optional<SpriteAtlas> atlas) { m_SpriteAtlas = std::move(atlas); }

    engine::RectTransform* m_ToolsTransform = nullptr;
    // [0] slides, [1] turns.
    std::array<engine::RectTransform*, 2> m_Tools{};
    // Jumped between fixed places.
    std::array<engine::RectTransform*, 2> m_ToolsPositions{};
    engine::widgets::Image* m_First = nullptr;
    engine::widgets::Image* m_Second = nullptr;

    bool IsPlaying() const { return m_MainSeq.IsActive(); }
    void PlayAnim();
    void StopAnim();
    void StopAnimImmediately();
    // A category without a pair keeps the images.
    void SetCategory(std::string_view itemCategory);

protected:
    void OnDestroy() override;

private:
    void Kill();

    std::shared_ptr<const SpriteAtlas> m_SpriteAtlas;
    engine::tween::Sequence m_MainSeq;
    engine::tween::Tween m_ScaleTween;
};

// On a cell: the tools work exactly while its item is in the speed-up state, the icon hidden
// meanwhile.
class CoreItemCooldownAnimationBehaviour final : public engine::Behaviour,
                                                 public ItemsView::IItemComponent,
                                                 public ProjectUtils::IUpdateComponent {
public:
    CooldownAnimationBehaviour* m_Animation = nullptr;
    ItemsView::HiddenIconBehaviour* m_Icon = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const ItemsView::InventoryItem> m_Item;
};

// "SpeedUpCooldown": the item that is cooling down, with its timer; it closes itself once no
// cooldown runs. Speeding up needs rewarded videos, which the game does not have yet.
class CoreItemCooldownSpeedUpDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<CoreItemCooldownSpeedUpDialogBehaviour> {
public:
    using Inject = di::Deps<ItemsCooldown::Cooldown, InventoryItemProvider, GameView::IDialogPresenter,
                            LocalizationUtils::Localization, ItemsTexts::Glossary>;
    void Init(std::shared_ptr<ItemsCooldown::Cooldown> cooldown,
              std::shared_ptr<InventoryItemProvider> provider,
              std::shared_ptr<GameView::IDialogPresenter> presenter,
              std::shared_ptr<LocalizationUtils::Localization> localization,
              std::shared_ptr<ItemsTexts::Glossary> glossary);

    engine::widgets::Text* m_Label = nullptr;
    // One placeholder: the item's title.
    LocalizationUtils::LocalizedText m_Format;

    void UpdateView(bool animated) override;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    void Close();

    std::shared_ptr<ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<InventoryItemProvider> m_ItemProvider;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
    bool m_Closing = false;
    bool m_CloseOnUpdate = false;
};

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

// The cell's tools over its icon: a holder the size of the icon, two tool images in two places.
struct CooldownCellParts {
    static CoreItemCooldownAnimationBehaviour* Add(engine::GameObject& icon,
                                                   ItemsView::HiddenIconBehaviour* hidden);
};

// The panels of the dialogs that speed up and start an item's cooldown.
struct CooldownDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate SpeedUpDialog{"SpeedUpCooldown",
                                                                "Prefabs/UpdateCooldownItemDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate StartDialog{"StartCooldown",
                                                              "Prefabs/GetCooldownItemDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {SpeedUpDialog, StartDialog};
    static constexpr std::string_view SpeedUpTitleKey = "GUI/CooldownSpeedUpTitle";
    static constexpr std::string_view StartMessageKey = "GUI/CooldownStartMessage";
    static constexpr std::string_view StartButtonKey = "GUI/CooldownStart";

    static void Register(engine::Templates& templates);
};

// The tools table, the cooling item's provider and the dialog templates.
class CooldownViewInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsCooldownView
