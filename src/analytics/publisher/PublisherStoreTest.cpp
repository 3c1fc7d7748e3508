/*
 * Checks how the library stores its data: the text encoders, the serializer that keeps JSON files
 * in a folder, the one that works on text in memory, and the range checks on stored and received
 * numbers. Objects go out as JSON and are read back, and damaged input has to end in an empty
 * result or, where JSON is converted directly, in an exception. The file tests run on a temporary
 * folder and call Init first, which makes the Data folder that they then write into by hand. The
 * log is captured because a failed load or save shows its reason there.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analytics/publisher/Base64BrimbleSaveDataEncoder.h"
#include "analytics/publisher/BrimbleEventInfo.h"
#include "analytics/publisher/BrimbleMessageInfo.h"
#include "analytics/publisher/CompressedBrimbleDataEncoder.h"
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"
#include "analytics/publisher/LocalInfo.h"
#include "analytics/publisher/MessageSerializer.h"
#include "analytics/publisher/SettingsConfigDto.h"
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"
#include "platform/Base64.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace Common::BrimbleAnalytics {
namespace {

// Unpacks with zlib directly, so that the encoder is not checked by its own decoder. The output
// buffer is fixed at 64 bytes and inflate runs once with Z_FINISH: "abc" ends the stream with
// total_out 3, while a text over 64 bytes would give "<broken>".
std::string Inflate(std::string_view gzip) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper alone; a zlib or
    // raw deflate stream fails here.
    inflateInit2(&stream, 15 + 16);
    std::string out(64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : "<broken>";
}

TEST(PublisherStoreTest, TheCompressedFormOfAbcIsItsLengthThenAGzipStream) {
    CompressedBrimbleDataEncoder encoder;
    const auto encoded = encoder.Encode("abc");
    ASSERT_TRUE(encoded.has_value());
    const auto block = platform::Base64Decode(*encoded);
    ASSERT_TRUE(block.has_value());
    // Four bytes of length and the ten of the smallest gzip header, with something after them.
    ASSERT_GT(block->size(), 4u + 10u);
    // The length is little-endian, so 3 is 03 00 00 00. The explicit 4 keeps the zero bytes, at
    // which a plain literal would end.
    EXPECT_EQ(block->substr(0, 4), std::string("\x03\x00\x00\x00", 4));
    // The gzip magic: a stream of RFC 1952, not a bare deflate.
    EXPECT_EQ(block->substr(4, 2), "\x1f\x8b");
    EXPECT_EQ(Inflate(std::string_view(*block).substr(4)), "abc");
    EXPECT_EQ(encoder.Decode(*encoded), "abc");
}

TEST(PublisherStoreTest, EveryEncoderRoundTripsAndGivesNothingForTheEmptyText) {
    std::vector<std::unique_ptr<IBrimbleSaveDataEncoder>> encoders;
    encoders.push_back(std::make_unique<StubBrimbleSaveDataEncoder>());
    encoders.push_back(std::make_unique<Base64BrimbleSaveDataEncoder>());
    encoders.push_back(std::make_unique<CompressedBrimbleDataEncoder>());
    const std::string longer(100000, 'q');
    for (auto& encoder : encoders) {
        // Empty text is refused in both directions, so an encoder's empty optional can also mean
        // that there was nothing to encode.
        EXPECT_FALSE(encoder->Encode("").has_value());
        EXPECT_FALSE(encoder->Decode("").has_value());
        // A short JSON text, one with multi-byte UTF-8, and 100000 equal characters, which
        // compress to a small fraction of their size, so the decoder has to produce far more than
        // it reads.
        for (const std::string& text :
             {std::string("{\"a\":1}"), std::string("\xE2\x82\xAC uml\xC3\xA4ut"), longer}) {
            const auto encoded = encoder->Encode(text);
            ASSERT_TRUE(encoded.has_value());
            EXPECT_EQ(encoder->Decode(*encoded), text);
        }
    }
    // Three bytes fill one Base64 group exactly, giving four characters and no padding.
    EXPECT_EQ(Base64BrimbleSaveDataEncoder().Encode("abc"), "YWJj");
}

TEST(PublisherStoreTest, ACompressedTextWhoseLengthLiesDoesNotDecode) {
    CompressedBrimbleDataEncoder encoder;
    auto block = *platform::Base64Decode(*encoder.Encode("abcdef"));
    // The true length is 6. The prefixes claim one less, one more, all bits set (-1 if read as
    // signed) and 0x7f000000, about 2.1 billion. The gzip stream behind them stays intact, so the
    // mismatch alone has to cause the refusal.
    for (const std::string& length :
         {std::string("\x05\x00\x00\x00", 4), std::string("\x07\x00\x00\x00", 4),
          std::string("\xff\xff\xff\xff", 4), std::string("\x00\x00\x00\x7f", 4)}) {
        block.replace(0, 4, length);
        EXPECT_FALSE(encoder.Decode(platform::Base64Encode(block)).has_value());
    }
    EXPECT_FALSE(encoder.Decode("not base64!").has_value());
    EXPECT_FALSE(encoder.Decode(platform::Base64Encode("\x03\x00\x00\x00garbage")).has_value());
}

// Folder is declared before Serializer, whose initialiser takes its path; swapping them would read
// a folder that is not built yet.
struct PublisherFilesTest : ::testing::Test {
    platform::testing::TempFolder Folder;
    platform::testing::LogCapture Log;
    MessageSerializer Serializer{Folder.Path()};
};

TEST_F(PublisherFilesTest, AMissingFileGivesIsExistFalseWithALogLine) {
    Serializer.Init();
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path() / "Data"));
    const auto result = Serializer.Deserialize<std::vector<BrimbleEventInfo>>("events.json");
    EXPECT_FALSE(result.IsExist);
    EXPECT_TRUE(Log.Contains("Serialization >>> File "));
    EXPECT_TRUE(Log.Contains("events.json not Existing in Load"));
}

TEST_F(PublisherFilesTest, ABrokenFileGivesIsExistFalseWithALogLine) {
    Serializer.Init();
    // In turn: no JSON at all, a number where the key is text, an object where a list is expected,
    // a list as a property value, and an empty file.
    const char* broken[] = {"{not json", "[{\"key\": 5}]", "{\"events\": 1}",
                            "[{\"key\":\"a\",\"custom_properties\":[{\"key\":\"x\",\"value\":[1]}]}]", ""};
    for (const char* text : broken) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(Folder.Path() / "Data" / "events.json") << text;
        // Cleared for each text, or the first error would satisfy the count for the rest.
        Log.Clear();
        EXPECT_FALSE(Serializer.Deserialize<std::vector<BrimbleEventInfo>>("events.json").IsExist) << text;
        EXPECT_GE(Log.Count(engine::LogType::Error), 1u) << text;
    }
}

// A stored number beyond its field is no number this library wrote: the file is set aside, never
// read wrapped (4294967296 as a hash of 0) or cast out of range (1e300).
TEST_F(PublisherFilesTest, ANumberBeyondItsFieldSetsTheFileAside) {
    Serializer.Init();
    struct Case {
        const char* Text;
        bool Read;
    };
    auto write = [&](const char* text) { std::ofstream(Folder.Path() / "Data" / "stored.json") << text; };
    // The hash is a signed 32-bit number: -5 fits, -2147483649 is one below the minimum, and 7.5
    // is refused rather than cut to 7.
    const Case queues[] = {{R"([{"events":[],"hash":-5}])", true},
                           {R"([{"events":[],"hash":4294967296}])", false},
                           {R"([{"events":[],"hash":-2147483649}])", false},
                           {R"([{"events":[],"hash":1e300}])", false},
                           {R"([{"events":[],"hash":7.5}])", false}};
    for (const Case& c : queues) {
        write(c.Text);
        const auto read = Serializer.Deserialize<std::vector<BrimbleMessageInfo>>("stored.json");
        EXPECT_EQ(read.IsExist, c.Read) << c.Text;
        // Object is looked into just for the case that has to read; after a failed load there is
        // no list to take the front of.
        if (c.Read) {
            EXPECT_EQ(read.Object->front().Hash, -5);
        }
    }
    // 18446744073709551615 would wrap to -1 in a signed 64-bit field, and -1e19 lies below that
    // type's minimum. The session number 9223372036854775807 fits 64 bits and must still be
    // refused, so its range is narrower.
    const Case locals[] = {{R"({"first_launch":{"date":1700000000},"session_id":4})", true},
                           {R"({"first_launch":{"date":18446744073709551615}})", false},
                           {R"({"first_launch":{"date":1e300}})", false},
                           {R"({"session_id":1e300})", false},
                           {R"({"session_id":9223372036854775807})", false},
                           {R"({"registration_uuid":-1e19})", false}};
    for (const Case& c : locals) {
        write(c.Text);
        EXPECT_EQ(Serializer.Deserialize<LocalInfo>("stored.json").IsExist, c.Read) << c.Text;
    }
    // The collector's options are read the same way.
    EXPECT_EQ(nlohmann::ordered_json::parse(R"({"max_messages_in_stack":7})")
                  .get<ClientConfigDto>()
                  .MaxMessagesInStack,
              7);
    for (const char* options : {R"({"max_messages_in_stack":4294967298})", R"({"events_chunk_count":1e30})",
                                R"({"time_sending_repeat":-2147483649})"}) {
        // The conversion is called without a serializer around it, so the refusal arrives as an
        // exception and not as IsExist false.
        EXPECT_ANY_THROW(nlohmann::ordered_json::parse(options).get<ClientConfigDto>()) << options;
    }
    EXPECT_EQ(
        nlohmann::ordered_json::parse(R"({"server_time":1800000000})").get<SettingsConfigDto>().ServerTime,
        1'800'000'000);
    // The last two are the ends of the signed 64-bit range, where adding even one second, or
    // taking one away, would overflow.
    for (const char* options : {R"({"server_time":1e300})", R"({"server_time":9223372036854775807})",
                                R"({"server_time":-9223372036854775808})"}) {
        EXPECT_ANY_THROW(nlohmann::ordered_json::parse(options).get<SettingsConfigDto>()) << options;
    }
}

// A folder in the file's place would refuse every save of the queue from then on.
TEST_F(PublisherFilesTest, AFolderInTheFilesPlaceIsSetAsideAndTheNextSaveWritesAnew) {
    Serializer.Init();
    // The inner folder makes events.json a non-empty directory, which a plain remove would fail
    // on.
    std::filesystem::create_directories(Folder.Path() / "Data" / "events.json" / "inside");
    EXPECT_FALSE(Serializer.Deserialize<std::vector<BrimbleEventInfo>>("events.json").IsExist);
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path() / "Data" / "events.json.damaged"));
    Serializer.Serialize(std::vector<BrimbleEventInfo>{}, "List`1", "events.json");
    // An empty list that was saved counts as existing, unlike a missing file.
    EXPECT_TRUE(Serializer.Deserialize<std::vector<BrimbleEventInfo>>("events.json").IsExist);
}

TEST_F(PublisherFilesTest, TheLocalRecordReadsBackAndLeavesOutAnAbsentUuid) {
    Serializer.Init();
    LocalInfo info;
    info.FirstLaunchInfo.FirstTimeStamp = 1'700'000'000;
    info.UserProperties.InsertOrAssign("age", "20");
    info.SessionId = 4;
    info.RegistrationUuid = 1'698'394'730;
    Serializer.Serialize(info, "LocalInfo", "general_data.json");
    std::ifstream file(Folder.Path() / "Data" / "general_data.json");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    // The quotes matter: registration_uuid is in the file too, and a search for the bare word
    // would find it.
    EXPECT_EQ(text.find("\"uuid\""), std::string::npos);
    EXPECT_NE(text.find("\n"), std::string::npos);  // indented
    auto back = Serializer.Deserialize<LocalInfo>("general_data.json");
    ASSERT_TRUE(back.IsExist);
    EXPECT_EQ(back.Object->FirstLaunchInfo.FirstTimeStamp, 1'700'000'000);
    EXPECT_EQ(back.Object->UserProperties.At("age"), "20");
    EXPECT_EQ(back.Object->SessionId, 4);
    EXPECT_FALSE(back.Object->Uuid.has_value());
    // The second save goes to the same file and has to replace the record without a uuid.
    info.Uuid = "abc";
    Serializer.Serialize(info, "LocalInfo", "general_data.json");
    EXPECT_EQ(Serializer.Deserialize<LocalInfo>("general_data.json").Object->Uuid, "abc");
}

TEST_F(PublisherFilesTest, NoDataIsLoggedAndWritesNothing) {
    Serializer.Init();
    Serializer.SerializeJson(nullptr, "LocalInfo", "general_data.json");
    EXPECT_TRUE(Log.Contains("MessageSerializer >>> Data is null"));
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "Data" / "general_data.json"));
}

TEST_F(PublisherFilesTest, AWriteThatFailsIsOnlyLogged) {
    Serializer.Init();
    // Nothing loads events.json before the save here, so the folder is not set aside and still
    // blocks the path. Serialize must return normally, with the type name it was given in the log
    // line.
    std::filesystem::create_directories(Folder.Path() / "Data" / "events.json");
    Serializer.Serialize(std::vector<BrimbleEventInfo>{}, "List`1", "events.json");
    EXPECT_TRUE(Log.Contains("Serialization >>> List`1 has incorrect format"));
}

TEST(PublisherTextSerializerTest, ReadsThroughItsEncoderAndLogsWhatDoesNotRead) {
    platform::testing::LogCapture Log;
    JsonBrimbleMemorySerializer Serializer(std::make_shared<CompressedBrimbleDataEncoder>());
    const LocalInfo info{{5}, {}, 2, std::string("u"), 3};
    const std::string text = Serializer.SaveJson(nlohmann::ordered_json(info), "LocalInfo");
    const auto back = Serializer.Load<LocalInfo>(text);
    ASSERT_TRUE(back.IsExist);
    EXPECT_EQ(back.Object->Uuid, "u");
    // "{}" is valid JSON but not what the compressing encoder writes, so it fails at decoding,
    // before any parsing.
    EXPECT_FALSE(Serializer.Load<LocalInfo>("{}").IsExist);
    EXPECT_TRUE(Log.Contains("Serialization >>> "));

    JsonBrimbleMemorySerializer plain(std::make_shared<StubBrimbleSaveDataEncoder>());
    // The stub lets plain JSON through to the conversion: an array is no record, while an object
    // with a single member is enough to read.
    EXPECT_FALSE(plain.Load<LocalInfo>("[1, 2]").IsExist);
    EXPECT_TRUE(plain.Load<LocalInfo>(R"({"session_id": 3})").IsExist);
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
