/*
 * Checks which assertions report a failure, that execution goes on afterwards, and that arguments
 * are evaluated in debug and release builds alike. The fixture swaps in a handler that collects
 * messages and puts the previous one back after each test. Expected counts go through a helper,
 * because a release build reports nothing.
 */
#include "values/Assert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DebugUtils {
namespace {

// Collects failures instead of the default stderr line.
class AssertTest : public testing::Test {
protected:
    void SetUp() override {
        m_Previous =
            Assert::SetFailureHandler([this](std::string_view message) { m_Messages.emplace_back(message); });
    }
    // The installed handler captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    void TearDown() override { Assert::SetFailureHandler(m_Previous); }

    // Failures expected for `failing` checks in a debug build; none at all in a release build.
    void ExpectFailures(std::size_t failing) const {
#ifdef NDEBUG
        (void)failing;
        EXPECT_TRUE(m_Messages.empty());
#else
        EXPECT_EQ(m_Messages.size(), failing);
#endif
    }

    std::vector<std::string> m_Messages;

private:
    Assert::FailureHandler m_Previous;
};

TEST_F(AssertTest, PassingChecksReportNothing) {
    int value = 1;
    Assert::IsTrue(true);
    Assert::IsFalse(false);
    Assert::IsNotEmpty("x");
    Assert::IsNotNull(&value);
    Assert::IsNotNull(std::make_shared<int>(1));
    // An optional is judged by has_value, so one holding 0 still counts as not null.
    Assert::IsNotNull(std::optional<int>(0));
    Assert::IsNotNull(std::function<void()>([] {}));
    Assert::IsNull(nullptr);
    Assert::IsNull(std::shared_ptr<int>());
    Assert::IsNull(std::optional<int>());
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(AssertTest, FailingChecksReportAndContinue) {
    int value = 1;
    Assert::IsTrue(false);
    Assert::IsFalse(true);
    Assert::IsNotEmpty("");
    Assert::IsNotNull(std::shared_ptr<int>());
    Assert::IsNotNull(static_cast<int*>(nullptr));
    Assert::IsNotNull(std::optional<int>());
    Assert::IsNull(&value);
    Assert::Fail();
    // One report for each of the eight checks above; getting here also shows that none of them
    // stopped the test.
    ExpectFailures(8);
#ifndef NDEBUG
    // Guarded because a release build leaves the list empty, and indexing it would be out of
    // bounds.
    EXPECT_NE(m_Messages[0].find("IsTrue"), std::string::npos);
    // The call site comes from default arguments, which are evaluated at the caller, so the
    // message names this test file and not the header.
    EXPECT_NE(m_Messages[0].find("AssertTest.cpp"), std::string::npos);
#endif
}

TEST_F(AssertTest, ArgumentsAreEvaluatedInEveryBuild) {
    int calls = 0;
    Assert::IsTrue(++calls > 0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace DebugUtils
