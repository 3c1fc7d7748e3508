/*
 * Checks the digest, the version and the archive format in memory, with no disk or network. The
 * digest cases come first because BundleHash::Of takes its bytes from Sha256. The archive tests
 * then send one archive through Write and Parse, and give Parse a row of texts that break the
 * format in different places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "platform/bundles/Sha256.h"

namespace platform {
namespace {

// BundleHash prints 16 bytes, so the 32-byte digest is printed as two halves. A mistake in
// ToString would show up in the digest test too.
std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    BundleHash first;
    BundleHash second;
    std::copy_n(digest.begin(), 16, first.Bytes.begin());
    std::copy_n(digest.begin() + 16, 16, second.Bytes.begin());
    return first.ToString() + second.ToString();
}

TEST(Sha256Test, KnownDigests) {
    // The million bytes fill exactly 15625 blocks of 64, which leaves the padding a block of its
    // own.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length needs a second padding block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(Hex(Sha256(text)), digest) << text.size() << " bytes";
    }
}

TEST(BundleHashTest, ParsesThirtyTwoHexDigitsOnly) {
    auto hash = BundleHash::Parse("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->ToString(), "00112233445566778899aabbccddeeff");
    EXPECT_TRUE(hash->IsValid());
    // The entry ending in "g" has the right length of 32 and fails on its last digit; the others
    // fail on length alone.
    for (const char* bad : {"", "0011", "00112233445566778899aabbccddeeff0",
                            "00112233445566778899aabbccddeefg", "../../etc/passwd/aabbccddeeff0011"}) {
        EXPECT_FALSE(BundleHash::Parse(bad)) << bad;
    }
    // Parse judges only the form, so code that needs a real version has to ask IsValid as well.
    EXPECT_FALSE(BundleHash::Parse(std::string(32, '0'))->IsValid());
}

TEST(BundleHashTest, AFilesVersionIsTheStartOfItsDigest) {
    // These are the first 32 of the 64 digits expected for "abc" in the digest test.
    EXPECT_EQ(BundleHash::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
}

TEST(BundleArchiveTest, WritesAndReadsBackEveryKind) {
    BundleArchive archive("remotebalance");
    // The payload contains line ends of its own. Its header says 19 bytes, and Parse takes it by
    // that count, not by lines.
    ASSERT_TRUE(archive.Add(BundleArchive::Kind::Text, "Business", "Name,Price\nShop,10\n"));
    ASSERT_TRUE(archive.Add(BundleArchive::Kind::Image, "Transport9", "\xF0\x9F\x9A\x97,rounded,#FF0000"));
    ASSERT_TRUE(archive.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman"));
    // Written as "text Empty 0" followed by a lone line end, the smallest payload the format
    // allows.
    ASSERT_TRUE(archive.Add(BundleArchive::Kind::Text, "Empty", ""));
    EXPECT_FALSE(archive.Add(BundleArchive::Kind::Text, "Business", "again")) << "a name is taken once";

    auto read = BundleArchive::Parse(archive.Write());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), "remotebalance");
    EXPECT_EQ(read->Get(BundleArchive::Kind::Text, "Business"), "Name,Price\nShop,10\n");
    EXPECT_EQ(read->Get(BundleArchive::Kind::Text, "Empty"), "");
    EXPECT_EQ(read->Get(BundleArchive::Kind::Data, "AnimatedWoman"), "template Characters/AnimatedWoman");
    EXPECT_FALSE(read->Get(BundleArchive::Kind::Text, "AnimatedWoman")) << "another kind";
    EXPECT_FALSE(read->Get(BundleArchive::Kind::Text, "Job"));
    EXPECT_EQ(read->Write(), archive.Write());
}

TEST(BundleArchiveTest, RefusesFilesThatBreakTheFormat) {
    // Valid by itself, as the last check shows, so a refusal of head plus a tail is caused by the
    // tail.
    const std::string head = "LSBUNDLE 1\nname remotebalance\n";
    // With count 5, "abc\n" has only 4 bytes left; with count 3, "abcd\n" has a "d" where the
    // closing line end belongs. The largest 64-bit count does parse as a number and is refused by
    // the comparison with the bytes that remain, which adds nothing to it and so cannot wrap.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "nothing"},
        {"LSBUNDLE 2\nname remotebalance\n", "another format"},
        {"LSBUNDLE 1\nname ../x\n", "a name with a path"},
        {"LSBUNDLE 1\nremotebalance\n", "no name line"},
        {head + "text Job 5\nabc\n", "fewer bytes than counted"},
        {head + "text Job 3\nabcd\n", "more bytes than counted"},
        {head + "code Job 3\nabc\n", "an unknown kind"},
        {head + "text ../Job 3\nabc\n", "an asset name with a path"},
        {head + "text Job/x 3\nabc\n", "an asset name with a separator"},
        {head + "text Job -3\nabc\n", "a negative count"},
        {head + "text Job 18446744073709551616\nabc\n", "a count beyond 64 bits"},
        {head + "text Job 18446744073709551615\nabc\n", "a count beyond the file"},
        {head + "text Job\nabc\n", "no count"},
        {head + "text Job 3\nabc\ntext Job 3\nxyz\n", "an asset twice"},
        {head + "text Job 3\nabc\ntrailing", "trailing bytes"},
    };
    for (const auto& [bytes, why] : cases) {
        EXPECT_FALSE(BundleArchive::Parse(bytes)) << why;
    }
    EXPECT_TRUE(BundleArchive::Parse(head)) << "a bundle without assets";
}

}  // namespace
}  // namespace platform
