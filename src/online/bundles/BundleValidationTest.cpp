#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/Worker.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/RemoteBalanceValidator.h"
#include "online/bundles/testing/FakeAssetBundle.h"

namespace RemoteResourcesSystem {
namespace {

using testing::FakeAssetBundle;

// Passes a table whose first caption is "Good".
class CaptionValidator final : public IRemoteBalanceValidator {
public:
    explicit CaptionValidator(std::string fileName) : m_FileName(std::move(fileName)) {}
    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        ++Calls;
        return table->GetHeader().GetCaption(0) == "Good";
    }
    int Calls = 0;

private:
    std::string m_FileName;
};

// A check that takes a frame and gives a fixed answer.
class FixedBundleValidator final : public IAssetBundleValidator {
public:
    explicit FixedBundleValidator(bool result) : m_Result(result) {}
    bool ValidationResult() const override { return m_Result; }
    engine::Routine Validate(std::shared_ptr<const IAssetBundle>) override {
        ++Runs;
        co_yield engine::NextFrame{};
    }
    int Runs = 0;

private:
    bool m_Result;
};

class RemoteBalanceValidatorTest : public ::testing::Test {
protected:
    RemoteBalanceValidatorTest() {
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        Worker = ProjectUtils::Worker::Create(Engine);
    }

    // Runs the balance check on the bundle to its end.
    bool Check(const std::shared_ptr<FakeAssetBundle>& bundle) {
        RemoteBalanceValidator validator({Job, Store, Cars},
                                         std::string(RemoteBalanceValidator::RemoteBalanceBundleName));
        auto handle = Worker->Start(validator.Validate(bundle));
        for (int i = 0; i < 10 && handle.IsRunning(); ++i) {
            Engine.Tick(1.0f / 60);
        }
        EXPECT_FALSE(handle.IsRunning());
        return validator.ValidationResult();
    }

    engine::Engine Engine;
    std::shared_ptr<ProjectUtils::Worker> Worker;
    std::shared_ptr<CaptionValidator> Job = std::make_shared<CaptionValidator>("Job");
    std::shared_ptr<CaptionValidator> Store = std::make_shared<CaptionValidator>("Store");
    std::shared_ptr<CaptionValidator> Cars = std::make_shared<CaptionValidator>("CarsCollection");
};

TEST_F(RemoteBalanceValidatorTest, OnlyTheTablesTheBundleHoldsAreChecked) {
    auto bundle = std::make_shared<FakeAssetBundle>(
        "remotebalance",
        std::map<std::string, std::optional<std::string>, std::less<>>{{"Store", "Good\n1\n"}});
    EXPECT_TRUE(Check(bundle));
    EXPECT_EQ(bundle->Read, std::vector<std::string>{"Store"});
    EXPECT_EQ(Job->Calls, 0);
}

TEST_F(RemoteBalanceValidatorTest, AnEmptyOrNonTextTableFailsWithoutItsCheck) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        auto bundle = std::make_shared<FakeAssetBundle>(
            "remotebalance", std::map<std::string, std::optional<std::string>, std::less<>>{
                                 {"Job", text}, {"Store", "Good\n1\n"}});
        EXPECT_FALSE(Check(bundle));
        EXPECT_EQ(bundle->Read, std::vector<std::string>{"Job"}) << "the later tables are not even read";
    }
    EXPECT_EQ(Job->Calls, 0);
}

TEST_F(RemoteBalanceValidatorTest, AFailingTableStopsTheRunThere) {
    auto bundle = std::make_shared<FakeAssetBundle>(
        "remotebalance", std::map<std::string, std::optional<std::string>, std::less<>>{
                             {"Job", "Good\n1\n"}, {"Store", "Bad\n1\n"}, {"CarsCollection", "Good\n1\n"}});
    EXPECT_FALSE(Check(bundle));
    EXPECT_EQ(bundle->Read, (std::vector<std::string>{"Job", "Store"}));
    EXPECT_EQ(Cars->Calls, 0);
}

TEST_F(RemoteBalanceValidatorTest, AnotherBundlePassesUnread) {
    auto bundle = std::make_shared<FakeAssetBundle>(
        "remoteresources", std::map<std::string, std::optional<std::string>, std::less<>>{{"Job", ""}});
    EXPECT_TRUE(Check(bundle));
    EXPECT_TRUE(bundle->Read.empty());
}

TEST_F(RemoteBalanceValidatorTest, TheBundleChecksRunInOrderAndStopAtTheFirstThatFails) {
    auto first = std::make_shared<FixedBundleValidator>(true);
    auto failing = std::make_shared<FixedBundleValidator>(false);
    auto last = std::make_shared<FixedBundleValidator>(true);
    AssetBundleValidator validator(Worker, {first, failing, last});
    auto bundle = std::make_shared<FakeAssetBundle>(
        "remotebalance", std::map<std::string, std::optional<std::string>, std::less<>>{});
    std::vector<bool> results;
    auto handle =
        validator.Validate(bundle, [&](const std::shared_ptr<const IAssetBundle>& checked, bool result) {
            EXPECT_EQ(checked, bundle);
            results.push_back(result);
        });
    EXPECT_TRUE(results.empty()) << "the checks take frames";
    for (int i = 0; i < 10 && handle.IsRunning(); ++i) {
        Engine.Tick(1.0f / 60);
    }
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(validator.ValidationResult());
    EXPECT_EQ(first->Runs, 1);
    EXPECT_EQ(last->Runs, 0);

    AssetBundleValidator passing(Worker, {first, last});
    passing.Validate(bundle);
    for (int i = 0; i < 10; ++i) {
        Engine.Tick(1.0f / 60);
    }
    EXPECT_TRUE(passing.ValidationResult());
}

TEST(RemoteBalanceValidatorTableTest, ATableNeedsText) {
    EXPECT_EQ(RemoteBalanceValidator::GetTable(std::nullopt), nullptr);
    EXPECT_EQ(RemoteBalanceValidator::GetTable(std::string()), nullptr);
    auto table = RemoteBalanceValidator::GetTable(std::string("Name,Level\nA,1\n"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetHeader().GetColumn("Level"), 1);
}

}  // namespace
}  // namespace RemoteResourcesSystem
