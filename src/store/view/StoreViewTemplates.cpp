/*
 * Builds the widget trees of the store in code and files each builder under a template path, so
 * that a tree is made when something asks for that path. Register is the entry point: it walks a
 * table of cell shapes for the item templates and adds the rows, the scrolling list, the tabbed
 * layer, the dialogs and the store button. A builder gets an empty root, adds children and
 * components to it, and then hands the components their labels, images and objects through public
 * fields or listeners, so a child has to exist before it is wired. The item cells and the buy
 * buttons nested in other screens share one purchase block, AddPurchase. Most positions are worked
 * out from the cell's size, so a changed size moves the parts with it.
 */
#include "store/view/StoreViewTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "core/loop/GamePauseBehaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "rewards/invite/InviteTemplates.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "store/offers/view/OffersViewTemplates.h"
#include "store/view/StoreItemViews.h"
#include "store/view/StoreWindow.h"
#include "store/view/TicketsViews.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"

namespace StoreView {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Rect;
using ScreenKit::Stretch;
using Templates = StoreViewTemplates;
namespace Parts = GameView::PanelParts;

// Raycasts are off here and the two styles below inherit that, so a text laid over a button leaves
// the tap to the button under it.
constexpr ScreenKit::TextStyle StorePlain =
    ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false};
constexpr ScreenKit::TextStyle StoreCentred = StorePlain.Centred();
constexpr ScreenKit::TextStyle StoreCaption = StoreCentred.WithColour(Templates::White);

// The width of every full-width row. Three Small cells take 360 of it and two Wide cells 364,
// which leaves a little room for the gaps between them.
constexpr float ListWidth = 374.0f;

// Every store component of a cell follows the screen's updates through this one.
class StoreCellUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                        public ProjectUtils::Injectable<StoreCellUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

// The look sets both the size and the layout of a cell. Small and Wide stack their parts in a
// column, while Big and Offer fill a whole row with the icon at the left and the button at the
// right.
enum class CellLook { Small, Wide, Big, Offer };

// One row of the table below stands for one item template: the type gives the path it is
// registered under and the look its layout.
struct CellShape {
    ItemType Type;
    CellLook Look;
    // The key handed to the cell's reward formatters. It is kept as a bare pointer, which holds
    // because the table uses string literals, and these live as long as the program.
    const char* Style;
};

// The cells of every type a page of this build yields.
constexpr CellShape CellShapes[] = {
    {ItemType::BestOffer, CellLook::Offer, "Store"},
    {ItemType::TemporaryOffer, CellLook::Offer, "Store"},
    {ItemType::DefaultBigNamed, CellLook::Big, "Store"},
    {ItemType::Stars, CellLook::Small, "Store"},
    {ItemType::Coins, CellLook::Small, "Store"},
    {ItemType::Tickets, CellLook::Small, "Store"},
    {ItemType::Age, CellLook::Wide, "Store"},
    {ItemType::AgeVideo, CellLook::Wide, "Store"},
    {ItemType::Immortal, CellLook::Big, "Store"},
    {ItemType::Investment, CellLook::Wide, "Store"},
    {ItemType::InvestmentPremium, CellLook::Wide, "Store"},
    {ItemType::CoinsWide, CellLook::Wide, "Store"},
    {ItemType::Health, CellLook::Wide, "Store"},
    {ItemType::Happiness, CellLook::Wide, "Store"},
    {ItemType::BusinessAutoCollect, CellLook::Wide, "Store"},
    {ItemType::BusinessUnlimitedAutoCollect, CellLook::Wide, "Store"},
    {ItemType::TicketsDialog, CellLook::Wide, "Store"},
    {ItemType::CoinsOld, CellLook::Wide, "OldStore"},
    {ItemType::TicketsOld, CellLook::Wide, "OldStore"},
    {ItemType::IncomeOld, CellLook::Wide, "OldStore"},
    {ItemType::InvestmentOld, CellLook::Wide, "OldStore"},
    {ItemType::DefaultBigNamedOld, CellLook::Big, "OldStore"},
    {ItemType::SpeedUpOld, CellLook::Big, "OldStore"},
    {ItemType::StarsOld, CellLook::Wide, "OldStore"},
    {ItemType::StarsSoftCurrencyOld, CellLook::Big, "OldStore"},
    {ItemType::BestOfferOld, CellLook::Offer, "OldStoreBundle"},
    {ItemType::BestOffer2, CellLook::Offer, "OldStoreBundle"},
    {ItemType::BestOffer3, CellLook::Offer, "OldStoreBundle"},
    {ItemType::BestOffer4, CellLook::Offer, "OldStoreBundle"},
    {ItemType::BestOffer6, CellLook::Offer, "OldStoreBundle"},
};

// The size is needed first in BuildCell, since nearly all offsets there are taken from its right
// and bottom edges.
engine::Vector2 SizeOf(CellLook look) {
    switch (look) {
        case CellLook::Small:
            return {120.0f, 178.0f};
        case CellLook::Wide:
            return {182.0f, 186.0f};
        case CellLook::Big:
            return {ListWidth, 112.0f};
        case CellLook::Offer:
            return {ListWidth, 212.0f};
    }
    // Reached only by a value outside the four looks, which then gets the size of a Big cell. A
    // new look needs its own case above.
    return {ListWidth, 112.0f};
}

}  // namespace

// The buy button with its price, and the faces of the other states.
void StoreViewTemplates::AddPurchase(GameObject& cell, ScreenKit::Rect at) {
    // The click listener below keeps this bare pointer. The button is a child of the cell that
    // carries the component, so the two belong to one tree.
    auto* activation = cell.AddComponent<StoreItemActivationBehaviour>();
    Button* buy = ScreenKit::AddButton(cell, "Buy", at, "button_green");
    Text* price = ScreenKit::AddCaption(*buy, StoreCaption.WithSize(18).WithWrap(false).ShrinkingTo(11));
    auto* priceText = cell.AddComponent<StoreItemPriceBehaviour>();
    // The component offers its text through an event and does not know the label, so the label's
    // style and place can change here alone.
    ScreenKit::BindText(priceText->m_OnTextChanged, *price);
    buy->OnClick.AddListener([activation] { activation->Activate(); });
    // Ready and NotAvailable both show the buy button, so the grey tint is what tells the player
    // that the second cannot be bought now.
    auto* colour = cell.AddComponent<StoreItemStatusColorBehaviour>();
    colour->m_Target = buy->GetGameObject().GetComponent<Image>();
    colour->m_ColorVariants = {{ItemStatus::NotAvailable, {0xB0, 0xB0, 0xB0, 0xFF}}};

    // This face and the loading one take exactly the button's rectangle, so the cell does not
    // shift when its state changes. Their images take no taps.
    GameObject* bought = cell.CreateChild("Bought");
    ScreenKit::PlaceTopLeft(*bought, at);
    ScreenKit::Icon(*bought, "button_grey")->SetRaycastTarget(false);
    ScreenKit::Translate(*ScreenKit::Label(*bought, StoreCaption.WithSize(16).ShrinkingTo(10)),
                         "GUI/StoreBought");
    GameObject* loading = cell.CreateChild("Loading");
    ScreenKit::PlaceTopLeft(*loading, at);
    ScreenKit::Icon(*loading, "button_grey")->SetRaycastTarget(false);
    ScreenKit::Label(*loading, StoreCaption.WithSize(18))->SetText("…");

    // The faces are created above because the list holds pointers to them. Five states share three
    // faces: Ready with NotAvailable, Bought with Locked, and Loading alone. A new state needs an
    // entry here to have a face of its own.
    auto* status = cell.AddComponent<StoreItemStatusBehaviour>();
    status->m_Targets = {{ItemStatus::Ready, &buy->GetGameObject()},
                         {ItemStatus::NotAvailable, &buy->GetGameObject()},
                         {ItemStatus::Bought, bought},
                         {ItemStatus::Locked, bought},
                         {ItemStatus::Loading, loading}};

    // The struck-out price and the saving of a discount.
    Text* old = ScreenKit::AddLabel(cell, "OldPrice", {at.X, at.Y - 22.0f, at.Width, 20.0f},
                                    StoreCentred.WithSize(14).WithColour(Templates::Muted).WithWrap(false));
    // The label ends 2 above the button. In a Big cell the button starts at 112 - 64 = 48, so the
    // old price runs from 26 to 46. A caller that passes a Y of 0, as AddItemButton does, gets it
    // above the top edge of its own holder.
    auto* oldPrice = cell.AddComponent<StoreItemDiscountPriceBehaviour>();
    ScreenKit::BindText(oldPrice->m_OnTextChanged, *old);
    // The badge stays in the top left corner of the cell whatever rectangle the button was given,
    // unlike the old price, which moves with the button.
    GameObject* badge = cell.CreateChild("Discount");
    ScreenKit::PlaceTopLeft(*badge, 4.0f, 4.0f, 52.0f, 26.0f);
    ScreenKit::Icon(*badge, "button_red")->SetRaycastTarget(false);
    GameObject* badgeText = badge->CreateChild("Label");
    Stretch(*badgeText);
    auto* percents = cell.AddComponent<StoreItemDiscountPercentsBehaviour>();
    ScreenKit::BindText(percents->m_OnTextChanged, *ScreenKit::Label(*badgeText, StoreCaption.WithSize(14)));
    // The badge and the old price are switched as one set, so a discount never shows just one of
    // them.
    auto* visibility = cell.AddComponent<StoreItemDiscountVisibilityBehaviour>();
    visibility->m_Targets = {badge, &old->GetGameObject()};
}

namespace {

// The icon and the title are made first because an offer passes both to OffersViewTemplates, while
// the other looks give them to the store's own components.
void BuildCell(GameObject& root, const CellShape& shape) {
    const engine::Vector2 size = SizeOf(shape.Look);
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta(size);
    GameObject* back = root.CreateChild("Back");
    ScreenKit::PlaceTopLeft(*back, 2.0f, 2.0f, size.X - 4.0f, size.Y - 4.0f);
    ScreenKit::Icon(*back, "store_cell")->SetRaycastTarget(false);

    // A cell of a row of two or three stacks title, old reward, icon, reward and price; a wide one
    // puts them beside its icon; an offer lists its contents line by line in place of one reward.
    const bool row = shape.Look == CellLook::Big || shape.Look == CellLook::Offer;
    // CellLook::Wide is not a row despite its name: it is stacked like Small, only broader. An
    // offer is always a row as well, so code under this flag may count on the row layout.
    const bool offer = shape.Look == CellLook::Offer;
    const float iconSize = shape.Look == CellLook::Small ? 56.0f : 64.0f;
    // A stacked icon is centred: a Small cell gives (120 - 56) / 2 = 32 and a Wide one (182 - 64)
    // / 2 = 59. In a row it keeps 16 from the left and the top.
    const Rect iconAt = row ? Rect{16.0f, 16.0f, iconSize, iconSize}
                            : Rect{(size.X - iconSize) / 2.0f, 44.0f, iconSize, iconSize};
    engine::widgets::Image* iconImage = ScreenKit::AddIcon(root, "Icon", iconAt);
    iconImage->SetRaycastTarget(false);
    // An offer's icon is handed to AddStoreCellParts further down, so it gets no
    // StoreItemIconBehaviour that would write to the same image.
    if (!offer) {
        root.AddComponent<StoreItemIconBehaviour>()->m_Image = iconImage;
    }
    // A bought item's reward flies from its icon to the counters.
    root.AddComponent<RewardAnimationPurchaseLauncherBehaviour>()->m_Source =
        &iconImage->GetGameObject().GetRectTransform();
    // The stars an item brings on top of its own reward.
    GameObject* bonus = root.CreateChild("StarsBonus");
    // The star sits on the icon's upper right corner: it starts 18 before the right edge and is 22
    // wide, so it sticks out by 4 to the right and by 4 above.
    ScreenKit::PlaceTopLeft(*bonus, iconAt.X + iconSize - 18.0f, iconAt.Y - 4.0f, 22.0f, 22.0f);
    ScreenKit::Icon(*bonus, "PurchaseRewardIcons/Stars1")->SetRaycastTarget(false);
    bonus->AddComponent<StoreItemRewardIndicatorBehaviour>()->m_RewardType =
        StoreItemRewardIndicatorBehaviour::RewardType::Stars;
    // Only the investment types get a level badge. A further investment type in the table has to
    // be added to this condition too.
    if (shape.Type == ItemType::Investment || shape.Type == ItemType::InvestmentPremium ||
        shape.Type == ItemType::InvestmentOld) {
        // The level the player's investment has reached.
        GameObject* level = root.CreateChild("Level");
        // The badge lies over the icon's lower left corner and sticks out by 4 at the left and
        // below.
        ScreenKit::PlaceTopLeft(*level, iconAt.X - 4.0f, iconAt.Y + iconSize - 18.0f, 40.0f, 22.0f);
        ScreenKit::Icon(*level, "button_secondary")->SetRaycastTarget(false);
        auto* counter = level->AddComponent<StoreItemInvestmentCounterBehaviour>();
        GameObject* label = level->CreateChild("Label");
        ScreenKit::Stretch(*label);
        counter->m_Label = ScreenKit::Label(*label, StoreCaption.WithSize(14));
        counter->m_Format = "GUI/LevelShort";
    }

    // In a row the text starts at 16 + 64 + 12 = 92 and is 374 - 92 - 150 = 132 wide. It ends at
    // 224, which is 14 before the buy button at 238. A stacked cell leaves 6 at each side.
    const float textX = row ? iconAt.X + iconSize + 12.0f : 6.0f;
    const float textWidth = row ? size.X - textX - 150.0f : size.X - 12.0f;
    const ScreenKit::TextStyle titleStyle =
        (row ? StorePlain : StoreCentred).WithSize(row ? 20 : 15).WithWrap(false).ShrinkingTo(10);
    // The title of a Big cell may run on over the button's column, since it ends at 30 and the
    // button starts at 48; it is 374 - 92 - 16 = 266 wide. An offer has its time box at the same
    // height from 238 on, so its title stops at 224.
    Text* titleLabel = ScreenKit::AddLabel(
        root, "Title", {textX, 6.0f, row ? size.X - textX - (offer ? 150.0f : 16.0f) : textWidth, 24.0f},
        titleStyle);
    if (offer) {
        // The offer's own parts: its icon, title and time left.
        OffersSystem::OffersViewTemplates::AddStoreCellParts(root, shape.Type == ItemType::TemporaryOffer,
                                                             *iconImage, *titleLabel,
                                                             {size.X - 136.0f, 8.0f, 120.0f, 26.0f});
    } else {
        root.AddComponent<StoreItemTextBehaviour>()->m_Label = titleLabel;
    }

    // Every look gets the old reward, offers too. In a row it goes under the reward, which ends at
    // 58; in a stacked cell it fits between the title and the icon, from 28 to 44.
    auto* oldReward = root.AddComponent<StoreItemOldRewardFormatterBehaviour>();
    oldReward->m_Style = shape.Style;
    oldReward->m_Label =
        ScreenKit::AddLabel(root, "OldReward", {textX, row ? 60.0f : 28.0f, textWidth, 16.0f},
                            titleStyle.WithSize(12).WithColour(Templates::Muted));
    // The reward has a box of its own so that its container can be named below apart from the
    // root, where the formatter sits. In a Small cell the box starts at 44 + 56 + 2 = 102, just
    // under the icon.
    if (!offer) {
        GameObject* rewardBox = root.CreateChild("RewardBox");
        ScreenKit::PlaceTopLeft(*rewardBox, textX, row ? 34.0f : iconAt.Y + iconSize + 2.0f, textWidth,
                                24.0f);
        auto* reward = root.AddComponent<StoreItemRewardFormatterBehaviour>();
        reward->m_Style = shape.Style;
        reward->m_Label = ScreenKit::AddLabel(*rewardBox, "Reward", {0.0f, 0.0f, textWidth, 24.0f},
                                              titleStyle.WithSize(row ? 18 : 16).WithColour(Templates::Ink));
        auto* rewardVisibility = root.AddComponent<StoreItemRewardVisibilityBehaviour>();
        rewardVisibility->m_RewardContainer = rewardBox;
    } else {
        GameObject* lines = root.CreateChild("Lines");
        ScreenKit::PlaceTopLeft(*lines, textX, 36.0f, textWidth, 116.0f);
        auto* kit = root.AddComponent<BestOfferRewardBehaviour>();
        // The same for every offer, whatever the shape's style is: the "Store" of BestOffer
        // reaches only its old reward text.
        kit->m_Style = "OldStoreBundle";
        // The labels are pushed from top to bottom, so the order in the list is the order on
        // screen. The fourth runs from 84 to 110 inside the box of 116; a fifth would start at 112
        // and end at 138, past the box.
        for (int i = 0; i < 4; ++i) {
            kit->m_RewardLines.push_back(
                ScreenKit::AddLabel(*lines, "Line" + std::to_string(i + 1),
                                    {0.0f, 28.0f * static_cast<float>(i), textWidth, 26.0f},
                                    StorePlain.WithSize(16).WithWrap(false).ShrinkingTo(10)));
        }
    }

    // In a row the button keeps 16 from the right and the bottom edge (238 + 120 = 358 of 374). In
    // a stacked cell it spans the width with a margin of 8 on three sides.
    const Rect buyAt = row ? Rect{size.X - 136.0f, size.Y - 64.0f, 120.0f, 48.0f}
                           : Rect{8.0f, size.Y - 48.0f, size.X - 16.0f, 40.0f};
    StoreViewTemplates::AddPurchase(root, buyAt);
    root.AddComponent<StoreCellUpdaterBehaviour>();
}

// The label runs from 56 to 318 and the icons from 12 to 44 and from 330 to 362, so a gap of 12
// stays on both sides and the title is centred in the row.
void BuildHeader(GameObject& root) {
    root.GetRectTransform().SetSizeDelta({ListWidth, 48.0f});
    auto* header = root.AddComponent<StoreViewSectionBehaviour>();
    header->m_Label = ScreenKit::AddLabel(root, "Label", {56.0f, 6.0f, ListWidth - 112.0f, 36.0f},
                                          StoreCentred.WithSize(24).WithWrap(false).ShrinkingTo(14));
    header->m_LeftIcon = ScreenKit::AddIcon(root, "LeftIcon", {12.0f, 8.0f, 32.0f, 32.0f});
    header->m_RightIcon = ScreenKit::AddIcon(root, "RightIcon", {ListWidth - 44.0f, 8.0f, 32.0f, 32.0f});
    // The dialogs' sections, Health, Happiness and TicketsDialog, have no entry here. A new
    // section that should show icons beside its title needs one.
    header->m_Sprites = {{StoreSection::BestOffers, "StoreSections/BestOffers"},
                         {StoreSection::TemporaryDiscounts, "StoreSections/TemporaryDiscounts"},
                         {StoreSection::NoAds, "StoreSections/NoAds"},
                         {StoreSection::Stars, "StoreSections/Stars"},
                         {StoreSection::Coins, "StoreSections/Coins"},
                         {StoreSection::Tickets, "StoreSections/Tickets"},
                         {StoreSection::IncomeX2, "StoreSections/IncomeX2"},
                         {StoreSection::Investments, "StoreSections/Investments"}};
    for (Image* icon : {header->m_LeftIcon, header->m_RightIcon}) {
        icon->SetRaycastTarget(false);
    }
}

// The line is 2 high with 7 above and below it, which makes up the row's height of 16.
void BuildDelimiter(GameObject& root) {
    root.GetRectTransform().SetSizeDelta({ListWidth, 16.0f});
    ScreenKit::AddIcon(root, "Line", {24.0f, 7.0f, ListWidth - 48.0f, 2.0f}, "bar_background")
        ->SetRaycastTarget(false);
}

// The row's height is fixed and does not follow the text, so a description has to fit the label's
// 350 by 56.
void BuildDescription(GameObject& root) {
    root.GetRectTransform().SetSizeDelta({ListWidth, 64.0f});
    auto* description = root.AddComponent<StoreViewDescriptionBehaviour>();
    description->m_Label = ScreenKit::AddLabel(root, "Label", {12.0f, 4.0f, ListWidth - 24.0f, 56.0f},
                                               StoreCentred.WithSize(16));
}

// A plain backdrop with the cells' sprite and no behaviour of its own.
void BuildRewardsPanel(GameObject& root) {
    root.GetRectTransform().SetSizeDelta({ListWidth, 88.0f});
    ScreenKit::AddIcon(root, "Back", {2.0f, 2.0f, ListWidth - 4.0f, 84.0f}, "store_cell")
        ->SetRaycastTarget(false);
}

// A vertical list of store rows over a scroll view.
void BuildList(GameObject& root) {
    // Runs both as the template under ListPath and as a direct call on a dialog's child, so it
    // must use nothing but the root it is given.
    Stretch(root);
    auto* scroll = root.AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = root.CreateChild("Viewport");
    Stretch(*viewport);
    // The mask needs a graphic on its own object to cut by, and SetShowMaskGraphic keeps that
    // graphic from being drawn. Its raycasts are not switched off as on the decorative images.
    ScreenKit::Icon(*viewport);
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->CreateChild("Content");
    // The content hangs from the viewport's top edge at full width and starts with no height.
    // Pinned there, it grows downwards as rows are added.
    ScreenKit::Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    scroll->SetViewport(&viewport->GetRectTransform());
    scroll->SetContent(&content->GetRectTransform());
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<GameView::GameViewLayerAnimationBehaviour>();
    // By now the scroll has its viewport and content, so the list receives a complete one.
    auto* list = root.AddComponent<StoreList>();
    list->SetScroll(scroll);
    list->SetOffsets({6.0f, 6.0f, 24.0f});
    list->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
}

void BuildLayer(GameObject& root) {
    constexpr float TabsHeight = 56.0f;
    GameView::BuildLayerRoot(root);
    // Each opening is a place where the store's own lesson can start.
    root.AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::StoreOnEnter));
    // Created before the tabs because each tab's click listener keeps this pointer. The remaining
    // fields are filled in as the parts they name are built.
    auto* pages = root.AddComponent<StoreViewPagesListBehaviour>();

    GameObject* tabs = root.CreateChild("Tabs");
    // The offsets count down from the top edge: the bar lies between -64 and -8, thus 56 high. The
    // lists below start at -72, which leaves 8 between them.
    ScreenKit::Place(*tabs, {0.0f, 1.0f}, {1.0f, 1.0f}, {8.0f, -TabsHeight - 8.0f}, {-8.0f, -8.0f});
    tabs->AddComponent<engine::widgets::ToggleGroup>();
    auto* menu = tabs->AddComponent<ProjectUtils::ToggleGroupBehaviour>();
    for (int i = 0; i < StoreViewTemplates::TabsCount; ++i) {
        GameObject* tab = tabs->CreateChild("Tab" + std::to_string(i + 1));
        // The cast makes this a division of floats; with integers every tab would start at 0. With
        // four tabs, for example, the second would span 0.25 to 0.5, and the last one ends at
        // exactly 1.
        const float from = static_cast<float>(i) / StoreViewTemplates::TabsCount;
        const float to = static_cast<float>(i + 1) / StoreViewTemplates::TabsCount;
        // Each tab is drawn in by 2 at both sides, so neighbours stand 4 apart.
        ScreenKit::Place(*tab, {from, 0.0f}, {to, 1.0f}, {2.0f, 0.0f}, {-2.0f, 0.0f});
        Button* button = ScreenKit::Button(*tab, "button_secondary");
        GameObject* indicator = tab->CreateChild("Indicator");
        // A strip 4 high along the tab's lower edge, from 2 to 6.
        ScreenKit::Place(*indicator, {0.0f, 0.0f}, {1.0f, 0.0f}, {4.0f, 2.0f}, {-4.0f, 6.0f});
        ScreenKit::Icon(*indicator, "button_green")->SetRaycastTarget(false);
        GameObject* image = tab->CreateChild("Icon");
        ScreenKit::PlaceCentred(*image, 0.0f, 2.0f, 30.0f, 30.0f);
        Image* icon = ScreenKit::Icon(*image);
        icon->SetRaycastTarget(false);
        // Icons and toggles are pushed once per turn of the loop, so place i in both lists and the
        // page opened by the click are the same tab. Skipping one for some tab would shift all
        // that follow.
        pages->m_TabIcons.push_back(icon);
        // The toggle keeps the tab's state for the menu; a tap goes to the button, so a tap on the
        // current tab reaches the pages too.
        GameObject* state = tab->CreateChild("State");
        auto* toggle = state->AddComponent<engine::widgets::Toggle>();
        toggle->SetGroup(tabs->GetComponent<engine::widgets::ToggleGroup>());
        auto* look = tab->AddComponent<StoreViewSectionButtonBehaviour>();
        look->m_Indicator = indicator;
        // The listener is bound to the lifetime of the tab, which also carries the component it
        // calls, so it does not outlast that component.
        toggle->OnValueChanged.AddListener(tab->GetLifetime(), [look](bool isOn) { look->SetState(isOn); });
        menu->m_Toggles.push_back(toggle);
        // The index is captured by value: the loop variable is gone long before the first tap.
        button->OnClick.AddListener([pages, i] { pages->OpenPage(i); });
    }
    pages->m_Menu = menu;

    GameObject* lists = root.CreateChild("Lists");
    ScreenKit::Place(*lists, {0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 0.0f}, {-8.0f, -TabsHeight - 16.0f});
    pages->m_ItemsListContainer = lists;
    // This is a path and not a built list. It has to be the one under which Register files
    // BuildList.
    pages->m_ItemsListPrefab = std::string(StoreViewTemplates::ListPath);
}

// A dialog that lists the page of one section.
StoreViewItemsListBehaviour* BuildListDialog(GameObject& root, std::string_view title, StoreSection section,
                                             float height) {
    constexpr float Width = 380.0f;
    // The root comes first, since the title, the list and the button are all added to it, and the
    // presenter it returns is what the close button calls.
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, height});
    ScreenKit::Translate(*Parts::AddTitle(root), title);
    GameObject* listObject = root.CreateChild("List");
    ScreenKit::Place(*listObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 76.0f}, {-3.0f, -64.0f});
    BuildList(*listObject);
    // The section names the page to show and the list is where it goes. GetComponent finds the
    // list only because BuildList has already added it to the child.
    auto* single = root.AddComponent<StoreViewItemsListBehaviour>();
    single->m_Section = section;
    single->m_List = listObject->GetComponent<StoreList>();
    Button* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Close");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    return single;
}

// The section and the welfare type are passed separately and must speak of the same thing: one
// selects the page, the other goes to the component named for closing. Register pairs Health with
// Health and Happiness with Happiness.
void BuildWelfareDialog(GameObject& root, std::string_view title, StoreSection section,
                        GameCore::WelfareType type) {
    BuildListDialog(root, title, section, 560.0f);
    auto* closer = root.AddComponent<WelfareStoreCloseBehaviour>();
    closer->m_StoreType = type;
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

void BuildBuyTicketsDialog(GameObject& root) {
    BuildListDialog(root, "GUI/BuyTicketsTitle", StoreSection::TicketsDialog, 600.0f);
    // It covers a choice, which holds the days meanwhile.
    root.AddComponent<GameView::GamePauseBehaviour>();
    // One ticket for a video, above the packs.
    Button* video =
        ScreenKit::AddButton(root, "Video", {100.0f, 600.0f - 60.0f - 64.0f, 180.0f, 0.0f}, "button");
    // This takes the place of the rectangle given to AddButton, whose height is 0. The button is
    // now tied to the middle of the lower edge, 180 wide and 44 high, from 72 to 116.
    ScreenKit::Place(video->GetGameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {-90.0f, 72.0f}, {90.0f, 116.0f});
    ScreenKit::Translate(*ScreenKit::AddCaption(*video, StoreCaption.WithSize(18).ShrinkingTo(12)),
                         "GUI/TicketForVideo");
    Ads::RewardedVideoLaunchBehaviour::AddTo(*video, Ads::RewardedVideoLocation::TicketsDialog);
    // The name must match the child made in BuildListDialog. If it is not found, the step is
    // skipped and the list stays as that method left it.
    if (GameObject* list = root.FindChild("List")) {
        // Has to come after BuildListDialog, which places the list first. The lower edge goes up
        // to 124, 8 above the top of the video button.
        ScreenKit::Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 124.0f}, {-3.0f, -64.0f});
    }
}

void BuildRewardTickets(GameObject& root) {
    constexpr float Width = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 360.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/RewardTicketsTitle");
    auto* dialog = root.AddComponent<TicketsRewardDialogBehaviour>();
    // The icon is centred at (340 - 96) / 2 = 122 and ends at 168, so 12 stay free before the
    // label at 180. The image and the text are left to the dialog's component.
    dialog->m_Icon = ScreenKit::AddIcon(root, "Icon", {(Width - 96.0f) / 2.0f, 72.0f, 96.0f, 96.0f});
    dialog->m_Icon->SetRaycastTarget(false);
    dialog->m_Label =
        ScreenKit::AddLabel(root, "Label", {16.0f, 180.0f, Width - 32.0f, 48.0f}, StoreCentred.WithSize(28));
    dialog->m_TextFormat = "GUI/XTickets";
    Button* take = Parts::AddBottomButton(root, "Take", 0.0f, 1.0f, "button_green");
    ScreenKit::Translate(*Parts::AddCaption(take->GetGameObject(), 24), "GUI/Ok");
    take->OnClick.AddListener([presenter] { presenter->Close(); });
}

// In the lower left grid's third column, under the wish bubble: over the character's figure only,
// as the grid's other buttons in that column (the speed-up panel covers the top beside the bank's,
// and the bug reports' button the column above the businesses').
void BuildStoreButton(GameObject& root) {
    constexpr float Size = StoreViewTemplates::ButtonSize;
    // Column and row count from zero, so 2 and 0 mean the third column and the first row.
    GameView::MainViewButtonColumn::PlaceInGrid(root.GetRectTransform(), 2, 0, Size);
    Button* button = ScreenKit::Button(root, "minigame_open");
    constexpr float Inset = 6.0f;
    // The icon is drawn in by 6 on each side, hence the button's size less 12. It takes no taps,
    // which go to the button under it.
    ScreenKit::AddIcon(root, "Icon", {Inset, Inset, Size - 2.0f * Inset, Size - 2.0f * Inset}, "store_button")
        ->SetRaycastTarget(false);
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // The best offers open the main page, at its top when none runs.
    button->OnClick.AddListener([navigation] { navigation->OpenBestOffersStore(); });
}

// The invitation's reward shows its tickets as this dialog does: the count in words and the icon
// of the pack that size.
void AddInviteTicketsReward(GameObject& root) {
    // The tree is built by the invitation's own template and only looked up here. Without a holder
    // at that path nothing is added.
    GameObject* holder = root.Find(InviteSystem::InviteTemplates::TicketsRewardPath);
    if (holder == nullptr) {
        return;
    }
    auto* view = holder->AddComponent<TicketsRewardDialogBehaviour>();
    GameObject* icon = holder->FindChild("Icon");
    GameObject* label = holder->FindChild("Label");
    // A child that is not there leaves its field null instead of failing at this point, so the
    // names "Icon" and "Label" have to follow the invitation's template.
    view->m_Icon = icon ? icon->GetComponent<Image>() : nullptr;
    view->m_Label = label ? label->GetComponent<Text>() : nullptr;
    view->m_TextFormat = "GUI/XTickets";
}

}  // namespace

// Gives a buy button to a screen that builds its own tree. The result is the holder with the
// purchase components on it, not the button itself, and unlike the shared template in Register it
// has no StoreItemHolderBehaviour.
GameObject* StoreViewTemplates::AddItemButton(GameObject& parent, std::string_view name, Rect at) {
    GameObject* holder = parent.CreateChild(std::string(name));
    ScreenKit::PlaceTopLeft(*holder, at);
    AddPurchase(*holder, {0.0f, 0.0f, at.Width, at.Height});
    holder->AddComponent<StoreCellUpdaterBehaviour>();
    return holder;
}

// The paths are taken from the constants of the factories and dialogs that use them, so a builder
// and its user cannot drift apart through a mistyped string.
void StoreViewTemplates::Register(engine::Templates& templates) {
    // The buy button other screens' cells nest.
    templates.Register(std::string(GameView::SharedViewParts::StoreItemButtonPath), [](GameObject& root) {
        using Parts = GameView::SharedViewParts;
        // Within this lambda Parts means SharedViewParts and hides the alias of the same name that
        // the dialogs use for PanelParts.
        root.GetRectTransform().SetSizeDelta({Parts::StoreItemButtonWidth, Parts::StoreItemButtonHeight});
        AddPurchase(root, {0.0f, 0.0f, Parts::StoreItemButtonWidth, Parts::StoreItemButtonHeight});
        root.AddComponent<StoreItemHolderBehaviour>();
        root.AddComponent<StoreCellUpdaterBehaviour>();
    });
    // Only the types in the table get a template, so a new item type needs a row there before a
    // cell of it can be created. Each lambda keeps its own copy of the shape.
    for (const CellShape& shape : CellShapes) {
        templates.Register(ItemTemplatePath(shape.Type),
                           [shape](GameObject& root) { BuildCell(root, shape); });
    }
    templates.Register(std::string(HeaderItemsFactory::Path), &BuildHeader);
    templates.Register(std::string(StaticItemsFactory::DelimiterPath), &BuildDelimiter);
    templates.Register(std::string(DescriptionItemsFactory::Path), &BuildDescription);
    templates.Register(std::string(StaticItemsFactory::RewardsPanelPath), &BuildRewardsPanel);
    templates.Register(std::string(ListPath), &BuildList);
    templates.Register(std::string(LayerPath), &BuildLayer);
    templates.Register(std::string(ButtonPath), &BuildStoreButton);
    // The lambda fixes the title, section and welfare type, because a builder is called with the
    // root alone.
    templates.Register(std::string(EndlessHealthDialog.Path), [](GameObject& root) {
        BuildWelfareDialog(root, "Store/EndlessHealth", StoreSection::Health, GameCore::WelfareType::Health);
    });
    templates.Register(std::string(EndlessHappinessDialog.Path), [](GameObject& root) {
        BuildWelfareDialog(root, "Store/EndlessHappiness", StoreSection::Happiness,
                           GameCore::WelfareType::Happiness);
    });
    templates.Register(std::string(BuyTicketsDialog.Path), &BuildBuyTicketsDialog);
    templates.Register(std::string(RewardTicketsDialog.Path), &BuildRewardTickets);
    // Extend and not Register, since this path belongs to the invitation's template: the store
    // adds its part to that tree and does not replace it.
    templates.Extend(std::string(InviteSystem::InviteTemplates::RewardPath), &AddInviteTicketsReward);
}

}  // namespace StoreView
