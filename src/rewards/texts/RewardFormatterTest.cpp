/*
 * Checks the reward texts from end to end: a container set up with the game's English texts and
 * the real installer prints rewards, and the results are compared with exact strings. A table of
 * cases runs each reward and style through the whole chain, so a reordered entry shows up as a
 * changed text. Separate tests cover formatters bound by other features, the list marker, and a
 * text changed in the localization table. The expected strings depend on the loaded game texts as
 * well as on the code, so editing an English text can fail a case here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "rewards/seams/IItemTitles.h"
#include "rewards/texts/IRewardFormatter.h"
#include "rewards/texts/RewardFormatter.h"
#include "rewards/texts/RewardFormatterInstaller.h"
#include "shell/testing/Texts.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;

// Knows two items only, so the cases can tell a title from a fallback. Both titles differ from the
// items' Bundle texts, which shows which formatter printed.
class Titles final : public IItemTitles {
public:
    std::optional<std::string> GetTitle(std::string_view itemName) const override {
        if (itemName == "Meerkat") {
            return "Timon the meerkat";
        }
        if (itemName == "AccommodationPremiumInvestment") {
            return "Penthouse";
        }
        // Any other item has no title; "Car7" therefore prints as its own name.
        return std::nullopt;
    }
};

// The game's English texts and formatters, and the chain as the installer builds it.
class RewardTexts {
public:
    RewardTexts() {
        // Texts and formatters are loaded before the first Print, since the expected strings hold
        // English words, plurals and shortened numbers such as 12.34K.
        m_Texts.LoadGameTexts();
        m_Texts.UseGameFormatters();
        // Both creation methods of the installer resolve Localization, so nothing could be printed
        // without this binding.
        Container.Bind<LocalizationUtils::Localization>().FromInstance(m_Texts.Localization);
        Container.Bind<IItemTitles>().FromInstance(std::make_shared<Titles>());
        Container.Install<RewardFormatterInstaller>();
    }
    std::string Print(const RewardPtr& reward, std::string_view style) {
        // The chain is built by the first call, not by the constructor. A test can therefore bind
        // further formatters after creating RewardTexts, as long as it does so before printing.
        return Container.Resolve<RewardFormatter>()->Print(reward, style);
    }
    // Public so that a test can add bindings or reach the localization that the formatters use.
    di::Container Container;

private:
    GameView::Testing::Texts m_Texts;
};

RewardPtr Coins(double value) {
    return std::make_shared<CoinsReward>(BigNumber(value));
}
RewardPtr Booster(const char* name, Duration duration) {
    return std::make_shared<BoosterReward>(name, duration);
}
RewardPtr Bundle(std::initializer_list<RewardPtr> parts) {
    return std::make_shared<BundleReward>(parts);
}

// One row of the table. Reward is a function, so the reward is created while its case runs and not
// when the table is built. Style may be "", which asks for no style.
struct TextCase {
    const char* Label;
    std::function<RewardPtr()> Reward;
    const char* Style;
    const char* Text;
};

class RewardFormatterTest : public ::testing::TestWithParam<TextCase> {};

// Each case builds its own RewardTexts, so no binding or cached chain carries over from one case
// to the next. The text must match in full, including spaces and line feeds.
TEST_P(RewardFormatterTest, TheFirstFormatterThatAcceptsPrints) {
    RewardTexts texts;
    EXPECT_EQ(texts.Print(GetParam().Reward(), GetParam().Style), GetParam().Text);
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The rows roughly follow the order of the chain, and many differ only in style to
// show which entry wins. The life time rows reach each unit in turn: 30 months are 2.5 years and
// print as 2 years, 5 months are less than a year and stay months, and 0.5 months are less than a
// month and become 0.5 * 30 = 15 days.
INSTANTIATE_TEST_SUITE_P(
    Chain, RewardFormatterTest,
    ::testing::Values(
        TextCase{"lifeTimeInStoreAsYears", [] { return std::make_shared<LifeTimeReward>(30.0); }, "Store",
                 "2 years"},
        TextCase{"lifeTimeSkipIconAsMonths", [] { return std::make_shared<LifeTimeReward>(5.0); }, "SkipIcon",
                 "+ 5 months"},
        TextCase{"lifeTimeHalfAMonthAsDays", [] { return std::make_shared<LifeTimeReward>(0.5); }, "",
                 "+ 15 days ⏲"},
        TextCase{"starsPurchaseReward", [] { return std::make_shared<StarsReward>(3); }, "PurchaseReward",
                 "3 stars"},
        TextCase{"oneStarPurchaseReward", [] { return std::make_shared<StarsReward>(1); }, "PurchaseReward",
                 "1 star"},
        TextCase{"starsStore", [] { return std::make_shared<StarsReward>(2); }, "Store", "2 ★"},
        TextCase{"starsSkipIcon", [] { return std::make_shared<StarsReward>(2); }, "SkipIcon", "+ 2"},
        TextCase{"starsAnyOtherStyle", [] { return std::make_shared<StarsReward>(2); }, "Goals", "+ 2 ★"},
        TextCase{"coinsPurchaseReward", [] { return Coins(500); }, "PurchaseReward", "+500"},
        TextCase{"coinsStore", [] { return Coins(12345); }, "Store", "12.34K <sprite name=coin>"},
        TextCase{"coinsSkipIcon", [] { return Coins(500); }, "SkipIcon", "+ 500"},
        TextCase{"coinsBundleStyle", [] { return Coins(500); }, "Bundle", "<sprite name=coin> 500"},
        TextCase{"coinsNoStyle", [] { return Coins(12345); }, "", "+ 12.34K <sprite name=coin>"},
        TextCase{"ticketsPurchaseReward", [] { return std::make_shared<TicketsReward>(5); }, "PurchaseReward",
                 "5 tickets"},
        TextCase{"ticketsStore", [] { return std::make_shared<TicketsReward>(5); }, "Store", "5 ⊡"},
        TextCase{"ticketsSkipIcon", [] { return std::make_shared<TicketsReward>(5); }, "SkipIcon", "+ 5"},
        TextCase{"ticketsBundleStyle", [] { return std::make_shared<TicketsReward>(5); }, "Bundle", "⊡ 5"},
        TextCase{"ticketsNoStyle", [] { return std::make_shared<TicketsReward>(5); }, "", "+ 5 ⊡"},
        TextCase{"timedHappinessInBundle", [] { return Booster("Happiness", Duration::Days(1)); }, "Bundle",
                 "Happiness"},
        TextCase{"timedHealthInBundle", [] { return Booster("Health", Duration::Days(1)); }, "Bundle",
                 "Health"},
        TextCase{"unlimitedHealthInBundleUsesItsName", [] { return Booster("Health", Duration::Unlimited); },
                 "Bundle", "Endless health"},
        TextCase{"welfare100DailyBonus", [] { return Booster("Welfare100", Duration::Days(1)); },
                 "DailyBonus", "+100% ❤ ☺"},
        TextCase{"unlimitedInStore", [] { return Booster("Immortal", Duration::Unlimited); }, "Store",
                 "Forever"},
        TextCase{"unlimitedSkipBoosterName", [] { return Booster("Immortal", Duration::Unlimited); },
                 "SkipBoosterName", "Forever"},
        TextCase{"unlimitedIncomeFallsToStoreKey", [] { return Booster("Income", Duration::Unlimited); }, "",
                 "Income x2"},
        TextCase{"aNameWithoutAnyTextIsItsKey", [] { return Booster("Jetpack", Duration::Unlimited); }, "",
                 "Store/Jetpack"},
        TextCase{"aDescriptionFallsToTheNormalName", [] { return Booster("Immortal", Duration::Days(1)); },
                 "LongDescription", "Immortality for 1 day"},
        TextCase{"aShortNameFallsToTheNormalName", [] { return Booster("SpeedUp", Duration::Days(1)); },
                 "Goals", "Speed-up machine for 1 day"},
        TextCase{"timedInStore", [] { return Booster("Income", Duration::Minutes(30)); }, "Store",
                 "For 30 minutes"},
        TextCase{"timedSkipBoosterName", [] { return Booster("Income", Duration::Hours(2)); },
                 "SkipBoosterName", "For 2 hours"},
        TextCase{"timedIncomeInGoalsUsesTheShortName", [] { return Booster("Income", Duration::Hours(1)); },
                 "Goals", "Income x2 for 1 hour"},
        TextCase{"timedBusinessDailyBonusOnTwoLines",
                 [] { return Booster("Business", Duration::Minutes(30)); }, "DailyBonus",
                 "Auto-collect\n30 minutes"},
        TextCase{"timedSpecialOffer", [] { return Booster("Immortal", Duration::Days(3)); }, "SpecialOffer",
                 "Get Immortality for 3 days"},
        TextCase{"timedNoStyle", [] { return Booster("TimeMachine", Duration::Days(1)); }, "",
                 "Time machine for 1 day"},
        TextCase{"timedLongDescription", [] { return Booster("Business", Duration::Days(1)); },
                 "LongDescription", "Your businesses collect their income by themselves for 1 day"},
        TextCase{"noAdsInBundle", [] { return std::make_shared<NoAdsReward>(); }, "Bundle", "No ads"},
        TextCase{"noAds", [] { return std::make_shared<NoAdsReward>(); }, "Store", "No ads"},
        TextCase{"specialItemInBundle",
                 [] { return std::make_shared<ItemReward>("AccommodationPremiumInvestment"); }, "Bundle",
                 "Premium home"},
        TextCase{"clothesInBundle", [] { return std::make_shared<ItemReward>("ClothesPremiumInvestment"); },
                 "Bundle", "Premium wardrobe"},
        TextCase{"meerkatInBundle", [] { return std::make_shared<ItemReward>("Meerkat"); }, "Bundle",
                 "Meerkat"},
        TextCase{"specialItemElsewhereIsItsTitle",
                 [] { return std::make_shared<ItemReward>("AccommodationPremiumInvestment"); }, "Store",
                 "Penthouse"},
        TextCase{"meerkatElsewhereIsItsTitle", [] { return std::make_shared<ItemReward>("Meerkat"); }, "",
                 "Timon the meerkat"},
        TextCase{"itemWithoutTitleIsItsName", [] { return std::make_shared<ItemReward>("Car7"); }, "",
                 "Car7"},
        TextCase{"spinsInGoals", [] { return std::make_shared<WinPosSpinsReward>(3); }, "Goals",
                 "Sure win: 3 spins"},
        TextCase{"spins", [] { return std::make_shared<WinPosSpinsReward>(1); }, "", "1 guaranteed win"},
        TextCase{"welfareHasNoText", [] { return std::make_shared<WelfareReward>(); }, "", ""},
        TextCase{"emptyHasNoText", [] { return EmptyReward::Instance(); }, "Store", ""},
        TextCase{"emptyBundle", [] { return Bundle({}); }, "", ""},
        TextCase{"oneStarsPartPrintsAsThePart", [] { return Bundle({std::make_shared<StarsReward>(4)}); },
                 "PurchaseReward", "4 stars"},
        TextCase{"bundleWithNoStyleListsInBundleStyle",
                 [] {
                     // No style is asked for, so both lines use Bundle, where the signs come
                     // first. Without a marker each line is just the part's text and a line feed.
                     return Bundle({Coins(12345), std::make_shared<TicketsReward>(5)});
                 },
                 "", "<sprite name=coin> 12.34K\n⊡ 5\n"},
        TextCase{"bundleInStore",
                 [] {
                     // The same bundle with a style: Store reaches both parts unchanged, so the
                     // signs now follow the numbers.
                     return Bundle({Coins(12345), std::make_shared<TicketsReward>(5)});
                 },
                 "Store", "12.34K <sprite name=coin>\n5 ⊡\n"},
        TextCase{"nestedBundlePrintsAnEmptyLine",
                 [] {
                     // The outer bundle has two parts. The inner one goes to the chain whole, no
                     // entry accepts it, and its empty text still gets a line feed, hence the two
                     // at the end.
                     return Bundle({Coins(1), Bundle({Coins(2), Coins(3)})});
                 },
                 "", "<sprite name=coin> 1\n\n"},
        TextCase{
            "bundleOfASpecialItemAndCoins",
            [] {
                // Printed in Bundle style, the item meets its own entry before the title entry, so
                // the result is "Premium home" and not "Penthouse".
                return Bundle({std::make_shared<ItemReward>("AccommodationPremiumInvestment"), Coins(10)});
            },
            "", "Premium home\n<sprite name=coin> 10\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Label); });

// A formatter another feature binds comes before the game's own.
class OnlyValue final : public IRewardFormatter {
public:
    // The style is one the game's own entries don't name, so this formatter competes only with the
    // stars entry that has no style.
    bool Accept(const IReward& reward, std::string_view style) const override {
        return style == "OnlyValue" && RewardAs<StarsReward>(reward) != nullptr;
    }
    std::string Print(const IReward& reward, std::string_view) const override {
        // The cast isn't checked again, because the chain calls Print only after Accept has
        // matched a StarsReward.
        return std::to_string(RewardAs<StarsReward>(reward)->Count());
    }
};

TEST(RewardFormatterInstallerTest, FormattersOfOtherFeaturesComeFirstEvenWhenBoundLater) {
    RewardTexts texts;
    // Bound after the installer ran but before the first Print, which is when the chain collects
    // the bound formatters.
    texts.Container.Bind<IRewardFormatter>().FromInstance(std::make_shared<OnlyValue>());
    EXPECT_EQ(texts.Print(std::make_shared<StarsReward>(7), "OnlyValue"), "7");
    // The bound formatter declines the empty style, so the same chain goes on to the game's own
    // stars entry.
    EXPECT_EQ(texts.Print(std::make_shared<StarsReward>(7), ""), "+ 7 ★");
}

TEST(RewardFormatterTest, TheListMarkerLeadsEveryLineOnce) {
    // Built directly, without the installer, because the installer's chain has no list marker.
    RewardFormatter formatter("• ");
    class Fixed final : public IRewardFormatter {
    public:
        bool Accept(const IReward& reward, std::string_view) const override {
            // Declining bundles shows that RewardFormatter splits the bundle itself and offers
            // only its parts.
            return reward.Kind() != "BundleReward";
        }
        std::string Print(const IReward& reward, std::string_view) const override {
            // One text already starts with the marker and the other doesn't, so both outcomes of
            // the marker check are covered: "• coins" stays as it is and "tickets" gains the
            // marker.
            return reward.Kind() == CoinsReward::KindTag ? "• coins" : "tickets";
        }
    };
    formatter.AddFormatter(std::make_shared<Fixed>());
    EXPECT_EQ(formatter.Print(Bundle({Coins(1), std::make_shared<TicketsReward>(1)})),
              "• coins\n• tickets\n");
}

TEST(RewardFormatterTest, ATextFollowsTheLanguageOfTheMoment) {
    RewardTexts texts;
    // This is the instance the constructor bound, the same one the formatters receive, so a change
    // to its table reaches their texts.
    auto localization = texts.Container.Resolve<LocalizationUtils::Localization>();
    localization->GetTable()->Set("GUI/Forever", "Para siempre");
    // An unlimited booster in Store style prints the "GUI/Forever" text alone, so the replaced
    // string is the whole result.
    EXPECT_EQ(texts.Print(Booster("Immortal", Duration::Unlimited), "Store"), "Para siempre");
}

}  // namespace
}  // namespace RewardSystem
