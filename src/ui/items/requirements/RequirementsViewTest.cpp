/*
 * Checks requirement lines from the catalogue down to the check mark on screen. The fixture's core
 * supplies the real services, so expected texts and orders depend on the built-in catalogue and
 * localization. Separate tests cover whole items, single entries, the comparer alone, and an icon
 * that follows the balance and job experience.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/requirements/RequirementsFactory.h"
#include "ui/items/requirements/RequirementsLibrary.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"
#include "ui/items/requirements/views/RequirementCheckIconBehaviour.h"
#include "ui/items/testing/ItemsCore.h"

namespace RequirementsView {
namespace {

using ProjectUtils::BigNumber;
using Lines = std::vector<std::pair<std::string, std::string>>;

// Each test gets a fresh Core, so balance or experience changed in one does not reach another.
class RequirementsViewTest : public testing::Test {
protected:
    // Keeps category and text in the order returned, so comparing the result checks sorting as
    // well as content.
    Lines LinesOf(std::string_view name) {
        Lines lines;
        for (const auto& line : Core.Get<RequirementsLibrary>()->GetRequirements(name)) {
            lines.emplace_back(line->Category(), line->Description());
        }
        return lines;
    }
    // First line of the given category, or null; callers that need the line should assert on it.
    RequirementPtr Line(std::string_view name, std::string_view category) {
        for (const auto& line : Core.Get<RequirementsLibrary>()->GetRequirements(name)) {
            if (line->Category() == category) {
                return line;
            }
        }
        return nullptr;
    }

    ItemsViewIntegration::Testing::ItemsCore Core;
};

TEST_F(RequirementsViewTest, LinesOfTheBuiltInItemsInTheirOrder) {
    struct Case {
        const char* Item;
        Lines Expected;
    };
    // Job1.1 and NoSuchItem both give an empty list: having no requirements and being unknown look
    // the same to a caller.
    const Case cases[] = {
        {"Job1.1", {}},
        {"NoSuchItem", {}},
        {"Job2.1",
         {{"Age", "Age: 18 years"},
          {"Job", "Waiter: 4 months"},
          {"Accommodation", "Shelter bed"},
          {"Transport", "On foot"},
          {"Clothes", "Second-hand clothes"},
          {"Food", "Instant noodles"},
          {"Education", "Evening classes"}}},
        // The fee comes right after the job, before the home.
        {"Job3.1",
         {{"Age", "Age: 20 years"},
          {"Job", "Team assistant: 6 months"},
          {"Balance", "Fee: 5000"},
          {"Accommodation", "Shared room"},
          {"Transport", "Bicycle"},
          {"Clothes", "Tracksuit"},
          {"Food", "Street food"},
          {"Education", "College"},
          {"Happiness", "At least 20"}}},
        // The same education as the job before asks nothing new: no line.
        {"Job3.2",
         {{"Age", "Age: 20 years"},
          {"Job", "Specialist: 6 months"},
          {"Accommodation", "Shared room"},
          {"Transport", "Bicycle"},
          {"Clothes", "Tracksuit"},
          {"Food", "Street food"},
          {"Happiness", "At least 20"}}},
        // An extra job's months sort as a job.
        {"Job1.2", {{"AdditionalJob", "Leaflet distributor: 2 months"}}},
        // Inventory and courses get no fee line.
        {"Accommodation5", {{"Accommodation", "Rented room"}}},
        {"Education2", {{"Education", "Evening classes"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(c.Item), c.Expected) << c.Item;
    }
}

// Feeds entries straight to the aggregate, which skips the library's hiding, fee and sorting.
TEST_F(RequirementsViewTest, EntriesByWhatTheyName) {
    auto builder = Core.Get<IRequirementBuilder>();
    struct Case {
        GameItemsSettings::Requirement Entry;
        bool Built;
        std::string Category, Description;
    };
    // The same item gives two kinds of line: value 12 adds the months, value 0 leaves just the
    // title. Transport is a category, so its 3 is a level and the text is an item's title.
    // NothingKnown is neither a category nor an item, so nothing is built.
    const Case cases[] = {
        {{"Job1.1", 12}, true, "Job", "Dishwasher: 12 months"},
        {{"Job1.1", 0}, true, "Job", "Dishwasher"},
        {{"Transport", 3}, true, "Transport", "Bus pass"},
        {{"Health", 40}, true, "Health", "At least 40"},
        {{"Collection", 2}, true, "Collection", "Car No. 2 of the collection"},
        {{"NothingKnown", 3}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry.Dependency);
        auto line = builder->Build(c.Entry);
        // Stops the test on a mismatch; the check below then only has to skip the entries expected
        // to give null.
        ASSERT_EQ(line != nullptr, c.Built);
        if (line) {
            EXPECT_EQ(line->Category(), c.Category);
            EXPECT_EQ(line->Description(), c.Description);
        }
    }
    // The line keeps its value as a typed duration, not just as text, so callers can still read
    // the 12 months.
    auto experience = builder->Build({"Job1.1", 12});
    ASSERT_NE(experience->Value().As<ProjectUtils::Duration>(), nullptr);
    EXPECT_EQ(*experience->Value().As<ProjectUtils::Duration>(), ProjectUtils::Duration::Months(12));
}

// A line with nothing but a category, the one property Compare reads.
class FixedLine final : public IRequirement {
public:
    explicit FixedLine(std::string category) : m_Category(std::move(category)) {}
    std::string Category() const override { return m_Category; }
    std::string Description() const override { return {}; }
    bool IsFullFilled() const override { return true; }

private:
    std::string m_Category;
};

TEST(RequirementsComparerTest, OrderThenName) {
    auto comparer = RequirementsFactory::CreateComparer();
    auto less = [&](const char* x, const char* y) {
        return comparer->Compare(FixedLine(x), FixedLine(y)) < 0;
    };
    EXPECT_TRUE(less("Age", "Job"));
    EXPECT_TRUE(less("Age", "Health"));
    // This check and the next go against the alphabet, so they can pass only through the order
    // numbers: Job below Balance's 2, Accommodation above it.
    EXPECT_TRUE(less("Job", "Balance"));
    EXPECT_TRUE(less("Balance", "Accommodation"));
    EXPECT_TRUE(less("Education", "Happiness"));
    EXPECT_EQ(comparer->Compare(FixedLine("Job"), FixedLine("Job")), 0);
    EXPECT_EQ(comparer->GetOrder("AdditionalJob"), comparer->GetOrder("Job"));
}

TEST_F(RequirementsViewTest, CheckMarksFollowTheModelOnEveryPost) {
    engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("Line");
    // The object stays inactive until the dispatcher, sprite names and image are all set, so the
    // component is complete when it is activated.
    object->SetActive(false);
    auto* check = object->AddComponent<RequirementCheckIconBehaviour>();
    check->Init(Core.Life->Dispatcher);
    check->m_CheckSprite = "toggle_check";
    check->m_UncheckSprite = "clear_button";
    check->m_Icon = object->AddComponent<engine::widgets::Image>();
    object->SetActive(true);
    Core.Engine.Tick(1.0f / 60.0f);

    // One short of the 5000 that Job3.1 asks as its fee.
    Core.Life->TheBalance->Set(BigNumber(4999));
    auto fee = Line("Job3.1", "Balance");
    ASSERT_NE(fee, nullptr);
    // The icon is brought up to date by setting the item, with no post in between.
    BaseItemsView::ItemsHelper::SetItem<IRequirement>(*object, fee);
    EXPECT_EQ(check->m_Icon->GetSprite(), "clear_button");
    // Exactly the fee is enough. The line itself reads the model live, but the icon asks it again
    // only on a post.
    Core.Life->TheBalance->Set(BigNumber(5000));
    EXPECT_EQ(check->m_Icon->GetSprite(), "clear_button") << "until the next post";
    Core.Post();
    EXPECT_EQ(check->m_Icon->GetSprite(), "toggle_check");
    EXPECT_TRUE(check->m_Icon->IsEnabled());

    // A missing sprite turns the icon off.
    check->m_UncheckSprite.clear();
    Core.Life->TheBalance->Set(BigNumber(0));
    Core.Post();
    EXPECT_FALSE(check->m_Icon->IsEnabled());

    // The experience is still missing, and the unchecked sprite is still empty, so the icon stays
    // off for the new line too.
    auto job = Line("Job2.1", "Job");
    BaseItemsView::ItemsHelper::SetItem<IRequirement>(*object, job);
    EXPECT_FALSE(check->m_Icon->IsEnabled());
    Core.Take("Job1.6");
    // Four reported for the four months the line asks; the checked sprite is still set, so the
    // icon can show again.
    Core.Life->Experience->ReportItem("Job1.6", 4);
    Core.Post();
    EXPECT_EQ(check->m_Icon->GetSprite(), "toggle_check");
}

}  // namespace
}  // namespace RequirementsView
