#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/items/BaseItemsView.h"
#include "ui/items/DispatcherObserver.h"
#include "ui/items/ItemsView.h"
#include "ui/items/RequirementsView.h"
#include "util/localization/Localization.h"

namespace ItemsView {

// The icon of a cell's item.
class IconBehaviour final : public engine::Behaviour,
                            public IItemComponent,
                            public ProjectUtils::Injectable<IconBehaviour> {
public:
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::optional<std::string> GetIconSprite(const Item& item) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(ItemPtr item) override;

private:
    std::shared_ptr<const ISpriteAtlas> m_Atlas;
};

// Item icons under "Icons/" by category; clothes by the character's model too, extra jobs as jobs.
class SpriteAtlas final : public IconBehaviour::ISpriteAtlas {
public:
    SpriteAtlas(std::shared_ptr<const GameView::CharacterState> character,
                std::shared_ptr<const BaseItemsView::SpriteResources> sprites);

    static std::string GetIconPath(const Item& item, const std::string& model);
    std::optional<std::string> GetIconSprite(const Item& item) const override;

private:
    std::shared_ptr<const GameView::CharacterState> m_Character;
    std::shared_ptr<const BaseItemsView::SpriteResources> m_Sprites;
};

class IconBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The greyed icon of a hidden job.
class HiddenIconBehaviour final : public DispatcherObserver<HiddenIconBehaviour>, public IItemComponent {
public:
    engine::widgets::Graphic* m_Target = nullptr;
    engine::Rgba m_NormalColor;
    engine::Rgba m_HiddenColor{128, 128, 128, 255};

    void SetItem(ItemPtr item) override;
    // Forcing never shows a hidden item as normal.
    void SetHidden(bool isHidden);
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
    bool m_IsForcedHidden = false;
};

// The requirement lines of a cell, with their panel shown only when there is a line.
class RequirementsBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    engine::GameObject* m_ContentPanel = nullptr;
    RequirementsView::RequirementsListBehaviour* m_RequirementsList = nullptr;

    void SetItem(ItemPtr item) override;
};

// The hook of a cell's speed-up button.
class SpeedUpItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    void SpeedUp();
    // For a confirmation: only a yes speeds up.
    void SpeedUp(bool result);

private:
    std::shared_ptr<TimerView::ISpeedUp> m_SpeedUp;
};

// The colour of a graphic by the cell's state; white for a state without an entry.
class StateColorComponent final : public DispatcherObserver<StateColorComponent>, public IItemComponent {
public:
    struct Target {
        InventoryItem::State State = InventoryItem::State::Locked;
        engine::Rgba Color;
    };

    std::vector<Target> m_Colors;
    engine::widgets::Graphic* m_Target = nullptr;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
};

// The objects shown for the cell's state; every other target is hidden.
class StateViewComponent final : public DispatcherObserver<StateViewComponent>, public IItemComponent {
public:
    struct Target {
        InventoryItem::State m_State = InventoryItem::State::Locked;
        engine::GameObject* m_Target = nullptr;
    };

    std::vector<Target> m_Targets;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
};

// Hands the cell item's timer to the timer views of the cell.
class TimerItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
};

// A shortcut cell that opens a store dialog; its name is the dialog's.
class StoreTransferItem final : public Item {
public:
    static constexpr std::string_view CategoryName = "StoreTransfer";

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

class StoreTransferItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(ItemPtr item) override;
    void OpenStore();

private:
    std::shared_ptr<const StoreTransferItem> m_Item;
};

}  // namespace ItemsView
