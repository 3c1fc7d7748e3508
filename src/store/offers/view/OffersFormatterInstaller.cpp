/*
 * Binds the one text formatter that the offer views share. When the container makes it, the
 * formatter gets the localization, a discount counter if there is one and a function that answers
 * placeholder names, and is then filled from a fixed table of text keys. The table is read only at
 * that moment, while the placeholder values are looked up each time the function is called.
 */
#include "store/offers/view/OffersFormatterInstaller.h"

#include <utility>

#include "store/offers/view/OfferTextFormatter.h"
#include "values/Duration.h"

namespace ProjectConfig {

namespace {

// Title and Details are localization keys, not finished texts. Details may be null, which marks a
// row that gives only a title; Name and Title are set in each row. Several rows may share a key,
// as CoinsOffer2, CoinsOffer3 and CoinsOffer4 do for their details.
struct OfferTextRow {
    const char* Name;
    const char* Title;
    const char* Details;
};

// By offer or content name; the kits give a title to any offer showing them.
constexpr OfferTextRow OfferTexts[] = {
    {"NoAdsOffer1", "Offers/NoAds", "Offers/NoAdsOffer1"},
    {"NoAdsOffer2", "Offers/LastChance", "Offers/NoAdsOffer2"},
    {"CoinsOffer1", "Offers/NeedCoins", "Offers/CoinsOffer1"},
    {"LifeTimeOffer1", "Offers/UniqueOpportunity", "Offers/LifeTimeOffer"},
    {"LifeTimeOffer2", "Offers/LastChance", "Offers/LifeTimeOffer"},
    {"TicketsOffer1", "Offers/EspeciallyRecommended", "Offers/TicketsOffer1"},
    {"TicketsOffer2", "Offers/UniqueOpportunity", "Offers/TicketsOffer2"},
    {"StarsOffer1", "Offers/UniqueOpportunity", "Offers/StarsOffer1"},
    {"StarsOffer2", "Offers/EspeciallyRecommended", "Offers/StarsOffer2"},
    {"BigStarsOffer", "Offers/LastChance", "Offers/BigStarsOffer"},
    {"CoinsOffer2", "Store/TemporaryDiscounts", "Offers/CoinsOffer2"},
    {"CoinsOffer3", "Store/TemporaryDiscounts", "Offers/CoinsOffer2"},
    {"CoinsOffer4", "Store/TemporaryDiscounts", "Offers/CoinsOffer2"},
    {"NonPayedUserOffer1", "Store/TemporaryDiscounts", "Offers/NonPayedUserOffer1"},
    {"NonPayedUserOffer2", "Store/TemporaryDiscounts", "Offers/NonPayedUserOffer2"},
    {"PayedUserOffer1", "Store/TemporaryDiscounts", "Offers/PayedUserOffer1"},
    {"PayedUserOffer2", "Store/TemporaryDiscounts", "Offers/PayedUserOffer"},
    {"PayedUserOffer3", "Store/TemporaryDiscounts", "Offers/PayedUserOffer"},
    {"PayedUserOffer4", "Store/TemporaryDiscounts", "Offers/PayedUserOffer4"},
    {"LowBalanceOffer", "Store/TemporaryDiscounts", "Offers/LowBalanceOffer"},
    {"ImmortalSpecialOffer", "Offers/SpecialOffer", "Formats/ImmortalSpecialOfferDescription"},
    {"IncomeSpecialOffer", "Offers/SpecialOffer", "Formats/IncomeSpecialOfferDescription"},
    {"RewardedVideoPassOffer1", "Offers/UniqueOpportunity", "Offers/RewardedVideoPassOffer1"},
    {"RewardedVideoPassOffer2", "Offers/EspeciallyRecommended", "Offers/RewardedVideoPassOffer2"},
    {"WinnerKitOffer", "Store/WinnerKit", "Offers/WinnerKitOffer"},
    {"NoAdsDoubleOffer", "Store/TemporaryDiscounts", "Offers/NoAdsDoubleOffer"},
    {"StarterKit", "Store/StarterKit", nullptr},
    {"WinnerKit", "Store/WinnerKit", nullptr},
    {"PlayerKit", "Store/PlayerKit", nullptr},
    {"ProPlayerKit", "Store/ProPlayerKit", nullptr},
    {"NoAdsNewestOffer1", "Offers/NoAds", "Offers/NoAdsNewestOffer1"},
    {"NoAdsNewestOffer2", "Offers/NoAds", "Offers/NoAdsNewestOffer2"},
    {"TicketsNewestOffer1", "Offers/EspeciallyRecommended", "Offers/TicketsNewestOffer1"},
    {"TicketsNewestOffer2", "Offers/UniqueOpportunity", "Offers/TicketsNewestOffer2"},
    {"AutocollectNewestOffer", "Offers/UniqueOpportunity", "Offers/AutocollectNewestOffer"},
    {"IncomeNewestOffer1", "Offers/EspeciallyRecommended", "Offers/IncomeNewestOffer1"},
    {"IncomeNewestOffer2", "Offers/UniqueOpportunity", "Offers/IncomeNewestOffer2"},
    {"InvestmentNewestOffer", "Offers/EspeciallyRecommended", "Offers/InvestmentNewestOffer"},
    {"StarsNewestOffer1", "Offers/UniqueOpportunity", "Offers/StarsNewestOffer1"},
    {"StarsNewestOffer2", "Offers/EspeciallyRecommended", "Offers/StarsNewestOffer2"},
    {"ImmortalityNewestOffer", "Offers/UniqueOpportunity", "Offers/ImmortalityNewestOffer"},
    {"LifeTimeNewestOffer", "Offers/UniqueOpportunity", "Offers/LifeTimeNewestOffer"},
};

}  // namespace

// Names are matched exactly, including case. The discount is not answered here, since the
// formatter receives its counter separately.
TextUtils::FormatArg OffersFormatterInstaller::FormatArgs::Get(std::string_view name) const {
    if (name == "YearsLeft") {
        // Without a LifeTime the text gets 0 years instead of failing.
        return TextUtils::FormatArg(ProjectUtils::Duration::Years(m_LifeTime ? m_LifeTime->YearsLeft() : 0));
    }
    if (name == "Experience") {
        // Two things can be absent, the detector itself and a next job. Either one leads to 0
        // months, and a next job with an Experience of 18 gives Duration::Months(18).
        const auto next = m_NextJob ? m_NextJob->GetNextJob() : nullptr;
        return TextUtils::FormatArg(ProjectUtils::Duration::Months(next ? next->Experience.Value : 0));
    }
    // An empty argument tells the caller that this name has no value here.
    return TextUtils::FormatArg();
}

void OffersFormatterInstaller::InstallBindings(di::Container& container) {
    // As a single binding, the filled formatter is shared by everything that resolves it, so a
    // change to its entries would show in all offer texts.
    container.Bind<OffersSystem::OfferTextFormatter>()
        .FromMethod([](di::Container& context) {
            // TryResolve may give null for both, which Get allows for. The order matters: the job
            // detector comes first and the life time second.
            auto args = std::make_shared<const FormatArgs>(context.TryResolve<GameCore::NextJobDetector>(),
                                                           context.TryResolve<GameCore::LifeTime>());
            // Only the localization is required. The function captures args by value, so the
            // shared pointer keeps FormatArgs alive for as long as the formatter holds the
            // function.
            auto formatter = std::make_shared<OffersSystem::OfferTextFormatter>(
                context.Resolve<LocalizationUtils::Localization>(),
                context.TryResolve<StoreItemsIntegration::DiscountCounter>(),
                [args](std::string_view name) { return args->Get(name); });
            for (const OfferTextRow& row : OfferTexts) {
                if (row.Details != nullptr) {
                    formatter->SetTitleAndDetails(row.Name, row.Title, row.Details);
                } else {
                    // Taken by the kits, for example StarterKit with the title Store/StarterKit.
                    // The null details are not passed on.
                    formatter->SetTitle(row.Name, row.Title);
                }
            }
            return formatter;
        })
        .AsSingle();
}

}  // namespace ProjectConfig
