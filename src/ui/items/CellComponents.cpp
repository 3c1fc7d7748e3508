/*
 * Fills the parts of an item cell from the item handed to each component's SetItem. Components
 * that need more than the base item narrow it with a dynamic cast, and an item of another type
 * then counts as no item. Those whose look can change keep the item and read its state again in
 * UpdateView, which SetItem also calls at once; the others read the item when it is set. The
 * widgets are raw pointers wired from outside, and a null one is skipped.
 */
#include "ui/items/CellComponents.h"

#include "core/items/ItemsNames.h"
#include "ui/items/ItemTimers.h"
#include "values/Assert.h"

namespace ItemsView {

void IconBehaviour::SetItem(ItemPtr item) {
    if (item == nullptr || m_Icon == nullptr || m_Atlas == nullptr) {
        return;
    }
    std::optional<std::string> sprite = m_Atlas->GetIconSprite(*item);
    // An item without a sprite clears the previous picture; the enabled state of the image is not
    // touched here.
    m_Icon->SetSprite(sprite.value_or(std::string()));
}

SpriteAtlas::SpriteAtlas(std::shared_ptr<const GameView::CharacterState> character,
                         std::shared_ptr<const BaseItemsView::SpriteResources> sprites)
    : m_Character(std::move(character)), m_Sprites(std::move(sprites)) {
    // The sprites are required because GetIconSprite dereferences them unchecked, while the
    // character may be null.
    DebugUtils::Assert::IsNotNull(m_Sprites);
}

std::string SpriteAtlas::GetIconPath(const Item& item, const std::string& model) {
    // The folder comes from IconsOf, not from the item's own category, so several categories can
    // share one folder of icons.
    const std::string category(ItemsDefinition::ItemsCategory::IconsOf(item.Category()));
    if (category == ItemsDefinition::ItemsCategory::Clothes) {
        return "Icons/" + category + "/" + model + "/" + item.Name();
    }
    return "Icons/" + category + "/" + item.Name();
}

std::optional<std::string> SpriteAtlas::GetIconSprite(const Item& item) const {
    // The model is read at each lookup, so a change of model shows the next time an icon is asked
    // for. Without a character the model is empty, which matters just for clothes.
    return m_Sprites->Load(GetIconPath(item, m_Character ? m_Character->Model : std::string()));
}

void IconBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<IconBehaviour::ISpriteAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IconBehaviour::ISpriteAtlas> {
            return std::make_shared<SpriteAtlas>(
                context.TryResolve<GameView::CharacterState>(),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
}

void HiddenIconBehaviour::SetItem(ItemPtr item) {
    // A null item, or one that is no InventoryItem, is stored as null and drawn in the hidden
    // colour.
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void HiddenIconBehaviour::SetHidden(bool isHidden) {
    m_IsForcedHidden = isHidden;
    UpdateView(false);
}

void HiddenIconBehaviour::UpdateView(bool) {
    if (m_Target == nullptr) {
        return;
    }
    // Any one of the three conditions is enough, so lifting the forced state restores the normal
    // colour only for an item that is not hidden itself.
    bool hidden = m_IsForcedHidden || m_Item == nullptr || m_Item->IsHidden();
    m_Target->SetColour(hidden ? m_HiddenColor : m_NormalColor);
}

void RequirementsBehaviour::SetItem(ItemPtr item) {
    // Stays empty for a null or other item, and the code below still runs, hiding the panel and
    // handing the list an empty set.
    std::vector<RequirementsView::RequirementPtr> lines;
    if (auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item)) {
        lines = inventory->GetRequirements();
    }
    if (m_ContentPanel != nullptr) {
        m_ContentPanel->SetActive(!lines.empty());
    }
    if (m_RequirementsList != nullptr) {
        m_RequirementsList->Set(lines);
    }
}

void SpeedUpItemBehaviour::SetItem(ItemPtr item) {
    auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item);
    // Overwritten even when there is nothing to speed up, so a reused cell can't activate the
    // previous item's speed-up.
    m_SpeedUp = inventory ? inventory->SpeedUp() : nullptr;
}

void SpeedUpItemBehaviour::SpeedUp() {
    if (m_SpeedUp != nullptr) {
        m_SpeedUp->Activate();
    }
}

void SpeedUpItemBehaviour::SpeedUp(bool result) {
    if (result) {
        SpeedUp();
    }
}

void StateColorComponent::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void StateColorComponent::UpdateView(bool) {
    if (m_Item == nullptr || m_Target == nullptr) {
        return;
    }
    InventoryItem::State state = m_Item->GetState();
    // White stands when no entry matches. With two entries for one state the first wins, because
    // the loop stops there.
    engine::Rgba colour{255, 255, 255, 255};
    for (const Target& target : m_Colors) {
        if (target.State == state) {
            colour = target.Color;
            break;
        }
    }
    m_Target->SetColour(colour);
}

void StateViewComponent::SetItem(ItemPtr item) {
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void StateViewComponent::UpdateView(bool) {
    if (m_Item == nullptr) {
        return;
    }
    // Hiding and showing are separate passes because two entries may share an object. With entries
    // for states A and B on the same object and A current, a single pass would show it at the
    // first entry and hide it again at the second.
    for (const Target& target : m_Targets) {
        if (target.m_Target != nullptr) {
            target.m_Target->SetActive(false);
        }
    }
    InventoryItem::State state = m_Item->GetState();
    for (const Target& target : m_Targets) {
        // There is no early exit, so one state can show several objects.
        if (target.m_Target != nullptr && target.m_State == state) {
            target.m_Target->SetActive(true);
        }
    }
}

void TimerItemBehaviour::SetItem(ItemPtr item) {
    auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item);
    if (inventory == nullptr) {
        return;
    }
    if (auto timer = inventory->Timer()) {
        TimerView::SetTimer(GetGameObject(), timer);
    }
}

// The name serves three lookups: "X" is translated as "Store/X", has its icon at "Icons/Store/X"
// and opens the dialog "X". Without sprites a SpriteResources with no table is made, so GetIcon
// can use it unchecked and returns the path without testing that it exists.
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
    // A missing translation gives an empty title rather than the key.
    return m_Localization->Translate("Store/" + Name()).value_or(std::string());
}

std::optional<std::string> StoreTransferItem::GetIcon() const {
    return m_Sprites->Load("Icons/Store/" + Name());
}

void StoreTransferItem::OpenStore() const {
    m_DialogManager->Open(Name());
}

void StoreTransferItemBehaviour::SetItem(ItemPtr item) {
    // For an item of another type this becomes null, and OpenStore then does nothing.
    m_Item = std::dynamic_pointer_cast<const StoreTransferItem>(item);
    if (m_Item == nullptr) {
        return;
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->SetText(m_Item->GetTitle());
    }
    if (m_Icon != nullptr) {
        m_Icon->SetSprite(m_Item->GetIcon().value_or(std::string()));
    }
}

void StoreTransferItemBehaviour::OpenStore() {
    if (m_Item != nullptr) {
        m_Item->OpenStore();
    }
}

}  // namespace ItemsView
