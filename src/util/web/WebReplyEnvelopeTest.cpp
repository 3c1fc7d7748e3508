/*
 * Tests how reply bodies and transfer outcomes become responses, without a network. Most tests
 * feed literal JSON to ReadWebReply with a converter for the type under test, then check status,
 * error, text and data together. The transfer test goes through ToWebResponse instead, to show
 * that the HTTP code does not affect the result.
 */
#include "util/web/WebDataConverter.h"
#include "util/web/WebReplyEnvelope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"
#include "util/web/ReplyJson.h"

namespace ProjectUtils {
namespace {

struct Profile {
    std::string Name;
    int Level = 0;
    bool operator==(const Profile&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, Name, Level)

TEST(WebReplyReaderTest, JudgesTheEnvelopeNotTheTransport) {
    struct Case {
        std::string Body;
        int Status;
        std::optional<std::string> Error;
        bool HasData;
    };
    const std::string profile = R"({"Name":"Ann","Level":3})";
    // Status 0, 200 and a missing status all end as 0 when data is present. Statuses 5 and 404
    // pass through with the server's own error or none. The last two succeed on the server's side
    // but lack the data Profile needs, hence 207.
    for (const Case& c : std::vector<Case>{
             {R"({"status":200,"error":null,"data":)" + profile + "}", 0, std::nullopt, true},
             {R"({"status":0,"data":)" + profile + "}", 0, std::nullopt, true},
             {R"({"data":)" + profile + "}", 0, std::nullopt, true},
             {R"({"status":5,"error":"Unknown user","data":null})", 5, "Unknown user", false},
             {R"({"status":404})", 404, std::nullopt, false},
             {R"({"status":0})", 207, "No data in response", false},
             {R"({"status":200,"data":null})", 207, "No data in response", false},
         }) {
        WebResponse response = ReadWebReply(c.Body, WebDataConverterFor<Profile>());
        EXPECT_EQ(response.Status, c.Status) << c.Body;
        EXPECT_EQ(response.Error, c.Error) << c.Body;
        EXPECT_EQ(response.Text, c.Body) << "the body is kept: " << c.Body;
        // This must be an ASSERT, since the comparison below dereferences the pointer.
        ASSERT_EQ(response.GetData<Profile>() != nullptr, c.HasData) << c.Body;
        if (c.HasData) {
            EXPECT_EQ(*response.GetData<Profile>(), (Profile{"Ann", 3}));
        }
    }
}

TEST(WebReplyReaderTest, NoDataAsksForNoData) {
    // Data that is missing, null or unexpected makes no difference here: the empty converter is
    // noticed before the data is looked at, so even [1] is accepted.
    for (const char* body : {R"({"status":0})", R"({"status":200,"data":null})", R"({"data":[1]})"}) {
        WebResponse response = ReadWebReply(body, WebDataConverterFor<NoData>());
        EXPECT_TRUE(response.IsSuccess()) << body;
        EXPECT_EQ(response.Status, 0) << body;
        EXPECT_NE(response.GetData<NoData>(), nullptr) << body;
    }
    // The server's failure is judged before the converter is considered, so asking for no data
    // does not hide it.
    EXPECT_EQ(ReadWebReply(R"({"status":3,"error":"x"})", WebDataConverterFor<NoData>()).Status, 3);
}

TEST(WebReplyReaderTest, WhatIsNoReadableEnvelopeIsNotParsedWithTheBodyKept) {
    // The bodies fail at different steps: malformed text in the parser, [1,2], null and 42 at the
    // object check, and wrongly typed or oversized statuses in ReadStatus. For example,
    // 99999999999 is above the int maximum of 2147483647. The last two have a valid envelope and
    // fail only in the converter.
    for (const char* body : {"<html><body>502 Bad Gateway</body></html>", "{\"status\":", "[1,2]", "null",
                             "42", R"({"status":"200"})", R"({"status":2.5})", R"({"status":1e300})",
                             R"({"status":99999999999})", R"({"status":-99999999999})", R"({"error":5})",
                             R"({"status":0,"data":{"Name":7}})", R"({"status":0,"data":"text"})"}) {
        WebResponse response = ReadWebReply(body, WebDataConverterFor<Profile>());
        EXPECT_EQ(response.Status, static_cast<int>(WebRequestStatus::JsonNotParsed)) << body;
        EXPECT_EQ(response.Text, body);
        ASSERT_TRUE(response.Error) << body;
        EXPECT_FALSE(response.Error->empty()) << body;
        EXPECT_FALSE(response.Data.has_value()) << body;
    }
}

// One signed and one unsigned field, so that both ends of the ranges can be tested.
struct Score {
    std::int32_t Points = 0;
    std::uint32_t Rank = 0;
    bool operator==(const Score&) const = default;
};
SAVE_RECORD(Score, Points, Rank)

TEST(WebReplyReaderTest, ANumberOutOfItsFieldsRangeIsAReplyNotParsed) {
    // These are the lowest std::int32_t and the highest std::uint32_t, so the range check must
    // accept its own limits.
    EXPECT_EQ(*ReadWebReply(R"({"status":0,"data":{"Points":-2147483648,"Rank":4294967295}})",
                            WebDataConverterFor<Score>())
                   .GetData<Score>(),
              (Score{-2147483648, 4294967295u}));
    // Each value is just one field's problem: 3000000000 exceeds 2147483647, -1 would wrap to
    // 4294967295 in an unsigned field, and 1e300 fits no integer type.
    for (const char* data : {R"({"Points":3000000000})", R"({"Rank":-1})", R"({"Points":1e300})"}) {
        const std::string body = std::string(R"({"status":0,"data":)") + data + "}";
        const WebResponse response = ReadWebReply(body, WebDataConverterFor<Score>());
        EXPECT_EQ(response.Status, static_cast<int>(WebRequestStatus::JsonNotParsed)) << body;
        EXPECT_EQ(response.GetData<Score>(), nullptr) << body;
    }
}

TEST(WebReplyReaderTest, AReplyNestedDeeperThanARepliesMayIsNotParsedWithTheBodyKept) {
    // Builds data from nested empty arrays; dataLevels 2 gives [[]].
    auto envelope = [](int dataLevels) {
        return R"({"status":0,"data":)" + std::string(static_cast<std::size_t>(dataLevels), '[') +
               std::string(static_cast<std::size_t>(dataLevels), ']') + "}";
    };
    // The envelope is one level itself.
    const std::string atTheLimit = envelope(ReplyJson::MaxNesting - 1);
    // MaxNesting - 1 arrays plus the envelope object make exactly MaxNesting levels. Asking for
    // plain json keeps the converter from objecting to the shape, so only depth is tested.
    EXPECT_EQ(ReadWebReply(atTheLimit, WebDataConverterFor<nlohmann::json>()).Status, 0);
    const std::string deeper = envelope(ReplyJson::MaxNesting);
    const WebResponse response = ReadWebReply(deeper, WebDataConverterFor<nlohmann::json>());
    EXPECT_EQ(response.Status, static_cast<int>(WebRequestStatus::JsonNotParsed));
    EXPECT_EQ(response.Text, deeper);
    EXPECT_TRUE(response.Error && response.Error->find("nests deeper") != std::string::npos);
}

TEST(WebReplyReaderTest, TransferOutcomesGiveTheirCodes) {
    using platform::WebTransferOutcome;
    // The fields follow the order of WebTransferResult: outcome, HTTP code, body, error.
    auto judge = [](WebTransferOutcome outcome, int http, std::string body, std::string error) {
        return ToWebResponse({outcome, http, std::move(body), std::move(error)},
                             WebDataConverterFor<Profile>());
    };
    WebResponse refused = judge(WebTransferOutcome::ConnectionError, 0, "", "Couldn't connect to server");
    EXPECT_EQ(refused.Status, 203);
    EXPECT_EQ(refused.Error, "Couldn't connect to server");
    WebResponse failed = judge(WebTransferOutcome::Failed, 0, "", "URL using bad/illegal format");
    EXPECT_EQ(failed.Status, 204);
    EXPECT_EQ(failed.Error, "URL using bad/illegal format");
    // An empty body gives the same answer for a good and a bad HTTP code.
    for (int http : {200, 500}) {
        WebResponse empty = judge(WebTransferOutcome::Completed, http, "", "");
        EXPECT_EQ(empty.Status, 205);
        EXPECT_EQ(empty.Error, "No bytes downloaded");
    }
    // An HTTP error whose body is an envelope is the envelope's judgement.
    EXPECT_EQ(
        judge(WebTransferOutcome::Completed, 500, R"({"status":0,"data":{"Name":"A","Level":1}})", "").Status,
        0);
    // The reverse also holds: HTTP 200 does not turn a failing envelope into a success.
    EXPECT_EQ(judge(WebTransferOutcome::Completed, 200, R"({"status":7,"error":"e"})", "").Status, 7);
}

TEST(WebReplyReaderTest, SuccessIsZeroOrTwoHundred) {
    EXPECT_TRUE(WebResponse::IsSuccess(0));
    EXPECT_TRUE(WebResponse::IsSuccess(200));
    // Codes 201 and 207 are the client's own failures, so success must not be widened to the whole
    // 2xx range.
    for (int status : {1, 5, 201, 207, 404, -1}) {
        EXPECT_FALSE(WebResponse::IsSuccess(status)) << status;
    }
    EXPECT_EQ(WebResponse::RequestSenderIsBusy.Status, 201);
    EXPECT_EQ(WebResponse::RequestSenderIsBusy.Error, "Request sender is busy");
    EXPECT_EQ(WebResponse::NoResponseReceived.Status, 202);
    EXPECT_EQ(WebResponse::NoResponseReceived.Error, "No response received");
}

}  // namespace
}  // namespace ProjectUtils
