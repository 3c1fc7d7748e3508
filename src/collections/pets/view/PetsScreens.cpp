/*
 * Draws the pets screens: a swipeable row of pet icons, a panel for the pet in view, its skins,
 * and the video, store and preview controls around them. PetsListBehaviour fills PetsPageView with
 * icons and answers page changes by giving the pet to the info panel and to its selection
 * callback; PetsPanelBehaviour listens there and passes the pet on to the skins store. Item
 * widgets keep what SetItem gives them and choose their visible parts from its state in
 * UpdateView. Many scene references and services are optional and are checked before use.
 */
#include "collections/pets/view/PetsScreens.h"

#include "store/view/StoreItemViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "util/text/CompositeFormat.h"
#include "util/text/FormatError.h"

namespace PetsView {

namespace {

constexpr engine::Rgba PetLockedTint{0x00, 0x00, 0x00, 0xFF};
constexpr engine::Rgba PetOwnedTint{0xFF, 0xFF, 0xFF, 0xFF};

// Accepts null, so callers can pass a part that the scene leaves unset.
void ShowPetPart(engine::GameObject* object, bool visible) {
    if (object != nullptr) {
        object->SetActive(visible);
    }
}

}  // namespace

void PetsPageView::AddPage(engine::GameObject& page) {
    if (m_Scroll == nullptr || m_Scroll->GetContent() == nullptr) {
        return;
    }
    page.SetParent(&m_Scroll->GetContent()->GetGameObject(), false);
    // The whole row is laid out again, because the content's width depends on the number of pages.
    LayOut();
}

int PetsPageView::PagesCount() const {
    if (m_Scroll == nullptr || m_Scroll->GetContent() == nullptr) {
        return 0;
    }
    return m_Scroll->GetContent()->GetGameObject().GetChildCount();
}

// A page is as wide as the scroll view itself, so one page fills it at a time.
float PetsPageView::PageWidth() const {
    return m_Scroll != nullptr ? m_Scroll->GetGameObject().GetRectTransform().GetRect().Width : 0.0f;
}

// Places the pages side by side from the left. With a width of 300 and three pages they start at
// 0, 300 and 600, and the content becomes 900 wide. The scroll and its content must be set, which
// AddPage checks before calling.
void PetsPageView::LayOut() {
    engine::RectTransform* content = m_Scroll->GetContent();
    const float width = PageWidth();
    const int count = content->GetGameObject().GetChildCount();
    for (int index = 0; index < count; ++index) {
        engine::RectTransform& rt = content->GetGameObject().GetChild(index)->GetRectTransform();
        // The anchors pin a page to the content's left edge and stretch it from bottom to top. The
        // size delta is therefore the real width in X, while 0 in Y means the full height.
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 1.0f});
        rt.SetPivot({0.0f, 0.5f});
        rt.SetAnchoredPosition({width * static_cast<float>(index), 0.0f});
        rt.SetSizeDelta({width, 0.0f});
    }
    content->SetSizeDelta({width * static_cast<float>(count), content->GetSizeDelta().Y});
}

void PetsPageView::GoToPage(int page) {
    const int count = PagesCount();
    if (count == 0) {
        return;
    }
    // Out-of-range pages go to the nearest end: with six pages, 9 becomes 5 and -1 becomes 0.
    page = std::clamp(page, 0, count - 1);
    // Movement left over from a swipe is stopped first, or it could carry the content away from
    // the position set next.
    m_Scroll->StopMovement();
    engine::RectTransform* content = m_Scroll->GetContent();
    // The content moves left to bring a page into view: page 2 at a width of 300 puts it at -600.
    content->SetAnchoredPosition({-PageWidth() * static_cast<float>(page), content->GetAnchoredPosition().Y});
    SetCurrentPage(page);
}

void PetsPageView::SetCurrentPage(int page) {
    if (page != m_CurrentPage) {
        // The page is stored before the listeners run, so a listener that asks for the same page
        // again does not raise a second event.
        m_CurrentPage = page;
        OnPageChanged.Invoke(page);
    }
}

void PetsPageView::Start() {
    // A negative current page means that none was chosen yet. A page picked through GoToPage
    // before Start is kept.
    if (m_CurrentPage < 0) {
        GoToPage(m_StartingPage);
    }
}

// Snaps to the nearest page in the frame where a drag ends. The end is found by comparing with the
// previous frame's flag, so m_WasDragging must be updated after the test.
void PetsPageView::LateUpdate(float /*deltaTime*/) {
    if (m_Scroll == nullptr || m_Scroll->GetContent() == nullptr) {
        return;
    }
    const bool dragging = m_Scroll->IsDragging();
    if (m_WasDragging && !dragging) {
        const float width = PageWidth();
        // Before the view has a size its width can be zero, and the division below needs a
        // positive one.
        if (width > 0.0f) {
            const float x = -m_Scroll->GetContent()->GetAnchoredPosition().X;
            // With a width of 300, letting go at -430 gives 1.43 and returns to page 1, while -460
            // gives 1.53 and goes on to page 2. A pull beyond either end is clamped by GoToPage.
            GoToPage(static_cast<int>(std::lround(x / width)));
        }
    }
    m_WasDragging = dragging;
}

void PetIconBehaviour::SetItem(PetItemPtr item) {
    m_Item = std::move(item);
    UpdateView(false);
}

void PetIconBehaviour::UpdateView(bool /*animated*/) {
    // An icon without an item looks locked.
    const PetItemState state = m_Item ? m_Item->GetState() : PetItemState::Locked;
    ShowPetPart(m_LockIcon, state == PetItemState::Locked);
    if (m_Image != nullptr) {
        m_Image->SetColour(state == PetItemState::Locked ? PetLockedTint : PetOwnedTint);
        if (m_Item && m_SpriteAtlas) {
            m_Image->SetSprite(m_SpriteAtlas->GetSprite(m_Item->GetView()));
        }
    }
    // The bubble appears for Neutral as well as Hungry, so it shows up before the pet reaches the
    // Hungry state.
    ShowPetPart(m_HungryBubble, state == PetItemState::Neutral || state == PetItemState::Hungry);
}

void PetTimerBehaviour::Start() {
    m_Timer = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    // The callback reads m_Item each time it is asked, so the same timer follows a later SetItem
    // without being set up again.
    m_Timer->SetTimer([this] { return m_Item ? m_Item->GetFedRemainTime() : platform::TimeSpan::zero(); },
                      [this](platform::TimeSpan time) { UpdateLabel(time); });
    // An item set before Start found no timer, and UpdateView returned early; this call catches
    // up.
    UpdateView(false);
}

void PetTimerBehaviour::SetItem(PetItemPtr item) {
    m_Item = std::move(item);
    UpdateView(false);
}

void PetTimerBehaviour::UpdateView(bool /*animated*/) {
    if (!m_Item || m_Timer == nullptr) {
        return;
    }
    // The countdown runs while the pet is fed. A timer that is already running is left alone, so
    // repeated refreshes do not restart it.
    if (m_Item->GetState() != PetItemState::Fed) {
        m_Timer->StopTimer();
    } else if (!m_Timer->IsStarted()) {
        m_Timer->StartTimer();
    }
}

void PetTimerBehaviour::UpdateLabel(platform::TimeSpan time) {
    if (m_Label == nullptr) {
        return;
    }
    // The format is data and may be malformed. The error is logged and the label keeps its earlier
    // text, instead of the exception leaving the timer's callback.
    try {
        m_Label->SetText(TextUtils::CompositeFormat::FormatArgument(nullptr, m_Format, time));
    } catch (const TextUtils::FormatError& error) {
        engine::Log::Warning("Pets: the countdown's format \"" + m_Format + "\" is broken: " + error.what());
    }
}

// Blends from minWidth at no progress to fullWidth at the target, rounded to a whole number. With
// 20, 120 and 1 of 4 videos it is 20 * 0.75 + 0.25 * 120 = 45. A target of zero gives minWidth and
// avoids the division.
float PetVideoButtonBehaviour::BarWidth(float minWidth, float fullWidth, std::uint32_t current,
                                        std::uint32_t target) {
    const float share = target == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(target);
    return std::nearbyint(minWidth * (1.0f - share) + share * fullWidth);
}

void PetVideoButtonBehaviour::SetItem(VideoItemPtr item) {
    m_Item = std::move(item);
    if (m_VideoComponent != nullptr && m_Item) {
        m_VideoComponent->SetRewardedVideoRequest(m_Item->GetVideoRequest());
        // The handler looks up m_Item when the dialog opens, so the dialog gets the item held at
        // that moment.
        m_VideoComponent->SetDialogHandler([this](engine::GameObject& dialog) { OnOpenDialog(dialog); });
    }
    UpdateView(false);
}

void PetVideoButtonBehaviour::OnOpenDialog(engine::GameObject& dialog) const {
    // A dialog without this component is left as it is.
    if (auto* view = dialog.GetComponent<PetVideoDialogBehaviour>(); view != nullptr && m_Item) {
        view->SetItem(m_Item);
    }
}

void PetVideoButtonBehaviour::UpdateView(bool /*animated*/) {
    // Without an item the label reads "0/0" and the bar has its smallest width.
    const std::uint32_t current = m_Item ? m_Item->AdsWatchedCount() : 0;
    const std::uint32_t target = m_Item ? m_Item->AdsTargetCount() : 0;
    if (m_ProgressBar != nullptr) {
        // The parent's width is the length of a full bar.
        const float full = m_ProgressBar->GetParentRect().Width;
        m_ProgressBar->SetSizeDelta(
            {BarWidth(m_MinWidth, full, current, target), m_ProgressBar->GetSizeDelta().Y});
    }
    if (m_Label != nullptr) {
        m_Label->SetText(std::to_string(current) + "/" + std::to_string(target));
    }
}

void PetVideoDialogBehaviour::Start() {
    if (m_VideoComponent != nullptr) {
        m_VideoComponent->AddCompletionHandler(
            [alive = std::weak_ptr<void>(GetGameObject().GetLifetime()), this](bool success) {
                if (alive.lock()) {
                    OnRewarded(success);
                }
            });
    }
}

// The item must not be null, since the title and the video request are read from it directly.
void PetVideoDialogBehaviour::SetItem(VideoItemPtr item) {
    m_Item = std::move(item);
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->SetText(m_Item->GetTitle());
    }
    if (m_VideoComponent != nullptr) {
        if (auto* request = m_VideoComponent->GetGameObject().GetComponent<Ads::RewardedVideoComponent>()) {
            request->SetRequest(m_Item->GetVideoRequest());
        }
    }
    UpdateView(false);
}

void PetVideoDialogBehaviour::UpdateView(bool /*animated*/) {
    if (m_Item && m_Formatter) {
        if (m_ProgressLabel != nullptr) {
            m_ProgressLabel->SetText(m_Formatter->GetProgressMessage(*m_Item));
        }
        if (m_TargetLabel != nullptr) {
            m_TargetLabel->SetText(VideoDialogInfoFormatter::PrintTargetValue(*m_Item));
        }
        if (m_InfoLabel != nullptr) {
            // An item without an info message clears the label, so no text from an earlier state
            // stays behind.
            m_InfoLabel->SetText(m_Formatter->GetInfoMessage(*m_Item).value_or(std::string()));
        }
    }
    if (m_ProgressBar != nullptr) {
        const std::uint32_t target = m_Item ? m_Item->AdsTargetCount() : 0;
        // A target above zero implies that there is an item, which is why m_Item needs no check of
        // its own here. 3 of 4 videos fill 0.75 of the bar.
        m_ProgressBar->SetFillAmount(
            target == 0 ? 0.0f : static_cast<float>(m_Item->AdsWatchedCount()) / static_cast<float>(target));
    }
}

// A successful video that leaves the count at zero closes the dialog; any other outcome refreshes
// the progress and keeps it open. The count is read as it stands when this handler runs, so
// crediting the video before or after it makes a difference.
void PetVideoDialogBehaviour::OnRewarded(bool success) {
    if (success && m_Item && m_Item->AdsWatchedCount() == 0 && m_DialogPresenter != nullptr) {
        m_DialogPresenter->Close();
        return;
    }
    UpdateView(false);
}

// Has to run before SetItem for the purchase panel to be filled, because the store item is created
// there and only when the factory is present. Any of the services may be empty, and the feature
// that needs it is then skipped.
void PetItemBehaviour::Init(di::Optional<PetsSystem::PetsActivator> activator,
                            di::Optional<GameView::DialogManager> dialogs,
                            di::Optional<LocalizationUtils::Localization> localization,
                            di::Optional<StoreItemsIntegration::ItemsFactory> storeItems) {
    m_Activator = std::move(activator);
    m_DialogManager = std::move(dialogs);
    m_Localization = std::move(localization);
    m_StoreItemsFactory = std::move(storeItems);
}

void PetItemBehaviour::SetItem(PetItemPtr item) {
    m_Item = std::move(item);
    const std::string title = m_Item->GetTitle();
    // Both panels get the title, as UpdateView switches between them by state without setting the
    // text again.
    m_NormalTitlePanel.SetText(title);
    m_RuinedTitlePanel.SetText(title);
    if (m_Timer != nullptr) {
        m_Timer->SetItem(m_Item);
    }
    if (m_Video != nullptr) {
        // The adapter presents the pet as a video item, so the same button and dialog can serve
        // pets and skins.
        m_Video->SetItem(std::make_shared<PetVideoItemAdapter>(m_Item));
    }
    if (m_PurchasePanel.m_Target != nullptr && m_StoreItemsFactory) {
        StoreView::StoreItemsHelper::SetItem(*m_PurchasePanel.m_Target,
                                             m_StoreItemsFactory->CreateItem(m_Item->Name()));
    }
    UpdateView(false);
}

// Chooses the panels from the pet's state. Locked and Fed offer the purchase and the video,
// Neutral and Hungry offer feeding, and Hungry also swaps the normal title for the ruined one and
// hides the level and the radial glow.
void PetItemBehaviour::UpdateView(bool /*animated*/) {
    if (!m_Item) {
        return;
    }
    const PetItemState state = m_Item->GetState();
    const bool titled = state != PetItemState::Hungry;
    m_NormalTitlePanel.SetVisible(titled);
    m_LevelPanel.SetVisible(titled);
    m_RadialGlow.SetVisible(titled);
    // These panels take their visibility from one set just before: the ruined title is the
    // opposite of the normal one, the video follows the purchase, and the offset follows the
    // video. The order of the calls has to stay.
    m_RuinedTitlePanel.SetVisible(!m_NormalTitlePanel.IsVisible());
    m_PurchasePanel.SetVisible(state == PetItemState::Locked || state == PetItemState::Fed);
    m_VideoPanel.SetVisible(m_PurchasePanel.IsVisible());
    m_ContentOffset.SetVisible(m_VideoPanel.IsVisible());
    m_TimerPanel.SetVisible(state == PetItemState::Fed);
    m_FeedPanel.SetVisible(state == PetItemState::Neutral || state == PetItemState::Hungry);
    m_BackgroundGlow.SetVisible(state == PetItemState::Fed || state == PetItemState::Neutral);
    if (m_BowlImage.m_Image != nullptr) {
        ShowPetPart(&m_BowlImage.m_Image->GetGameObject(), state != PetItemState::Locked);
        // A fed pet has an empty bowl; in the other states the full one is set, even while the
        // bowl is hidden for a locked pet.
        m_BowlImage.m_Image->SetSprite(state == PetItemState::Fed ? m_BowlImage.m_EmptyState
                                                                  : m_BowlImage.m_FullState);
    }
    m_EffectPanel.SetText(m_Item->GetFormattedEffect());
    // Without localization or a format the level label keeps the text it already has.
    if (m_Localization && !m_LevelPanel.m_Format.empty()) {
        const LocalizationUtils::LocalizedFormat format(m_Localization, m_LevelPanel.m_Format);
        m_LevelPanel.SetText(format.ToString({TextUtils::FormatArg(m_Item->Level())}));
    }
}

void PetItemBehaviour::Feed() {
    if (m_Item && m_Activator) {
        m_Activator->Feed(m_Item->Name());
    }
    // The callback comes after the feeding, so it sees the pet's new state. It is called even when
    // there was no item or activator to feed with.
    if (m_OnFeed) {
        m_OnFeed();
    }
}

void PetItemBehaviour::OpenInfo() {
    if (!m_Item || !m_DialogManager) {
        return;
    }
    // An owned pet opens the general info dialog, which is given no item here. One not yet
    // collected opens the preview, filled with the pet in its own look.
    if (m_Item->Pet().IsCollected()) {
        m_DialogManager->Open(InfoDialog);
    } else if (auto* dialog = m_DialogManager->Open<PetInfoDialogBehaviour>(PreviewDialog)) {
        dialog->SetItem(m_Item, std::nullopt);
    }
}

void PetsListBehaviour::Start() {
    // The listeners are attached before the pages are added and the first page is chosen, so that
    // the first page change already reaches the info panel.
    if (m_ScrollPanel != nullptr) {
        m_ScrollPanel->OnPageChanged.AddListener(GetGameObject().GetLifetime(),
                                                 [this](int page) { UpdateInfoPanel(page); });
    }
    if (m_InfoPanel != nullptr) {
        m_InfoPanel->OnFeed([this] { ResetCurrentPage(); });
    }
    if (m_List && m_ItemsFactory && m_ScrollPanel != nullptr) {
        // Page numbers are used as item indices elsewhere in this class, so the icons are added in
        // the list's order.
        for (int i = 0; i < m_List->Count(); ++i) {
            if (engine::GameObject* icon = m_ItemsFactory->Create(m_List->GetItem(i), nullptr)) {
                m_ScrollPanel->AddPage(*icon);
            }
        }
    }
    ResetCurrentPage();
}

// Shows the pet at the index and tells the selection callback. An index already shown is ignored,
// which lets the page event and ResetCurrentPage both call this for one move without doing the
// work twice.
void PetsListBehaviour::UpdateInfoPanel(int itemIdx) {
    if (m_InfoPanel == nullptr || itemIdx < 0 || m_CurrentItemIdx == itemIdx || itemIdx >= GetItemsCount()) {
        return;
    }
    m_CurrentItemIdx = itemIdx;
    const PetItemPtr item = m_List->GetItem(itemIdx);
    m_InfoPanel->SetItem(item);
    // Paging past a pet that is not collected shows it but leaves the selected pet unchanged.
    if (item->Pet().IsCollected()) {
        m_List->SelectItem(itemIdx);
    }
    if (m_OnSelect) {
        m_OnSelect(item);
    }
}

void PetsListBehaviour::UpdateView(bool animated) {
    // An animated refresh stays on the page in view; a plain one jumps back to the starting item.
    if (animated) {
        if (m_ScrollPanel != nullptr) {
            UpdateInfoPanel(m_ScrollPanel->GetCurrentPage());
        }
        return;
    }
    ResetCurrentPage();
}

void PetsListBehaviour::ResetCurrentPage() {
    if (m_ScrollPanel == nullptr) {
        return;
    }
    const int index = GetStartingItemIndex();
    // The starting page is stored as well, because GoToPage does nothing while there are no pages.
    m_ScrollPanel->SetStartingPage(index);
    m_ScrollPanel->GoToPage(index);
    // GoToPage raises no event when the page stays the same, for example if the scroll panel chose
    // it before this list was listening. The direct call fills the info panel in that case.
    UpdateInfoPanel(m_ScrollPanel->GetCurrentPage());
}

// Null until UpdateInfoPanel has shown a first item.
PetItemPtr PetsListBehaviour::GetSelectedItem() const {
    return m_CurrentItemIdx && m_List ? m_List->GetItem(*m_CurrentItemIdx) : nullptr;
}

// Shows the pet in its fed mood whatever its real one is. A skin to preview replaces the worn one
// in a local view, so the pet itself is not changed; without one the pet keeps its own skin. The
// item must not be null.
void PetInfoDialogBehaviour::SetItem(const PetItemPtr& item, std::optional<std::string> skinPreview) {
    if (m_Icon != nullptr && m_SpriteAtlas) {
        PetView view = item->GetView();
        view.Mood = Mood::Fed;
        if (skinPreview) {
            view.Skin = std::move(skinPreview);
        }
        m_Icon->SetSprite(m_SpriteAtlas->GetSprite(view));
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->SetText(item->GetTitle());
    }
    if (m_DetailsLabel != nullptr) {
        m_DetailsLabel->SetText(item->GetDetails());
    }
}

void PetSkinItemBehaviour::SetItem(PetItemPtr petItem, SkinItemPtr skinItem) {
    m_PetItem = std::move(petItem);
    m_SkinItem = std::move(skinItem);
    if (m_Icon != nullptr && m_SpriteAtlas) {
        // Draws this pet wearing this skin, whether or not it is worn or owned.
        m_Icon->SetSprite(m_SpriteAtlas->GetSprite({m_PetItem->Name(), m_SkinItem->Name(), Mood::Fed}));
    }
    if (m_PurchasePanel != nullptr && m_StoreItemsFactory) {
        StoreView::StoreItemsHelper::SetItem(*m_PurchasePanel,
                                             m_StoreItemsFactory->CreateItem(m_SkinItem->Name()));
    }
    if (m_VideoBehaviour != nullptr) {
        m_VideoBehaviour->SetItem(std::make_shared<PetSkinVideoItemAdapter>(m_PetItem, m_SkinItem));
    }
    UpdateView(false);
}

// Locked shows the purchase and video panels, Idle the select panel, and Selected the mark with
// the unselect panel. With no skin item the view is that of a locked skin.
void PetSkinItemBehaviour::UpdateView(bool /*animated*/) {
    const SkinItemState state = m_SkinItem ? m_SkinItem->GetState() : SkinItemState::Locked;
    if (m_Icon != nullptr) {
        m_Icon->SetColour(state == SkinItemState::Locked ? PetLockedTint : PetOwnedTint);
    }
    ShowPetPart(m_LockIcon, state == SkinItemState::Locked);
    ShowPetPart(m_Selection, state == SkinItemState::Selected);
    ShowPetPart(m_PurchasePanel, state == SkinItemState::Locked);
    ShowPetPart(m_VideoPanel, state == SkinItemState::Locked);
    ShowPetPart(m_SelectPanel, state == SkinItemState::Idle);
    ShowPetPart(m_UnselectPanel, state == SkinItemState::Selected);
}

void PetSkinItemBehaviour::Select() {
    if (m_SkinItem) {
        m_SkinItem->Select();
    }
}

void PetSkinItemBehaviour::Unselect() {
    if (m_SkinItem) {
        m_SkinItem->Unselect();
    }
}

void PetSkinItemBehaviour::OpenInfo() {
    if (m_SkinItem && m_PetItem && m_DialogManager) {
        if (auto* dialog = m_DialogManager->Open<PetInfoDialogBehaviour>(PetItemBehaviour::PreviewDialog)) {
            // The skin's name makes the shared preview dialog dress the pet in it.
            dialog->SetItem(m_PetItem, m_SkinItem->Name());
        }
    }
}

void PetSkinsStoreBehaviour::Set(const PetItemPtr& pet) {
    if (!m_List || !pet) {
        return;
    }
    const std::vector<SkinItemPtr> skins = m_List->GetSuitableSkins(pet->Name());
    // Skins and slots are paired by index up to the shorter list: three skins and two slots fill
    // two. An unset slot is passed over together with its skin.
    for (std::size_t i = 0; i < skins.size() && i < m_Items.size(); ++i) {
        if (m_Items[i] != nullptr) {
            m_Items[i]->SetItem(pet, skins[i]);
        }
    }
}

void PetsPanelBehaviour::Start() {
    if (m_List != nullptr) {
        // Takes the selection made before this panel started, then subscribes for later ones, so
        // it works whichever of the two starts first. The item is null if the list has shown
        // nothing yet.
        SetItem(m_List->GetSelectedItem());
        m_List->OnSelectItem([this](const PetItemPtr& item) { SetItem(item); });
    }
}

void PetsPanelBehaviour::SetItem(PetItemPtr item) {
    m_Item = std::move(item);
    // With a null item the skins and details keep their content, and the visibility alone is
    // refreshed.
    if (m_Item) {
        if (m_SkinsStore != nullptr) {
            m_SkinsStore->Set(m_Item);
        }
        m_DetailsPanel.SetText(m_Item->GetDetails());
    }
    UpdateView(false);
}

void PetsPanelBehaviour::UpdateView(bool /*animated*/) {
    // While the panel is hidden nothing is switched, so it needs another UpdateView once it is
    // active.
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    const bool unlocked = IsUnlocked();
    if (m_SkinsStore != nullptr) {
        m_SkinsStore->GetGameObject().SetActive(unlocked);
    }
    m_DetailsPanel.SetVisible(unlocked);
}

void PetViewBehaviour::UpdateView(bool /*animated*/) {
    if (m_Target == nullptr) {
        return;
    }
    // Without a pet the target is hidden, and the mood and sprite are not asked for.
    const bool shown = m_PetView && m_PetView->HasPet();
    m_Target->SetActive(shown);
    if (!shown) {
        return;
    }
    const PetView view = m_PetView->GetView();
    ShowPetPart(m_HungryBubble, view.Mood != Mood::Fed);
    if (m_Image != nullptr && m_SpriteAtlas) {
        m_Image->SetSprite(m_SpriteAtlas->GetSprite(view));
    }
}

// Shows the inventory's image in place of the pet, so it needs a world without a pet. Levels 1 to
// 5 in the category show it; 0 and 6 hide it, as does having no inventory.
void PetInventoryImageBehaviour::UpdateView(bool /*animated*/) {
    if (m_Target == nullptr) {
        return;
    }
    const bool noPet = !m_PetView || !m_PetView->HasPet();
    bool shown = false;
    if (noPet && m_Inventory) {
        const std::uint32_t level = m_Inventory->GetLevelInCategory(Category);
        shown = level >= 1 && level <= 5;
    }
    m_Target->SetActive(shown);
}

}  // namespace PetsView
