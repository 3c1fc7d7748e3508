/*
 * Binds the boosters glossary and the RewardFormatter, and holds the tables and the ordered list
 * of entries they are filled from. The formatter resolves the glossary from the same container,
 * and the booster entries share that one instance to look up names. Since the chain stops at the
 * first entry that accepts, the order of the entries is part of the result: for each kind of
 * reward the narrow entries stand before the general one.
 */
#include "rewards/texts/RewardFormatterInstaller.h"

#include <string>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterNames.h"
#include "rewards/seams/IItemTitles.h"
#include "rewards/texts/BoosterRewardFormatter.h"
#include "rewards/texts/CoinSign.h"
#include "rewards/texts/CoinsRewardFormatter.h"
#include "rewards/texts/IRewardFormatter.h"
#include "rewards/texts/ItemRewardFormatter.h"
#include "rewards/texts/LifeTimeRewardFormatter.h"
#include "rewards/texts/NoAdsRewardFormatter.h"
#include "rewards/texts/OneItemRewardFormatter.h"
#include "rewards/texts/StarsRewardFormatter.h"
#include "rewards/texts/Style.h"
#include "rewards/texts/TicketsRewardFormatter.h"
#include "rewards/texts/WinPosSpinsRewardFormatter.h"

namespace RewardSystem {

namespace {

using GameBoosters::BoosterNames;
using LocalizationUtils::LocalizedFormat;
using LocalizationUtils::LocalizedString;

// One text key for a booster in one name style; a booster can have several rows.
struct GlossaryEntry {
    std::string_view Booster;
    std::string_view Key;
    BoosterNameStyle NameStyle;
};

// Not every booster has every name style. Income has no Normal row, so an unlimited Income printed
// without a style gets its name from a key made of "Store/" and the booster's name. A booster with
// no row at all takes the same path.
constexpr GlossaryEntry GlossaryEntries[] = {
    {BoosterNames::Income, "GUI/IncomeX2", BoosterNameStyle::Short},
    {BoosterNames::Income, "Store/IncomeDescription", BoosterNameStyle::Description},
    {BoosterNames::Business, "GUI/Autocollect", BoosterNameStyle::Normal},
    {BoosterNames::Business, "Store/BusinessDescription", BoosterNameStyle::Description},
    {BoosterNames::Immortal, "GUI/Immortality", BoosterNameStyle::Normal},
    {BoosterNames::Health, "Store/EndlessHealth", BoosterNameStyle::Normal},
    {BoosterNames::Happiness, "Store/EndlessHappiness", BoosterNameStyle::Normal},
    {BoosterNames::FullIncomeX2, "GUI/IncomeX2", BoosterNameStyle::Short},
    {BoosterNames::FullIncomeX2, "Store/IncomeDescription", BoosterNameStyle::Description},
    {BoosterNames::RewardedVideoPass, "GUI/SpacePass", BoosterNameStyle::Normal},
    {BoosterNames::VizoradoX2, "Formats/VizoradoX2", BoosterNameStyle::Normal},
    {BoosterNames::SpeedUp, "GUI/SpeedUpMachine", BoosterNameStyle::Normal},
    {BoosterNames::TwoCardsX10, "GUI/TwoCardsX10", BoosterNameStyle::Short},
    {BoosterNames::TwoCardsX10, "GUI/TwoCardsX10Description", BoosterNameStyle::Normal},
};

// In these styles the glossary prefers a booster's Short name and falls back to the Normal one: in
// Goals, Income uses its Short key, while SpeedUp, which has no Short row, uses its Normal key.
constexpr std::string_view ShortStyles[] = {Style::Bundle, Style::Goals, Style::DailyBonus,
                                            Style::SpecialOffer};

}  // namespace

void RewardFormatterInstaller::InstallBindings(di::Container& container) {
    // The method runs when the glossary is resolved, not here, so Localization may be bound after
    // this installer has run.
    container.Bind<BoostersGlossary>()
        .FromMethod([](di::Container& context) {
            return CreateGlossary(context.Resolve<LocalizationUtils::Localization>());
        })
        .AsSingle();
    // The single instance keeps the chain it was built with, so an IRewardFormatter bound after
    // the first resolve doesn't join it.
    container.Bind<RewardFormatter>().FromMethod(&CreateFormatter).AsSingle();
}

std::shared_ptr<BoostersGlossary> RewardFormatterInstaller::CreateGlossary(
    std::shared_ptr<const LocalizationUtils::Localization> localization) {
    auto glossary = std::make_shared<BoostersGlossary>(std::move(localization));
    for (const std::string_view style : ShortStyles) {
        glossary->AddShortStyle(std::string(style));
    }
    for (const GlossaryEntry& entry : GlossaryEntries) {
        glossary->SetName(entry.Booster, std::string(entry.Key), entry.NameStyle);
    }
    return glossary;
}

// Moving an add call can change texts. Stars asked for in Goals pass the PurchaseReward, Store and
// SkipIcon entries and print through the last stars entry, which has no style; placed first, that
// entry would hide the other three.
std::shared_ptr<RewardFormatter> RewardFormatterInstaller::CreateFormatter(di::Container& context) {
    const auto localization = context.Resolve<LocalizationUtils::Localization>();
    const auto glossary = context.Resolve<BoostersGlossary>();
    // Titles are optional, hence TryResolve. Without them the item entry below prints item names.
    const std::shared_ptr<const IItemTitles> titles = context.TryResolve<IItemTitles>();
    auto formatter = std::make_shared<RewardFormatter>();
    // These go in before the game's own entries, so a bound formatter can replace the text of any
    // reward and style it accepts.
    for (auto& other : context.ResolveAll<IRewardFormatter>()) {
        formatter->AddFormatter(std::move(other));
    }
    // The helpers capture locals by reference, so they must not outlive this call. Each use copies
    // the key into a string of its own.
    const auto format = [&](std::string_view key) { return LocalizedFormat(localization, std::string(key)); };
    const auto text = [&](std::string_view key) { return LocalizedString(localization, std::string(key)); };
    const auto add = [&](std::shared_ptr<const IRewardFormatter> next) {
        formatter->AddFormatter(std::move(next));
    };
    const auto styled = [](std::string_view style) { return std::string(style); };
    // Names for the bool argument of BoosterRewardFormatter, which separates boosters with a
    // duration from unlimited ones.
    constexpr bool Timed = false;
    constexpr bool Unlimited = true;

    // A pattern such as "{0}" is printed as written, while one such as "GUI/XStars" is a key whose
    // text comes from the localization.
    add(std::make_shared<LifeTimeRewardFormatter>(format("{0}"), styled(Style::Store)));
    add(std::make_shared<LifeTimeRewardFormatter>(format("+ {0}"), styled(Style::SkipIcon)));
    add(std::make_shared<LifeTimeRewardFormatter>(format("+ {0} ⏲")));
    // Going through a key lets the wording follow the count: 1 gives "1 star" and 3 gives "3
    // stars" in English.
    add(std::make_shared<StarsRewardFormatter>(format("GUI/XStars"), styled(Style::PurchaseReward)));
    add(std::make_shared<StarsRewardFormatter>(format("{0} ★"), styled(Style::Store)));
    add(std::make_shared<StarsRewardFormatter>(format("+ {0}"), styled(Style::SkipIcon)));
    add(std::make_shared<StarsRewardFormatter>(format("+ {0} ★")));
    add(std::make_shared<CoinsRewardFormatter>(format("+{0}"), styled(Style::PurchaseReward)));
    add(std::make_shared<CoinsRewardFormatter>(format("{0} " + CoinSign), styled(Style::Store)));
    add(std::make_shared<CoinsRewardFormatter>(format("+ {0}"), styled(Style::SkipIcon)));
    // In the lines of a bundle the sign leads the number; the Store entry above puts it after.
    add(std::make_shared<CoinsRewardFormatter>(format(CoinSign + " {0}"), styled(Style::Bundle)));
    add(std::make_shared<CoinsRewardFormatter>(format("+ {0} " + CoinSign)));
    add(std::make_shared<TicketsRewardFormatter>(format("GUI/XTickets"), styled(Style::PurchaseReward)));
    add(std::make_shared<TicketsRewardFormatter>(format("{0} ⊡"), styled(Style::Store)));
    add(std::make_shared<TicketsRewardFormatter>(format("+ {0}"), styled(Style::SkipIcon)));
    add(std::make_shared<TicketsRewardFormatter>(format("⊡ {0}"), styled(Style::Bundle)));
    add(std::make_shared<TicketsRewardFormatter>(format("+ {0} ⊡")));
    // An unlimited one of these falls to the unlimited entries below.
    add(std::make_shared<BoosterRewardFormatter>(std::string(BoosterNames::Happiness), glossary,
                                                 format("StoreShorts/EndlessHappiness"), Timed,
                                                 styled(Style::Bundle)));
    add(std::make_shared<BoosterRewardFormatter>(std::string(BoosterNames::Health), glossary,
                                                 format("StoreShorts/EndlessHealth"), Timed,
                                                 styled(Style::Bundle)));
    // Has to precede the general DailyBonus entry below, which would print the booster's name and
    // duration instead.
    add(std::make_shared<BoosterRewardFormatter>(std::string(BoosterNames::Welfare100), glossary,
                                                 format("+100% ❤ ☺"), Timed, styled(Style::DailyBonus)));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/Forever"), Unlimited,
                                                 styled(Style::Store)));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/Forever"), Unlimited,
                                                 styled(Style::SkipBoosterName)));
    // Takes the unlimited boosters the two entries above declined and prints the name alone.
    // Unlimited Health in Bundle style ends here, as its own entry above is for timed ones.
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("{0}"), Unlimited));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/ForY"), Timed, styled(Style::Store)));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/ForY"), Timed,
                                                 styled(Style::SkipBoosterName)));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("Formats/GoalsBoosterReward"), Timed,
                                                 styled(Style::Goals)));
    // "{0}" is the booster's name and "{1}" its duration, so half an hour of Business prints as
    // "Auto-collect" with "30 minutes" on the next line.
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("{0}\n{1}"), Timed,
                                                 styled(Style::DailyBonus)));
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/GetXForY"), Timed,
                                                 styled(Style::SpecialOffer)));
    // Takes timed boosters in the remaining styles. In LongDescription the glossary supplies the
    // description, if there is one, as the name.
    add(std::make_shared<BoosterRewardFormatter>(glossary, format("GUI/XForY"), Timed));
    add(std::make_shared<NoAdsRewardFormatter>(text("StoreShorts/NoAds"), styled(Style::Bundle)));
    add(std::make_shared<NoAdsRewardFormatter>(text("Store/NoAds")));
    for (const std::string_view item :
         {std::string_view("AccommodationPremiumInvestment"), std::string_view("ClothesPremiumInvestment"),
          std::string_view("Meerkat")}) {
        // The item's name is used twice: as the end of the text key and as the name to match.
        // These entries serve the Bundle style only; in other styles the item falls to the title
        // entry below.
        add(std::make_shared<OneItemRewardFormatter>(text(std::string("StoreShorts/") + std::string(item)),
                                                     std::string(item), styled(Style::Bundle)));
    }
    add(std::make_shared<ItemRewardFormatter>(titles));
    // The premium-info text of an item would come next; the title above takes every item reward.
    add(std::make_shared<WinPosSpinsRewardFormatter>(format("(GUI/WinningPossibilityShort) (GUI/Spins)"),
                                                     styled(Style::Goals)));
    add(std::make_shared<WinPosSpinsRewardFormatter>(format("Store/WinPos")));
    return formatter;
}

}  // namespace RewardSystem
