/*
 * Drives HttpRequest through a fake transport, so each test decides when and with what text the
 * reply arrives. Send gives a routine whose first MoveNext hands the request to the transport;
 * Reply then completes it, and the next MoveNext ends the routine. That order matters: before the
 * first step there is nothing in Sent to answer.
 */
#include "util/web/HttpRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing/LogCapture.h"
#include "util/web/testing/FakeWebTransport.h"

namespace ProjectUtils {
namespace {

struct Region {
    std::string Country;
    bool operator==(const Region&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Region, Country)

TEST(HttpRequestTest, ReadsTheReplyTextAsTheTypeWhateverTheStatus) {
    platform::testing::LogCapture log;
    struct Case {
        int Http;
        std::string Body;
        bool Successful;
        Region Result;
    };
    // Success depends on the body alone: a 500 with a readable Region succeeds, while a 200 with
    // null, HTML, a number as Country or no text fails and leaves a default Region.
    for (const Case& c : std::vector<Case>{{200, R"({"Country":"DE"})", true, {"DE"}},
                                           {500, R"({"Country":"FR"})", true, {"FR"}},
                                           {200, "null", false, {}},
                                           {200, "<html>", false, {}},
                                           {200, R"({"Country":5})", false, {}},
                                           {200, "", false, {}}}) {
        auto transport = std::make_shared<testing::FakeWebTransport>();
        HttpRequest<Region> request(transport, "https://geo.example/");
        engine::Routine routine = request.Send();
        EXPECT_TRUE(routine.MoveNext());
        EXPECT_FALSE(request.IsDone());
        ASSERT_EQ(transport->Sent.size(), 1u);
        EXPECT_EQ(transport->Sent[0].Method, "GET");
        EXPECT_EQ(transport->Sent[0].Url, "https://geo.example/");
        transport->Reply(c.Http, c.Body);
        // The request is done as soon as the reply is in, before the routine is stepped again.
        EXPECT_TRUE(request.IsDone());
        EXPECT_FALSE(routine.MoveNext());
        EXPECT_EQ(request.IsSuccessful(), c.Successful) << c.Body;
        EXPECT_EQ(request.GetResult(), c.Result) << c.Body;
    }
}

TEST(HttpRequestTest, AReplyNestedTooDeepIsNotReadAndIsToldInTheLog) {
    platform::testing::LogCapture log;
    auto transport = std::make_shared<testing::FakeWebTransport>();
    HttpRequest<nlohmann::json> request(transport, "https://geo.example/");
    engine::Routine routine = request.Send();
    routine.MoveNext();
    ASSERT_TRUE(transport->Sent[0].ReadReply) << "read on the transfer's thread";
    // 100 levels are well past ReplyJson::MaxNesting (64), and the brackets balance, so depth is
    // the only ground for refusal.
    transport->Reply(200, std::string(100, '[') + std::string(100, ']'));
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_FALSE(request.IsSuccessful());
    EXPECT_EQ(request.GetResult(), nlohmann::json());
    bool told = false;
    for (const auto& line : log.Lines()) {
        told = told || line.Message.find("nests deeper") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

TEST(HttpRequestTest, AStoppedRequestIsDropped) {
    auto transport = std::make_shared<testing::FakeWebTransport>();
    HttpRequest<Region> request(transport, "https://geo.example/");
    {
        // Leaving this scope destroys the unfinished routine, which is what cancels the transfer.
        engine::Routine routine = request.Send();
        routine.MoveNext();
    }
    EXPECT_EQ(transport->Cancelled.size(), 1u);
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace ProjectUtils
