/*
 * Draws the pets screens: a paging list of pets with an info panel, the skins store, the video
 * button and its dialog, and the pet's pictures on the main screen and in the inventory. The
 * container hands services to the injectable behaviours through Init, and nearly all of those
 * services are optional, so their pointers can stay null. A behaviour with a model of its own gets
 * it through SetItem, keeps it, and redraws from it in UpdateView. The list has one page for a
 * pet, so page numbers in the page view serve as item indexes in the list. Widgets are plain
 * pointers, filled in from outside and held without owning them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/launch/RewardedVideoPanelBehaviour.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/view/PetsViewModels.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "store/items/ItemsFactory.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace PetsView {

// A part of a screen over one optional object: visible when the object is active itself.
struct PetPanel {
    // Null stands for a part the screen does not have: SetVisible then does nothing and IsVisible
    // answers false, so callers need no check of their own.
    engine::GameObject* m_Target = nullptr;

    // Const because only the object behind the pointer changes, not the panel.
    void SetVisible(bool visible) const {
        if (m_Target != nullptr) {
            m_Target->SetActive(visible);
        }
    }
    bool IsVisible() const { return m_Target != nullptr && m_Target->IsActiveSelf(); }
};

// The label is separate from the object that is shown or hidden. Setting a text does not make the
// panel visible, so a caller that wants both calls both.
struct PetTextPanel : PetPanel {
    engine::widgets::Text* m_Label = nullptr;

    void SetText(std::string text) const {
        if (m_Label != nullptr) {
            m_Label->SetText(std::move(text));
        }
    }
};

// Pages side by side, one per child of the scroll's content, each as wide as the view; a drag
// that ends settles on the nearest page.
class PetsPageView final : public engine::Behaviour {
public:
    engine::widgets::ScrollRect* m_Scroll = nullptr;
    // Carries a page number, which the pets list can use directly as an item index.
    engine::Event<int> OnPageChanged;

    void AddPage(engine::GameObject& page);
    int PagesCount() const;
    int GetCurrentPage() const { return m_CurrentPage; }
    // Only remembers the number: the view does not move here and the value is not clamped at this
    // point.
    void SetStartingPage(int page) { m_StartingPage = page; }
    int GetStartingPage() const { return m_StartingPage; }
    // Out of range pages are clamped; the page-changed event follows a change.
    void GoToPage(int page);

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;

private:
    float PageWidth() const;
    void LayOut();
    void SetCurrentPage(int page);

    // -1 means that no page has been current yet, so even page 0 counts as a change the first
    // time. PetsListBehaviour::IsValidItemIndex rejects -1.
    int m_CurrentPage = -1;
    // The same 0 that the list's GetStartingItemIndex falls back to when it has no list.
    int m_StartingPage = 0;
    // Carries the drag state over from one frame to the next, without which the end of a drag
    // could not be told from a scroll at rest.
    bool m_WasDragging = false;
};

// A pet's picture in the list.
class PetIconBehaviour final : public engine::Behaviour,
                               public ProjectUtils::IUpdateComponent,
                               public ProjectUtils::Injectable<PetIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PetSpriteAtlas>>;
    // The parameters follow the order of the types in Inject, so a change to one needs the same
    // change in the other. An empty optional leaves the atlas null, and code that picks a sprite
    // has to check for that.
    void Init(di::Optional<PetSpriteAtlas> atlas) { m_SpriteAtlas = std::move(atlas); }

    // Tinted opaque black while the pet is not owned, which leaves only its outline. The sprite
    // underneath is still the fed pet's, such as Pets/DogFed.
    engine::widgets::Image* m_Image = nullptr;
    engine::GameObject* m_LockIcon = nullptr;
    // On for an owned pet that needs food, and off again once it has been fed.
    engine::GameObject* m_HungryBubble = nullptr;

    void SetItem(PetItemPtr item);
    const PetItemPtr& GetItem() const { return m_Item; }
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const PetSpriteAtlas> m_SpriteAtlas;
    PetItemPtr m_Item;
};

// The feeding countdown.
class PetTimerBehaviour final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    engine::widgets::Text* m_Label = nullptr;
    // A custom time-span format, as "hh\\:mm\\:ss".
    std::string m_Format;

    void SetItem(PetItemPtr item);
    void UpdateView(bool animated) override;
    // Takes the time as an argument rather than reading a clock. With the format above, twelve
    // hours read as 12:00:00.
    void UpdateLabel(platform::TimeSpan time);

protected:
    void Start() override;

private:
    PetItemPtr m_Item;
    // Private, unlike the label, so the behaviour has to obtain it itself. It is null until then.
    ProjectUtils::TimerBehaviour* m_Timer = nullptr;
};

// The videos' progress towards a pet's level or a skin, on the button that launches the next one.
class PetVideoButtonBehaviour final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    engine::RectTransform* m_ProgressBar = nullptr;
    // The bar grows in a straight line from this width to the full one, and BarWidth returns whole
    // numbers. With 12 and 300, 35 of 70 videos give 12 + 288 * 0.5 = 156; with 0 and 5, 1 of 2
    // gives 2 and not 2.5. No videos, or a target of zero, give the minimum width.
    float m_MinWidth = 0.0f;
    engine::widgets::Text* m_Label = nullptr;
    Ads::RewardedVideoLaunchBehaviour* m_VideoComponent = nullptr;

    // The item stands for the videos of either a pet's level or a skin, so one button class serves
    // both the info panel and the skin slots.
    void SetItem(VideoItemPtr item);
    const VideoItemPtr& GetItem() const { return m_Item; }
    void OnOpenDialog(engine::GameObject& dialog) const;
    void UpdateView(bool animated) override;
    // The bar's width at a share of the videos watched.
    static float BarWidth(float minWidth, float fullWidth, std::uint32_t current, std::uint32_t target);

private:
    VideoItemPtr m_Item;
};

// The choice dialog of a pet's or a skin's videos: it stays open until the watches wrap.
class PetVideoDialogBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::IUpdateComponent,
                                      public ProjectUtils::Injectable<PetVideoDialogBehaviour> {
public:
    using Inject = di::Deps<VideoDialogInfoFormatter>;
    // The formatter is not optional, unlike the other services in this header, so it has to be
    // bound before a dialog is created.
    void Init(std::shared_ptr<VideoDialogInfoFormatter> formatter) { m_Formatter = std::move(formatter); }

    GameView::DialogPresenterBehaviour* m_DialogPresenter = nullptr;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_ProgressLabel = nullptr;
    engine::widgets::Text* m_TargetLabel = nullptr;
    engine::widgets::Text* m_InfoLabel = nullptr;
    engine::widgets::Image* m_ProgressBar = nullptr;
    Ads::RewardedVideoPanelBehaviour* m_VideoComponent = nullptr;

    void SetItem(VideoItemPtr item);
    void UpdateView(bool animated) override;
    // Runs after a video, once that video has been counted. With a target of 70, the first 69
    // calls leave the dialog open; the 70th finds the count back at 0 and closes it.
    void OnRewarded(bool success);

protected:
    void Start() override;

private:
    std::shared_ptr<const VideoDialogInfoFormatter> m_Formatter;
    VideoItemPtr m_Item;
};

// The info panel of the pet on the list's current page.
class PetItemBehaviour final : public engine::Behaviour,
                               public ProjectUtils::IUpdateComponent,
                               public ProjectUtils::Injectable<PetItemBehaviour> {
public:
    static constexpr std::string_view InfoDialog = "PetsInfo";
    static constexpr std::string_view PreviewDialog = "PetsPreview";

    // The level goes into the format's placeholder, so level 2 reads as "Level 2".
    struct LevelPanel : PetTextPanel {
        // One placeholder, the level.
        std::string m_Format;
    };
    // The states are sprite names. The full bowl stands in front of a hungry pet, as food waiting
    // to be given, and the empty one belongs to a pet that has eaten.
    struct BowlImage {
        engine::widgets::Image* m_Image = nullptr;
        std::string m_EmptyState;
        std::string m_FullState;
    };

    using Inject = di::Deps<di::Optional<PetsSystem::PetsActivator>, di::Optional<GameView::DialogManager>,
                            di::Optional<LocalizationUtils::Localization>,
                            di::Optional<StoreItemsIntegration::ItemsFactory>>;
    // Each of the four services may be missing, so every use of one needs a null check.
    void Init(di::Optional<PetsSystem::PetsActivator> activator,
              di::Optional<GameView::DialogManager> dialogs,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<StoreItemsIntegration::ItemsFactory> storeItems);

    // Shares its place with the ruined title: a hungry pet's name goes to the ruined one and this
    // one is hidden, and feeding swaps them back.
    PetTextPanel m_NormalTitlePanel;
    PetTextPanel m_RuinedTitlePanel;
    // Hidden while the pet is hungry, and shown with its level once it is fed.
    LevelPanel m_LevelPanel;
    // Offered for a pet not owned yet and for a fed one that can still gain a level, but not while
    // the pet is hungry.
    PetPanel m_PurchasePanel;
    PetPanel m_VideoPanel;
    PetVideoButtonBehaviour* m_Video = nullptr;
    BowlImage m_BowlImage;
    // Hidden for a pet that is not owned. After a feeding it appears and counts down from twelve
    // hours.
    PetPanel m_TimerPanel;
    PetTimerBehaviour* m_Timer = nullptr;
    PetPanel m_FeedPanel;
    PetTextPanel m_EffectPanel;
    PetPanel m_RadialGlow;
    PetPanel m_BackgroundGlow;
    PetPanel m_ContentOffset;

    void SetItem(PetItemPtr item);
    const PetItemPtr& GetItem() const { return m_Item; }
    void UpdateView(bool animated) override;
    // Needs server time: without it the pet stays hungry and the feed panel stays up. With it the
    // panel switches to the timer and the empty bowl.
    void Feed();
    // Holds one action, so a second call replaces the first. Until a call is made the function is
    // empty, and calling an empty std::function throws.
    void OnFeed(std::function<void()> action) { m_OnFeed = std::move(action); }
    void OpenInfo();

private:
    std::shared_ptr<PetsSystem::PetsActivator> m_Activator;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_StoreItemsFactory;
    std::function<void()> m_OnFeed;
    PetItemPtr m_Item;
};

// The paging list of pets and its info panel, which follows the page the player scrolls to.
class PetsListBehaviour final : public engine::Behaviour,
                                public ProjectUtils::IUpdateComponent,
                                public ProjectUtils::Injectable<PetsListBehaviour> {
public:
    // Keeps the making of icons out of the list, which needs only the created object and the
    // parent to put it under.
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // Null when the icon cannot be made.
        virtual engine::GameObject* Create(const PetItemPtr& item, engine::GameObject* parent) = 0;
    };

    using Inject = di::Deps<di::Optional<IItemsFactory>, di::Optional<PetItemsList>>;
    void Init(di::Optional<IItemsFactory> factory, di::Optional<PetItemsList> list) {
        m_ItemsFactory = std::move(factory);
        m_List = std::move(list);
    }

    PetsPageView* m_ScrollPanel = nullptr;
    PetItemBehaviour* m_InfoPanel = nullptr;

    void UpdateInfoPanel(int itemIdx);
    void UpdateView(bool animated) override;
    void ResetCurrentPage();
    PetItemPtr GetSelectedItem() const;
    // Holds a single action, so a later listener takes the place of the earlier one.
    void OnSelectItem(std::function<void(const PetItemPtr&)> action) { m_OnSelect = std::move(action); }
    int GetItemsCount() const { return m_List ? m_List->Count() : 0; }
    // Without a list the count is 0 and every index fails. Negative values fail too, including the
    // page view's -1 from before its first page.
    bool IsValidItemIndex(int index) const { return index >= 0 && index < GetItemsCount(); }
    // Picks the pet that needs food, so with a hungry cat in second place the list opens on index
    // 1. Without a list it returns 0, which is then not a valid index, so check it with
    // IsValidItemIndex before use.
    int GetStartingItemIndex() const { return m_List ? m_List->GetSelectedItemIndex() : 0; }

protected:
    void Start() override;

private:
    std::shared_ptr<IItemsFactory> m_ItemsFactory;
    std::shared_ptr<PetItemsList> m_List;
    // Empty until a first item has been shown, which keeps "nothing yet" apart from index 0.
    std::optional<int> m_CurrentItemIdx;
    std::function<void(const PetItemPtr&)> m_OnSelect;
};

// The pet's picture in the dialogs.
class PetInfoDialogBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<PetInfoDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PetSpriteAtlas>>;
    void Init(di::Optional<PetSpriteAtlas> atlas) { m_SpriteAtlas = std::move(atlas); }

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_TitleLabel = nullptr;
    engine::widgets::Text* m_DetailsLabel = nullptr;

    // Without a preview the pet wears its own skin.
    void SetItem(const PetItemPtr& item, std::optional<std::string> skinPreview);

private:
    std::shared_ptr<const PetSpriteAtlas> m_SpriteAtlas;
};

// One skin in the skins store.
class PetSkinItemBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::IUpdateComponent,
                                   public ProjectUtils::Injectable<PetSkinItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::DialogManager>, di::Optional<PetSpriteAtlas>,
                            di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<GameView::DialogManager> dialogs, di::Optional<PetSpriteAtlas> atlas,
              di::Optional<StoreItemsIntegration::ItemsFactory> storeItems) {
        m_DialogManager = std::move(dialogs);
        m_SpriteAtlas = std::move(atlas);
        m_StoreItemsFactory = std::move(storeItems);
    }

    // Shows the pet wearing the skin, as the slot's skin comes from the list.
    engine::widgets::Image* m_Icon = nullptr;
    engine::GameObject* m_LockIcon = nullptr;
    // The parts below follow the skin's state. A skin not owned shows the lock and the video
    // panel, a worn one shows the selection and the unselect panel, and one that is owned but not
    // worn shows the select panel.
    engine::GameObject* m_Selection = nullptr;
    engine::GameObject* m_PurchasePanel = nullptr;
    engine::GameObject* m_VideoPanel = nullptr;
    engine::GameObject* m_SelectPanel = nullptr;
    engine::GameObject* m_UnselectPanel = nullptr;
    PetVideoButtonBehaviour* m_VideoBehaviour = nullptr;

    // Takes the pet as well because the picture shows that pet in the skin and because wearing the
    // skin changes the pet. The skin is null for a slot the pet has no skin for.
    void SetItem(PetItemPtr petItem, SkinItemPtr skinItem);
    const SkinItemPtr& GetSkin() const { return m_SkinItem; }
    void UpdateView(bool animated) override;
    void Select();
    // Leaves the pet without a selected skin, so it is drawn in its own again, while the skin
    // stays owned.
    void Unselect();
    void OpenInfo();

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const PetSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_StoreItemsFactory;
    PetItemPtr m_PetItem;
    SkinItemPtr m_SkinItem;
};

// The pet's skins, one per slot.
class PetSkinsStoreBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<PetSkinsStoreBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SkinItemsList>>;
    void Init(di::Optional<SkinItemsList> list) { m_List = std::move(list); }

    // The order of the slots is the order of the skins: for the dog, slot 0 is DogPolice and slot
    // 1 is DogGlasses.
    std::vector<PetSkinItemBehaviour*> m_Items;

    // Covers every slot, not just as many as there are skins. Surplus slots get a null skin, so
    // nothing of a previously shown pet stays in them.
    void Set(const PetItemPtr& pet);

private:
    std::shared_ptr<const SkinItemsList> m_List;
};

// The pet's details and its skins store, shown once the pet is owned.
class PetsPanelBehaviour final : public engine::Behaviour, public ProjectUtils::IUpdateComponent {
public:
    PetsListBehaviour* m_List = nullptr;
    PetSkinsStoreBehaviour* m_SkinsStore = nullptr;
    PetTextPanel m_DetailsPanel;

    void SetItem(PetItemPtr item);
    void UpdateView(bool animated) override;
    // The item is tested first, so before any SetItem the panel counts as locked.
    bool IsUnlocked() const { return m_Item && m_Item->Pet().IsCollected(); }

protected:
    void Start() override;

private:
    PetItemPtr m_Item;
};

// The current pet on the main screen, hungry or not.
class PetViewBehaviour final : public engine::Behaviour,
                               public ProjectUtils::IUpdateComponent,
                               public ProjectUtils::Injectable<PetViewBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IPetViewSource>, di::Optional<PetSpriteAtlas>>;
    void Init(di::Optional<IPetViewSource> source, di::Optional<PetSpriteAtlas> atlas) {
        m_PetView = std::move(source);
        m_SpriteAtlas = std::move(atlas);
    }

    // Inactive while no pet is owned.
    engine::GameObject* m_Target = nullptr;
    engine::widgets::Image* m_Image = nullptr;
    engine::GameObject* m_HungryBubble = nullptr;

    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const IPetViewSource> m_PetView;
    std::shared_ptr<const PetSpriteAtlas> m_SpriteAtlas;
};

// The inventory's picture of a partner's pet, while no pet is owned.
class PetInventoryImageBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::IUpdateComponent,
                                         public ProjectUtils::Injectable<PetInventoryImageBehaviour> {
public:
    // Compared with the category of inventory items, so it has to match the partner item's
    // category exactly.
    static constexpr std::string_view Category = "Marital";

    using Inject = di::Deps<di::Optional<IPetViewSource>, di::Optional<GameCore::Inventory>>;
    void Init(di::Optional<IPetViewSource> source, di::Optional<GameCore::Inventory> inventory) {
        m_PetView = std::move(source);
        m_Inventory = std::move(inventory);
    }

    // Active for a partner item of level 1 to 5. With no such item, or at level 6, it is hidden.
    engine::GameObject* m_Target = nullptr;

    // Depends on both sources, and an owned pet wins: a partner of level 2 shows the picture, and
    // gaining a pet hides it although the partner has not changed.
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const IPetViewSource> m_PetView;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace PetsView
