/*
 * Opens the offers' dialogs, button, list and store cells in a test world and reads back what
 * their labels, icons and rows show. Two kinds of time are moved by hand: World.Clock decides
 * whether an offer still runs, and Seconds lets the once-a-second checks and label refreshes
 * happen. A test that ends an offer by time therefore advances the clock first and lets the screen
 * run second. The row factory, the icon atlas and two of the text behaviours are also tried
 * directly, with small data of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "store/offers/view/OfferDialogs.h"
#include "store/offers/view/OfferTextFormatter.h"
#include "store/offers/view/OfferViews.h"
#include "store/offers/view/OffersListView.h"
#include "store/offers/view/OffersViewInstallers.h"
#include "store/offers/view/OffersViewTemplates.h"
#include "store/offers/view/testing/OfferViewsWorld.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/PriceFormatter.h"
#include "store/testing/StoreWorld.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace OffersSystem {
namespace {

using namespace std::chrono_literals;

using Testing::GameSprites;
using Testing::NamedContent;

// GoogleTest builds a new fixture for each TEST_F, so the clock, the running offers and the
// presenter's count of closes start over in each one.
class OfferViewsTest : public ::testing::Test, public Testing::OfferViewsWorld {};

TEST_F(OfferViewsTest, TheOfferDialogShowsTitleDetailsLengthTimeLeftAndTheContentsPrice) {
    const OfferPtr offer = Running("NoAdsNewestOffer1", "NoAdsOffer1");
    engine::GameObject* panel = Dialogs->Open(offer);
    ASSERT_NE(panel, nullptr);
    World.Screens.Tick(2);

    EXPECT_EQ(TextAt(*panel, "Title"), "No Ads");
    const std::string details = TextAt(*panel, "Details");
    // The expected text is built here from the localization entry, with the discount of the
    // content item NoAdsOffer1 filled in and an empty argument for other names. If the entry is
    // missing, the "?" makes the comparison fail instead of letting two empty texts match.
    EXPECT_EQ(
        details,
        World.Screens.Localization
            ->Format("Offers/NoAdsNewestOffer1",
                     TextUtils::NamedArgsFormatter::Resolver([&](std::string_view name) {
                         return name == "Discount"
                                    ? TextUtils::FormatArg(
                                          World.Items->CreateItem("NoAdsOffer1")->GetDiscount().Percents)
                                    : TextUtils::FormatArg();
                     }))
            .value_or("?"));
    // A brace left in the text would mean a placeholder that was not filled in.
    EXPECT_EQ(details.find('{'), std::string::npos) << details;
    EXPECT_EQ(TextAt(*panel, "Duration/Value"), "30");
    EXPECT_EQ(TextAt(*panel, "Duration/Unit"), "minutes");
    EXPECT_EQ(TextAt(*panel, "Timer"), Remaining(30min));
    EXPECT_EQ(TextAt(*panel, "Buy"), "$0.99");

    // 30:00 less 75 seconds is 28:45. Seconds only lets the label refresh and does not move the
    // clock, or the expected time would be about a second shorter.
    World.Clock->Advance(std::chrono::seconds(75));
    Seconds(1.1f);
    EXPECT_EQ(TextAt(*panel, "Timer"), Remaining(std::chrono::minutes(28) + std::chrono::seconds(45)));
}

TEST_F(OfferViewsTest, TheOfferDialogClosesOnceWithinASecondAfterItsOfferEnds) {
    const OfferPtr offer = Running("NoAdsNewestOffer1", "NoAdsOffer1");
    ASSERT_NE(Dialogs->Open(offer), nullptr);
    // Two seconds let the check run while the offer is still active, which shows that a check
    // alone closes nothing.
    Seconds(2.0f);
    EXPECT_EQ(Presenter->Closes, 0) << "it runs";

    // This uses up the whole 30 minutes of the offer. The dialog can notice only at its next
    // check, so a little over one second is run before the count is read.
    World.Clock->Advance(30min);
    Seconds(1.05f);
    EXPECT_EQ(Presenter->Closes, 1);
    EXPECT_EQ(Presenter->Shown, nullptr);

    // The next dialog is not taken along by a later check of the first one.
    ASSERT_NE(Dialogs->Open(Running("Other", "NoAdsOffer2")), nullptr);
    // Enough time for several more checks. If the first dialog's check were still going, it would
    // raise the count to 2 and take the new dialog away.
    Seconds(3.0f);
    EXPECT_EQ(Presenter->Closes, 1);
    EXPECT_NE(Presenter->Shown, nullptr);
}

TEST_F(OfferViewsTest, GivingUpAnOfferThatDoesNotAskEndsItAndClosesItsDialog) {
    const OfferPtr offer = Running("NoAdsNewestOffer1", "NoAdsOffer1");
    engine::GameObject* panel = Dialogs->Open(offer);
    ASSERT_NE(panel, nullptr);
    World.Screens.Tick();
    // No Seconds call follows the tap, so the close has to come from giving up itself and not from
    // the periodic check for ended offers.
    World.Screens.Tap(*panel->Find("Miss"));
    EXPECT_FALSE(offer->IsActive());
    // An ended offer also drops its content, so code that holds the offer must expect null here.
    EXPECT_EQ(offer->GetContent(), nullptr);
    EXPECT_EQ(Presenter->Closes, 1);
}

TEST_F(OfferViewsTest, TheButtonShowsWhileAListedOfferRunsWithTheTimeOfTheFirstToEnd) {
    engine::GameObject* button = World.Screens.Create(OffersViewTemplates::ButtonPath);
    World.Screens.Tick();
    engine::GameObject* face = button->Find("Button");
    EXPECT_FALSE(face->IsActiveSelf()) << "no offer runs";
    // Shown by hand, because the timer's answer without any running offer could not be seen on a
    // hidden face. The next check has to undo this.
    face->SetActive(true);
    EXPECT_EQ(TextAt(*button, "Button/Timer"), Remaining(platform::TimeSpan::zero())) << "no time left";
    Seconds(1.05f);
    EXPECT_FALSE(face->IsActiveSelf()) << "hidden again at the next check";

    // This offer is kept off the list but ends before the two listed ones below, which matters for
    // the time expected on the button.
    const OfferPtr hidden = Running("Hidden", "NoAdsOffer2", World.Clock->GetCurrentTime() + 5min);
    hidden->ShowInOffersList = false;
    Seconds(1.05f);
    EXPECT_FALSE(face->IsActiveSelf()) << "an offer kept off the list shows no button";

    Running("Late", "NoAdsOffer1", World.Clock->GetCurrentTime() + 2h);
    Running("Soon", "StarterKit", World.Clock->GetCurrentTime() + 20min);
    Seconds(1.05f);
    EXPECT_TRUE(face->IsActiveSelf());
    // The remaining times are 5 minutes, 20 minutes and 2 hours. The face shows because of the
    // listed offers, yet the timer counts the unlisted one too and so reads 5 minutes, not 20.
    EXPECT_EQ(TextAt(*button, "Button/Timer"), Remaining(5min)) << "the time left of whatever ends first";

    World.Offers->DeactivateAll();
    Seconds(1.05f);
    EXPECT_FALSE(face->IsActiveSelf());
}

TEST_F(OfferViewsTest, TheListShowsTheListedOffersTheFirstToEndFirstInTheirRows) {
    // The end times are set around this one moment: Hidden at 3 hours from now, NoAdsOffer1 at 4
    // and Half past at 4 and a half. They are started out of order, so the order of the rows has
    // to come from sorting.
    const ServerDateTime noon = World.Clock->GetCurrentTime() + 4h;
    Running("Half past", "StarterKit", noon + 30min);
    Running("NoAdsOffer1", "NoAdsOffer1", noon);
    Running("Hidden", "PlayerKit", noon - 1h)->ShowInOffersList = false;
    // Added but not activated, so it is known to the offers and still must not get a row.
    World.Offers->AddOffer(std::make_shared<Offer>("Idle", 30min));

    engine::GameObject* layer =
        World.Screens.Create(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Offers));
    World.Screens.Tick();
    auto* list = layer->GetComponent<OffersListBehaviour>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const auto& [offer, row] : list->Rows()) {
        names.push_back(offer->Name() + ":" + TextAt(*row, "Buy"));
    }
    // Hidden would stand first by its end time, so its absence shows that the list flag is applied
    // as well as the order.
    EXPECT_EQ(names, (std::vector<std::string>{"NoAdsOffer1:$0.99", "Half past:$0.99"}));

    layer->SetActive(false);
    EXPECT_TRUE(list->Rows().empty()) << "rows go when the list is hidden";
    Running("Later", "ProPlayerKit", noon + 1h);
    layer->SetActive(true);
    // The third row is Later, which was started while the list was hidden. Hidden and Idle still
    // have none.
    EXPECT_EQ(list->Rows().size(), 3u) << "and are built again when it shows";
}

TEST_F(OfferViewsTest, ARowTemplateComesByNameElseByGroupAndStaysWithItsOffer) {
    OfferRowsFactory rows(World.Screens.Container.Resolve<ProjectUtils::IGameObjectFactory>(), "Default");
    rows.SetSpecialItem("NoAdsOffer1", "NoAds");
    rows.SetSpecialItem("Kits", "Kit");
    // Both the name and the group have a special row here, and the name wins.
    EXPECT_EQ(rows.GetItemResourcesPath(Offer("NoAdsOffer1", 5min, "Kits")), "NoAds");
    EXPECT_EQ(rows.GetItemResourcesPath(Offer("Starter", 5min, "Kits")), "Kit");
    EXPECT_EQ(rows.GetItemResourcesPath(Offer("Discount", 5min, "Discounts")), "Default");
    rows.SetSpecialItem("Discounts", "Discount row");
    // This is a new Offer object with the same name and group as the one asked about before, and
    // it still gets the first answer. Special rows therefore have to be set before the first
    // request for an offer.
    EXPECT_EQ(rows.GetItemResourcesPath(Offer("Discount", 5min, "Discounts")), "Default")
        << "it keeps the row it got first";
    // The same group under a name not asked about before does pick up the new row.
    EXPECT_EQ(rows.GetItemResourcesPath(Offer("Other", 5min, "Discounts")), "Discount row");

    // The game's special rows.
    const auto factory = World.Screens.Container.Resolve<OfferRowsFactory>();
    EXPECT_EQ(factory->GetItemResourcesPath(Offer("NoAdsOffer2", 5min)),
              OffersViewTemplates::NoAdsOfferRowPath);
    EXPECT_EQ(factory->GetItemResourcesPath(Offer("NoAdsDoubleOffer", 5min)),
              OffersViewTemplates::DoubleOfferRowPath);
    EXPECT_EQ(factory->GetItemResourcesPath(Offer("IncomeSpecialOffer", 5min)),
              OffersViewTemplates::SpecialOfferRowPath);
    EXPECT_EQ(factory->GetItemResourcesPath(Offer("StarterKit", 5min, "BestOffers")),
              OffersViewTemplates::OfferRowPath);
}

TEST(OfferIconsTest, AnOfferTakesItsAliasElseItsContentsSpriteElseItsBundlesFirstItem) {
    // The quoted third field lists what a bundle holds, one item to a line, so NoAdsPack holds
    // NoAds first and Small second.
    const auto library = StoreItems::Testing::LibraryOf(
        "Small,Coins,100,,0\n"
        "Ticket,Tickets,tickets:5,,0\n"
        "NoAds,NoAds,,noads,2.99\n"
        "TicketsNewestOffer1,Offers,\"Small\",tno,1.99\n"
        "CoinsBundle,Offers,\"Small\",cb,1.99\n"
        "TicketsBundle,Offers,\"Ticket\",tb,1.99\n"
        "NoAdsPack,Bundles,\"NoAds\nSmall\",noadspack,1.99\n");
    const auto coins = std::make_shared<OfferItemIconsSet>(CoinsOfferIcons(*library, 1));
    // TicketsNewestOffer1 is in both sets, and the first case below expects the alias from this
    // one. Broken points to a sprite that does not exist, to force the fallback to the content's
    // sprite.
    const auto named =
        std::make_shared<OfferItemIconsSet>(OfferItemIconsSet{{{"TicketsNewestOffer1", "NewTicketsOffer"},
                                                               {"PlayerKit", "NewPlayerKitOffer"},
                                                               {"Broken", "Missing"}},
                                                              0});
    // TicketsBundle is left out because its item is a ticket, and NoAdsPack because it holds two
    // items.
    EXPECT_EQ(coins->Pairs, (std::vector<std::pair<std::string, std::string>>{
                                {"TicketsNewestOffer1", "CoinsOffer"}, {"CoinsBundle", "CoinsOffer"}}))
        << "only the bundles of one coins item";
    const OfferItemIconSpriteAtlas atlas(library, {coins, named}, GameSprites());

    const auto clock = std::make_shared<ProjectUtils::testing::FakeServerTime>();
    const struct {
        const char* Name;
        const char* Content;
        std::optional<std::string> Icon;
    } cases[] = {
        {"TicketsNewestOffer1", "TicketsNewestOffer1", "Icons/Premium/NewTicketsOffer"},
        {"CoinsBundle", "CoinsBundle", "Icons/Premium/CoinsOffer"},
        {"Starter", "PlayerKit", "Icons/Premium/NewPlayerKitOffer"},
        {"Broken", "NoAds", "Icons/Premium/NoAds"},
        {"Plain", "NoAds", "Icons/Premium/NoAds"},
        {"Pack", "NoAdsPack", "Icons/Premium/NoAds"},
        {"Unknown", "Nothing", std::nullopt},
        {"Idle", nullptr, std::nullopt},
    };
    // The cases go down the order of choice: alias by the offer's name, alias by its content's
    // name (Starter shows PlayerKit), the content's own sprite, then the first item of the bundle.
    // When all of these fail the result is nullopt.
    for (const auto& c : cases) {
        Offer offer(c.Name, 5min);
        // A null content leaves the offer without activation, so the atlas also has to cope with
        // an offer that has no content.
        if (c.Content) {
            auto timer = std::make_shared<Timer>(clock);
            timer->Run(5min);
            offer.Activate(std::make_shared<NamedContent>(c.Content), timer);
        }
        EXPECT_EQ(atlas.GetIconSprite(offer), c.Icon) << c.Name;
    }
}

TEST_F(OfferViewsTest, EveryNamedOfferIconHasItsSprite) {
    const auto atlas = World.Screens.Container.Resolve<OfferItemIconSpriteAtlas>();
    for (const char* name :
         {"NoAdsNewestOffer1", "TicketsNewestOffer1", "IncomeNewestOffer2", "InvestmentNewestOffer",
          "StarsNewestOffer1", "ImmortalityNewestOffer", "TicketsNewestOffer2", "ImmortalSpecialOffer",
          "IncomeSpecialOffer", "NoAdsDoubleOffer"}) {
        // The content is unknown on purpose: it can give no sprite, so the icon must come from the
        // offer's own name.
        const OfferPtr offer = Running(name, "Unknown content");
        EXPECT_NE(atlas->GetIconSprite(*offer), std::nullopt) << name;
    }
    for (const char* kit : {"StarterKit", "PlayerKit", "ProPlayerKit", "WinnerKit", "TemporaryDiscounts2",
                            "TemporaryDiscounts3", "NewTemporaryDiscounts4"}) {
        // The reverse of the loop above: the offer's name has no alias, so the icon must be found
        // through the content's name.
        const OfferPtr offer = Running(std::string("Shows ") + kit, kit);
        const std::string* alias = atlas->FindAlias(kit);
        // An assertion that stops the test, because the pointer is dereferenced on the next line.
        ASSERT_NE(alias, nullptr) << kit;
        EXPECT_EQ(atlas->GetIconSprite(*offer).value_or(""), "Icons/Premium/" + *alias) << kit;
    }
}

TEST_F(OfferViewsTest, TheStoreWindowsOfferCellsShowTheOffersIconTitleAndTimeLeft) {
    Running("TemporaryDiscounts2", "TemporaryDiscounts2", World.Clock->GetCurrentTime() + 1h,
            "TemporaryDiscounts");
    Running("StarterKit", "StarterKit", World.Clock->GetCurrentTime() + 2h, "BestOffers");
    World.Open(StoreView::StoreSection::BestOffers);
    std::vector<std::string> cells;
    const auto& rows = World.List()->GetItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The list mixes several kinds of rows; those with another key, and offer rows without a
        // cell, are skipped.
        const auto* key = std::get_if<StoreView::OfferItem>(&rows[i].Key);
        engine::GameObject* cell = key ? World.List()->GetItem(static_cast<int>(i)) : nullptr;
        if (cell) {
            cells.push_back(key->GetOffer()->Name() + ": " + TextAt(*cell, "Title") + ", " +
                            cell->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite() + ", " +
                            TextAt(*cell, "Timer"));
        }
    }
    // StarterKit comes first although it ends an hour later, so the store section is not sorted by
    // end time as the offers list is.
    EXPECT_EQ(cells, (std::vector<std::string>{
                         "StarterKit: Starter kit, Icons/Premium/NewStarterKitOffer, " + Remaining(2h),
                         "TemporaryDiscounts2: Offer 2, Icons/Premium/NewTemporaryAutocollectOffer, " +
                             Remaining(1h)}));
}

TEST_F(OfferViewsTest, ATemporaryDiscountsCellIsTitledByTheNumberItsItemEndsIn) {
    engine::GameObject* cell = World.Screens.Engine->GetScenes().GetActiveScene().CreateObject("Cell");
    auto* title = cell->AddComponent<TemporaryOfferTitleBehaviour>();
    // The component is put together by hand, so Init and m_Text must be set before SetItem writes
    // the title.
    title->Init(World.Screens.Localization);
    title->m_Text = cell->AddComponent<engine::widgets::Text>();
    title->SetItem(World.Items->CreateItem("TemporaryDiscounts3"));
    EXPECT_EQ(title->m_Text->GetText(), "Offer 3");
    // A null item clears the label, so the title of the previous item does not stay on the cell.
    title->SetItem(nullptr);
    EXPECT_EQ(title->m_Text->GetText(), "");
}

TEST_F(OfferViewsTest, AnOfferTextWithoutAnOfferOrAnEntryIsEmpty) {
    engine::GameObject* object = World.Screens.Engine->GetScenes().GetActiveScene().CreateObject("Text");
    auto* text = object->AddComponent<OfferTextBehaviour>();
    text->Init(World.Screens.Container.Resolve<OfferTextFormatter>());
    text->m_Tag = OfferTextBehaviour::Tag::Details;
    EXPECT_EQ(text->GetText(), "");
    // The offer has a content here, but its own name has no entry, and the content's name does not
    // supply the details.
    text->SetItem(Running("Unlisted", "NoAdsOffer1"));
    EXPECT_EQ(text->GetText(), "");
    text->SetItem(Running("NoAdsNewestOffer1", "NoAdsOffer2"));
    EXPECT_NE(text->GetText(), "");
    // The enum has a fixed underlying type, so 2 is a valid value in the language even though it
    // names no tag, and GetText has to handle it.
    text->m_Tag = static_cast<OfferTextBehaviour::Tag>(2);
    EXPECT_EQ(text->GetText(), "") << "a tag of neither kind";
}

}  // namespace
}  // namespace OffersSystem
