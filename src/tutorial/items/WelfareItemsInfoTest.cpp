/*
 * Checks the lookup and the availability test together, over a fake library of two services and a
 * fake activator whose open names the test sets.
 */
#include "tutorial/items/WelfareItemsInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tutorial {
namespace {

class Service final : public WelfareSystem::IService {
public:
    Service(std::string name, std::string category)
        : m_Name(std::move(name)), m_Category(std::move(category)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Cooldown() const override { return 0; }
    double Effect() const override { return 1.0; }
    ProjectUtils::BigNumber Cost() const override { return ProjectUtils::BigNumber(10.0); }

private:
    std::string m_Name;
    std::string m_Category;
};

// The two services sit in different categories and different sections, so finding Doctor takes a
// search past the empty Video section of Health. Other pairs give an empty list.
class Services final : public WelfareSystem::IServiceLibrary {
public:
    std::vector<WelfareSystem::ServicePtr> GetServices(std::string_view category,
                                                       std::string_view section) const override {
        if (category == "Health" && section == "Main") {
            return {std::make_shared<Service>("Doctor", "Health")};
        }
        if (category == "Happiness" && section == "Video") {
            return {std::make_shared<Service>("Party", "Happiness")};
        }
        return {};
    }
    std::vector<std::string> GetCategories() const override { return {"Health", "Happiness"}; }
};

class Activator final : public WelfareSystem::IServiceActivator {
public:
    bool IsAvailable(const WelfareSystem::IService& item) const override {
        // Compared by name, since the library fake makes a new service object on each call and
        // pointers would never match.
        return Open.contains(item.Name());
    }
    void Activate(const WelfareSystem::IService&) override {}
    std::set<std::string, std::less<>> Open;
};

TEST(WelfareItemsInfoTest, AServiceCanBeTakenWhenListedAndAvailableNow) {
    auto activator = std::make_shared<Activator>();
    // Unknown is open here yet listed nowhere, so its false must come from the lookup; Party is
    // the reverse, listed but not open.
    activator->Open = {"Doctor", "Unknown"};
    WelfareItemsInfo info(activator, std::make_shared<Services>());
    EXPECT_TRUE(info.CouldBeActivated("Doctor"));
    EXPECT_FALSE(info.CouldBeActivated("Party")) << "listed, on its cooldown";
    EXPECT_FALSE(info.CouldBeActivated("Unknown")) << "no such service";
    // Doctor is still open for the activator, but without a library there is no service to ask
    // about.
    EXPECT_FALSE(WelfareItemsInfo(activator, nullptr).CouldBeActivated("Doctor"));
}

}  // namespace
}  // namespace Tutorial
