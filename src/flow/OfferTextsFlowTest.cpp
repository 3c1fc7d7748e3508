/*
 * Checks the wording of offers over a running game's tables, and how a duration text is split
 * between two labels. Text() builds a throwaway thirty-minute Offer, activates it with a Content
 * stub only when a content name is given, and asks the container's OfferTextFormatter for one tag.
 * The fixture's tests change the game only by ticking it or activating a job, and read every text
 * through that helper. The split test needs no game at all.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "core/welfare/LifeTime.h"
#include "flow/testing/NewLifeTest.h"
#include "store/offers/Offer.h"
#include "store/offers/view/OfferDurationText.h"
#include "store/offers/view/OfferTextFormatter.h"

namespace ProjectUtils {
namespace {

using OffersSystem::Offer;
using OffersSystem::OfferTextTag;

// Carries nothing but a name: with all flags false, a text found through the content can come from
// that name alone.
class Content final : public OffersSystem::IOfferContent {
public:
    explicit Content(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    bool IsBought() const override { return false; }
    bool IsPartlyBought() const override { return false; }
    bool ContainsNoAds() const override { return false; }

private:
    std::string m_Name;
};

// The offers' texts in English over the game's own tables.
class OfferTextsFlowTest : public Testing::NewLifeTest {
protected:
    // An empty content name leaves the offer unactivated, so the formatter has only the offer's
    // own name to go by. The result is nullopt when there is no text for the tag.
    std::optional<std::string> Text(std::string_view tag, const std::string& name,
                                    const std::string& content = {}) {
        Offer offer(name, std::chrono::minutes(30));
        if (!content.empty()) {
            offer.Activate(std::make_shared<Content>(content), nullptr);
        }
        return Resolve<OffersSystem::OfferTextFormatter>()->GetText(tag, offer);
    }
};

TEST_F(OfferTextsFlowTest, AnOfferIsNamedByItsOwnEntryElseByItsContentsAndItsDetailsFillTheirArguments) {
    EXPECT_EQ(Text(OfferTextTag::Title, "CoinsOffer3"), "Limited-Time Deals");
    EXPECT_EQ(Text(OfferTextTag::Details, "CoinsOffer3"),
              "Coins at a discount, for a limited time only. Save 0%!")
        << "the details of another offer's key; no content, so no discount";
    EXPECT_EQ(Text(OfferTextTag::Title, "Unlisted", "PlayerKit"), "Player Kit") << "a kit names any offer";
    EXPECT_EQ(Text(OfferTextTag::Details, "Unlisted", "PlayerKit"), std::nullopt) << "a kit has a title only";
    EXPECT_EQ(Text(OfferTextTag::Title, "Unlisted"), std::nullopt);
    EXPECT_EQ(Text("Other", "CoinsOffer3"), std::nullopt);

    Game->Tick(3 * 60);  // the stand-in payments' prices
    const auto discounted = Text(OfferTextTag::Details, "NoAdsNewestOffer1", "NoAdsOffer1");
    // Ends the test when there is no text, because the lines below dereference the optional.
    ASSERT_TRUE(discounted);
    EXPECT_EQ(discounted->find("Save 0%"), std::string::npos) << *discounted << ": a bundle has its discount";

    const auto years = Resolve<GameCore::LifeTime>()->YearsLeft();
    // Searching backwards from position 0 can match only at the start, so 0 means the text begins
    // with the phrase. The years come from the running life, not a fixed number, and a missing
    // text becomes "" and fails the comparison.
    EXPECT_EQ(Text(OfferTextTag::Details, "LifeTimeNewestOffer")
                  .value_or("")
                  .rfind("Only " + std::to_string(years) + " years left to live!", 0),
              0U);
}

TEST_F(OfferTextsFlowTest, TheExperienceOfTheNextJobIsNoneAfterTheLastJob) {
    // Cuts out what stands between the two phrases: "needs 3 months of experience" gives "3
    // months", the 6 being the length of "needs ". If either phrase is missing the whole text
    // comes back, so a failed comparison prints it.
    const auto experience = [&] {
        const std::string text = Text(OfferTextTag::Details, "TicketsOffer1").value_or("");
        const auto start = text.find("needs ");
        const auto end = text.find(" of experience");
        return start == std::string::npos || end == std::string::npos
                   ? text
                   : text.substr(start + 6, end - start - 6);
    };
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    EXPECT_NE(experience(), "0 months");
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    EXPECT_EQ(experience(), "0 months");
}

TEST(OfferDurationTextTest, TheNumberAndTheUnitWordGoToTheirLabels) {
    struct Case {
        const char* Text;
        const char* Value;
        const char* Unit;
    };
    // Spaces and tabs between the parts belong to neither. A word before the number becomes the
    // unit, and what follows the number then stays with the value, as in the Japanese case.
    // Without a digit the whole text is the unit and the value is empty.
    for (const Case& c :
         {Case{"30 minutes", "30", "minutes"}, Case{"2\t hours", "2", "hours"}, Case{"Tage: 3", "3", "Tage:"},
          Case{"残り 12 時間", "12 時間", "残り"}, Case{"soon", "", "soon"}, Case{"", "", ""}}) {
        // All cases share the same two expectations, so the trace tells which text failed.
        SCOPED_TRACE(c.Text);
        const auto split = OffersSystem::OfferDurationText::Split(c.Text);
        EXPECT_EQ(split.Value, c.Value);
        EXPECT_EQ(split.Unit, c.Unit);
    }
}

}  // namespace
}  // namespace ProjectUtils
