/*
 * Runs TwoFilesJsonDataStorage against real files in a temporary folder and checks which of Save
 * and Save2 a load picks, what becomes of the other one, and where the next write goes. The usual
 * path is to write raw bytes to the files, call Load, compare the returned object and
 * CurrentRevision, then Save and read the bytes back. LoadChoiceTest does this from a table of
 * cases, while the revision tests call the static functions without files. Files kept aside carry
 * the time in their names, so tests that check an exact name build their own storage with a fake
 * clock.
 */
#include "frame/save/TwoFilesJsonDataStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/ForeignFiles.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

// folder has to be declared before storage, whose initializer takes its path. A test gets a new
// fixture object, so the revision does not carry over from one test to another.
class TwoFilesTest : public ::testing::Test {
protected:
    fs::path SavePath() const { return folder.Path() / "Save"; }
    fs::path Save2Path() const { return folder.Path() / "Save2"; }

    // Binary mode keeps newlines and odd bytes as given. The stream is a temporary, so the file is
    // flushed and closed by the end of the statement, before a load looks at it.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::optional<std::string> Read(const fs::path& path) { return platform::ReadFile(path); }
    // The clock is read anew at each call, so two files given the same age can differ by the
    // moment between the calls.
    static void SetTime(const fs::path& path, int secondsAgo) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified. Sorted by bytes, '.' comes before digits, so a damaged
        // Save precedes Save2, an order the expected lists rely on.
        std::sort(names.begin(), names.end());
        return names;
    }

    platform::testing::LogCapture log;
    platform::testing::TempFolder folder;
    TwoFilesJsonDataStorage storage{folder.Path()};
};

// One row of the load table: what lies in the folder, what the load must return and which names
// survive it. For the two texts nullopt means no file, while an empty string means a file of zero
// bytes.
struct LoadCase {
    const char* Name;
    std::optional<std::string> Save;
    std::optional<std::string> Save2;
    // Seconds since each file was written.
    int SaveAge;
    int Save2Age;
    // "Who" of the loaded object; empty when nothing qualified.
    std::string Loaded;
    std::uint64_t Revision;
    // Whether the file is still there under its own name after the load. False covers a file that
    // never existed and one that was renamed aside as damaged.
    bool SaveKept;
    bool Save2Kept;
};

class LoadChoiceTest : public TwoFilesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadChoiceTest, PicksTheFileAndTheNextWriteGoesToTheOtherParity) {
    const LoadCase& c = GetParam();
    if (c.Save) {
        Write(SavePath(), *c.Save);
        SetTime(SavePath(), c.SaveAge);
    }
    if (c.Save2) {
        Write(Save2Path(), *c.Save2);
        SetTime(Save2Path(), c.Save2Age);
    }

    // Load without a check takes a JSON object as readable whatever its records hold, so revision
    // and time decide between two objects.
    const Json loaded = storage.Load();
    ASSERT_TRUE(loaded.is_object());
    EXPECT_EQ(loaded.value("Who", ""), c.Loaded);
    EXPECT_EQ(storage.CurrentRevision(), c.Revision);
    EXPECT_EQ(fs::exists(SavePath()), c.SaveKept);
    EXPECT_EQ(fs::exists(Save2Path()), c.Save2Kept);
    // What is kept is never touched by the load.
    if (c.SaveKept && c.Save) {
        EXPECT_EQ(Read(SavePath()), *c.Save);
    }
    if (c.Save2Kept && c.Save2) {
        EXPECT_EQ(Read(Save2Path()), *c.Save2);
    }

    storage.Save(Json{{"Next", true}});
    // Plain addition matches NextRevision here, since no row comes near the limit. The parity of
    // the number names the target: after 8 the next is 9, odd, so Save is written and Save2 must
    // keep its bytes.
    const std::uint64_t next = c.Revision + 1;
    const fs::path target = next % 2 == 1 ? SavePath() : Save2Path();
    const fs::path other = next % 2 == 1 ? Save2Path() : SavePath();
    const Json written = Json::parse(*Read(target));
    EXPECT_EQ(written["Revision"], next);
    EXPECT_TRUE(written["Next"]);
    // The other file, the one that held the loaded save, is left alone.
    const std::optional<std::string>& otherBefore = next % 2 == 1 ? c.Save2 : c.Save;
    const bool otherKept = next % 2 == 1 ? c.Save2Kept : c.SaveKept;
    if (otherKept) {
        EXPECT_EQ(Read(other), *otherBefore);
    } else {
        EXPECT_FALSE(fs::exists(other));
    }
}

// Cut off inside the array. Its revision 10 is higher than the 9 of the good file it is paired
// with, so a load that took the revision from broken text would pick it.
const char* const Truncated = R"({"Who":"Save2","Revision":10,"Data":[1,2)";

// A save whose "Data" nests depth arrays deep.
std::string Nested(const char* who, int revision, int depth) {
    // A depth of 2 gives "Data":[[]], and the outer object adds one more level.
    return std::string(R"({"Who":")") + who + R"(","Revision":)" + std::to_string(revision) + R"(,"Data":)" +
           std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The lambda makes the test names from Name, so names have to be unique and hold letters, digits
// and underscores alone. Two rows traced: with -3 and null both revisions read as 0, the tie goes
// to Save2 as the later write, and the next save is revision 1 in Save. An empty Save next to
// revision 4 does not compete but keeps its name, and revision 5 then fills it.
INSTANTIATE_TEST_SUITE_P(
    TwoFilesTest, LoadChoiceTest,
    ::testing::Values(LoadCase{"NoFiles", std::nullopt, std::nullopt, 0, 0, "", 0, false, false},
                      LoadCase{"HigherRevisionWins", R"({"Who":"Save","Revision":7})",
                               R"({"Who":"Save2","Revision":8})", 0, 100, "Save2", 8, true, true},
                      LoadCase{"HigherRevisionWinsOverANewerFile", R"({"Who":"Save","Revision":9})",
                               R"({"Who":"Save2","Revision":8})", 100, 0, "Save", 9, true, true},
                      LoadCase{"TruncatedIsDeleted", R"({"Who":"Save","Revision":9})", Truncated, 10, 0,
                               "Save", 9, true, false},
                      LoadCase{"TruncatedNewerDoesNotTakeTheGoodOne", R"({"Who":"Save","Revision":11,"Da)",
                               R"({"Who":"Save2","Revision":10})", 0, 10, "Save2", 10, false, true},
                      LoadCase{"TieGoesToTheLaterWrite", R"({"Who":"Save","Revision":5})",
                               R"({"Who":"Save2","Revision":5})", 0, 10, "Save", 5, true, true},
                      LoadCase{"TieGoesToTheLaterWriteSecond", R"({"Who":"Save","Revision":5})",
                               R"({"Who":"Save2","Revision":5})", 10, 0, "Save2", 5, true, true},
                      LoadCase{"TieAtTheSameTimeGoesToSave2", R"({"Who":"Save","Revision":5})",
                               R"({"Who":"Save2","Revision":5})", 10, 10, "Save2", 5, true, true},
                      LoadCase{"NoRevisionLosesToAnyRevision", R"({"Who":"Save","Revision":1})",
                               R"({"Who":"Save2"})", 10, 0, "Save", 1, true, true},
                      LoadCase{"OnlySave2WithoutRevision", std::nullopt, R"({"Who":"Save2"})", 0, 0, "Save2",
                               0, false, true},
                      LoadCase{"NegativeAndNullCountAsZero", R"({"Who":"Save","Revision":-3})",
                               R"({"Who":"Save2","Revision":null})", 10, 0, "Save2", 0, true, true},
                      LoadCase{"EmptyIsPassedOverAndKept", "", R"({"Who":"Save2","Revision":4})", 0, 10,
                               "Save2", 4, true, true},
                      LoadCase{"WhitespaceOnlyIsPassedOver", " \n\t", std::nullopt, 0, 0, "", 0, true, false},
                      LoadCase{"NotAnObjectIsDeleted", "[1,2]", "42", 0, 0, "", 0, false, false},
                      LoadCase{"GarbageIsDeleted", std::string("\xff\xfe\0garbage", 10),
                               R"({"Who":"Save2","Revision":3})", 0, 0, "Save2", 3, false, true},
                      LoadCase{"TrailingTextIsDamage", R"({"Who":"Save","Revision":30} x)",
                               R"({"Who":"Save2","Revision":3})", 0, 0, "Save2", 3, false, true},
                      LoadCase{"BothDamaged", Truncated, "{", 0, 0, "", 0, false, false},
                      // Deeper than any record: the parser would run out of stack, so it counts as damage.
                      LoadCase{"NestedTooDeeplyIsDamage", Nested("Save", 50, 300000),
                               R"({"Who":"Save2","Revision":3})", 0, 0, "Save2", 3, false, true},
                      LoadCase{"ModestNestingLoads", Nested("Save", 50, 100),
                               R"({"Who":"Save2","Revision":3})", 0, 0, "Save", 50, true, true},
                      LoadCase{"BracketsInsideTextsDoNotNest",
                               R"({"Who":"Save","Revision":6,"Text":")" + std::string(500, '[') + R"(\"{"})",
                               std::nullopt, 0, 0, "Save", 6, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RevisionCase {
    const char* Json;
    std::uint64_t Revision;
};

// 7.0 parses as a float and still counts, because it is whole. 1e30 is whole too but past 2^64,
// where the cast to an unsigned 64-bit number would be undefined. -3 parses as a signed integer,
// which ReadRevision does not take. The key's case matters, so "revision" counts as missing.
TEST(TwoFilesRevisionTest, ReadsOnlyWholeNonNegativeNumbers) {
    const RevisionCase cases[] = {
        {R"({"Revision":7})", 7},
        {R"({"Revision":7.0})", 7},
        {R"({"Revision":18446744073709551615})", std::numeric_limits<std::uint64_t>::max()},
        {R"({})", 0},
        {R"({"Revision":null})", 0},
        {R"({"Revision":-3})", 0},
        {R"({"Revision":2.5})", 0},
        {R"({"Revision":1e30})", 0},
        {R"({"Revision":"7"})", 0},
        {R"({"Revision":[7]})", 0},
        {R"({"revision":7})", 0},
    };
    for (const RevisionCase& c : cases) {
        EXPECT_EQ(TwoFilesJsonDataStorage::ReadRevision(Json::parse(c.Json)), c.Revision) << c.Json;
    }
}

TEST_F(TwoFilesTest, WritesCompactUtf8WithTheRevisionLastAndAlternatesFiles) {
    storage.Load();
    storage.Save(Json{{"B", 1}, {"A", "Zoë"}});
    // B stays before A because the members keep their insertion order, and ë is written as its two
    // UTF-8 bytes, C3 AB, not as an escape.
    EXPECT_EQ(Read(SavePath()), std::string("{\"B\":1,\"A\":\"Zo\xc3\xab\",\"Revision\":1}"));
    EXPECT_FALSE(fs::exists(Save2Path()));

    storage.Save(Json{{"B", 2}});
    EXPECT_EQ(Read(Save2Path()), R"({"B":2,"Revision":2})");
    storage.Save(Json{{"B", 3}});
    EXPECT_EQ(Read(SavePath()), R"({"B":3,"Revision":3})");
    EXPECT_EQ(Read(Save2Path()), R"({"B":2,"Revision":2})");
    EXPECT_EQ(storage.CurrentRevision(), 3u);

    // Nothing else is left in the folder: no temporary files, no extensions.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_TRUE(entry.path().filename() == "Save" || entry.path().filename() == "Save2") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(TwoFilesTest, AStoredRevisionIsReplacedInPlace) {
    // With no load before it the count starts from 0, so 1 is written, not 99 or 100. The member
    // keeps its place at the front.
    storage.Save(Json{{"Revision", 99}, {"X", 1}});
    EXPECT_EQ(Read(SavePath()), R"({"Revision":1,"X":1})");
}

TEST_F(TwoFilesTest, ATextThatIsNotUtf8DoesNotStopTheSave) {
    storage.Save(Json{{"Name", std::string("Ann\xff")}});
    EXPECT_EQ(Read(SavePath()), "{\"Name\":\"Ann\xef\xbf\xbd\",\"Revision\":1}");
}

// Records written one by one must give the very bytes of their whole object: the files players
// have and the ones written from now on are one format.
TEST_F(TwoFilesTest, RecordsWrittenOneByOneGiveTheBytesOfTheirObject) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2025, 1, 31, 12, 0, 0});
    // Puts each kind of foreign entry at each of the two save paths, with a good save of revision
    // 4 at the other. The load has to choose the good one and rename the foreign entry as it is.
    for (const platform::testing::ForeignFile& entry : platform::testing::ForeignFiles()) {
        SCOPED_TRACE(entry.Name);
        for (const fs::path& path : {SavePath(), Save2Path()}) {
            for (const auto& file : fs::directory_iterator(folder.Path())) {
                // remove_all also clears a folder with content. Without the clearing, the fixed
                // clock would give a later round a kept name that is already taken, and the entry
                // would get a number after it.
                fs::remove_all(file.path());
            }
            const bool first = path == SavePath();
            entry.Make(path);
            Write(first ? Save2Path() : SavePath(), R"({"Who":"good","Revision":4})");
            TwoFilesJsonDataStorage timed(folder.Path(), "Save", "Save2", clock);
            EXPECT_EQ(timed.Load().value("Who", ""), "good");
            const fs::path kept = folder.Path() / (path.filename().string() + ".damaged-20250131-120000");
            EXPECT_EQ(fs::symlink_status(kept).type(), entry.Type);
            EXPECT_TRUE(log.Contains("kept as " + kept.string()));

            // The next saves write a fresh file in its place and load again.
            timed.Save(Json{{"Who", "next"}});
            // Two saves are needed to reach both names: revision 5 is odd and goes to Save, 6 goes
            // to Save2.
            timed.Save(Json{{"Who", "after"}});
            EXPECT_EQ(Read(path),
                      first ? R"({"Who":"next","Revision":5})" : R"({"Who":"after","Revision":6})");
            EXPECT_EQ(TwoFilesJsonDataStorage(folder.Path()).Load().value("Who", ""), "after");
        }
    }
}

TEST_F(TwoFilesTest, ListsTheSaveFilesThatExist) {
    EXPECT_TRUE(storage.GetSaveFilesPaths().ToVector().empty());
    storage.Save(Json::object());
    EXPECT_EQ(storage.GetSaveFilesPaths().ToVector(), (std::vector<fs::path>{SavePath()}));
    storage.Save(Json::object());
    EXPECT_EQ(storage.GetSaveFilesPaths().ToVector(), (std::vector<fs::path>{SavePath(), Save2Path()}));
    fs::remove(SavePath());
    EXPECT_EQ(storage.GetSaveFilesPaths().ToVector(), (std::vector<fs::path>{Save2Path()}));
}

// A bug report takes the list when the game starts, before there is any save.
TEST_F(TwoFilesTest, TheListTakenBeforeTheFirstSaveStillShowsTheFilesWrittenLater) {
    const platform::ExistingFiles taken = storage.GetSaveFilesPaths();
    EXPECT_TRUE(taken.ToVector().empty());
    storage.Load();
    storage.Save(Json::object());
    storage.Save(Json::object());
    // The same object gives a new answer, so the files are looked for when ToVector is called, not
    // when the list is taken.
    EXPECT_EQ(taken.ToVector(), (std::vector<fs::path>{SavePath(), Save2Path()}));
}

TEST_F(TwoFilesTest, AnEmptySaveLeftByAnInterruptedWriteIsReplacedByTheNextWrite) {
    Write(SavePath(), "");
    Write(Save2Path(), R"({"Who":"Save2","Revision":2})");
    // The empty Save is passed over without being renamed. Revision 2 is loaded, so the next is 3,
    // odd, and lands on the empty file.
    EXPECT_EQ(storage.Load().value("Who", ""), "Save2");
    storage.Save(Json{{"Who", "new"}});
    EXPECT_EQ(Read(SavePath()), R"({"Who":"new","Revision":3})");
    TwoFilesJsonDataStorage reloaded(folder.Path());
    EXPECT_EQ(reloaded.Load().value("Who", ""), "new");
}

constexpr std::uint64_t MaxRevision = std::numeric_limits<std::uint64_t>::max();

// After the maximum, which is odd, comes 2 and not 1: an even number sends that write to Save2 and
// keeps the turns.
TEST(TwoFilesRevisionTest, TheCountGoesOnPastItsLimitKeepingTheFilesTurns) {
    EXPECT_EQ(TwoFilesJsonDataStorage::NextRevision(0), 1u);
    EXPECT_EQ(TwoFilesJsonDataStorage::NextRevision(41), 42u);
    EXPECT_EQ(TwoFilesJsonDataStorage::NextRevision(MaxRevision - 1), MaxRevision);
    EXPECT_EQ(TwoFilesJsonDataStorage::NextRevision(MaxRevision), 2u);

    struct Case {
        std::uint64_t A;
        std::uint64_t B;
        bool ANewer;
    };
    // For {2, MaxRevision}, 2 minus 2^64-1 wraps to 3, far less than half the range, so 2 is
    // newer; the other way round the difference is 2^64-3, so it is not. The rows with 0 need the
    // rule that comes before this arithmetic, by which MaxRevision would be too far ahead of 0 and
    // count as older.
    const Case cases[] = {
        {8, 7, true},           {7, 8, false},
        {5, 5, false},          {1, 0, true},
        {0, 1, false},          {0, 0, false},
        {MaxRevision, 0, true}, {MaxRevision, MaxRevision - 1, true},
        {2, MaxRevision, true}, {MaxRevision, 2, false},
        {3, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TwoFilesJsonDataStorage::IsNewerRevision(c.A, c.B), c.ANewer) << c.A << " over " << c.B;
    }
}

TEST_F(TwoFilesTest, AtTheRevisionsLimitTheFileWrittenLastStillWins) {
    Write(SavePath(), R"({"Who":"Save","Revision":18446744073709551615})");
    Write(Save2Path(), R"({"Who":"Save2","Revision":18446744073709551614})");
    ASSERT_EQ(storage.Load().value("Who", ""), "Save");

    storage.Save(Json{{"Who", "past the limit"}});
    EXPECT_EQ(Read(Save2Path()), R"({"Who":"past the limit","Revision":2})");
    EXPECT_EQ(Read(SavePath()), R"({"Who":"Save","Revision":18446744073709551615})");

    TwoFilesJsonDataStorage next(folder.Path());
    // 2 must beat the maximum still in Save. With a plain greater-than the old save would load
    // again and the later one would be lost.
    EXPECT_EQ(next.Load().value("Who", ""), "past the limit");
    next.Save(Json{{"Who", "after that"}});
    EXPECT_EQ(Read(SavePath()), R"({"Who":"after that","Revision":3})");
    TwoFilesJsonDataStorage third(folder.Path());
    EXPECT_EQ(third.Load().value("Who", ""), "after that");
}

TEST_F(TwoFilesTest, ADamagedFileIsKeptAsideUnderTheTimeAndTheLogNamesIt) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2025, 1, 31, 12, 5, 9});
    TwoFilesJsonDataStorage timed(folder.Path(), "Save", "Save2", clock);
    Write(SavePath(), R"({"Who":"Save","Revision":9})");
    Write(Save2Path(), Truncated);

    EXPECT_EQ(timed.Load().value("Who", ""), "Save");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Save", "Save2.damaged-20250131-120509"}));
    EXPECT_EQ(Read(folder.Path() / "Save2.damaged-20250131-120509"), Truncated);
    EXPECT_TRUE(log.Contains((folder.Path() / "Save2.damaged-20250131-120509").string()));

    // The same second again does not replace the first one kept.
    Write(Save2Path(), "{");
    // The clock has not moved, so the name is taken and KeepAside tries numbers from 2 on.
    timed.Load();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Save", "Save2.damaged-20250131-120509",
                                                 "Save2.damaged-20250131-120509-2"}));
    EXPECT_EQ(Read(folder.Path() / "Save2.damaged-20250131-120509"), Truncated);
}

TEST_F(TwoFilesTest, OnlyTheNewestFewDamagedFilesAreKept) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2025, 3, 1, 8, 0, 0});
    TwoFilesJsonDataStorage timed(folder.Path(), "Save", "Save2", clock);
    // Seven damaged files, one a minute from 08:00 to 08:06, even rounds in Save and odd ones in
    // Save2. [0] is valid JSON but not an object, which counts as damage.
    for (int i = 0; i < 7; ++i) {
        Write(i % 2 == 0 ? SavePath() : Save2Path(), "[" + std::to_string(i) + "]");
        timed.Load();
        clock->Advance(60);
    }
    // The limit of five is shared by both names, and age goes by the time in the name: 080000, a
    // Save, and 080100, a Save2, are the two that are gone.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Save.damaged-20250301-080200", "Save.damaged-20250301-080400",
                                        "Save.damaged-20250301-080600", "Save2.damaged-20250301-080300",
                                        "Save2.damaged-20250301-080500"}));
    EXPECT_EQ(Read(folder.Path() / "Save.damaged-20250301-080600"), "[6]");
}

TEST_F(TwoFilesTest, ANewestFileWhoseRecordsCannotBeReadIsKeptAsideAndTheOlderOneLoads) {
    const std::string good = R"({"Who":"Save","Revision":7,"Life":{"Coins":500}})";
    const std::string wrong = R"({"Who":"Save2","Revision":8,"Life":{"Coins":"many"}})";
    Write(SavePath(), good);
    Write(Save2Path(), wrong);
    // operator[] on a const Json needs the key to be there, so both files must have Life and
    // Coins.
    const auto readable = [](const Json& save) { return save["Life"]["Coins"].is_number(); };

    // Revision 8 is tried first, refused and renamed; 7 loads. The next save is then 8 again,
    // even, and takes the name that was just freed.
    EXPECT_EQ(storage.Load(readable).value("Who", ""), "Save");
    EXPECT_EQ(storage.CurrentRevision(), 7u);
    EXPECT_FALSE(fs::exists(Save2Path()));
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_TRUE(log.Contains("Save2.damaged-"));

    // The next write takes the damaged file's place, never the good one's.
    storage.Save(Json{{"Who", "next"}});
    EXPECT_EQ(Read(SavePath()), good);
    EXPECT_EQ(Read(Save2Path()), R"({"Who":"next","Revision":8})");
}

TEST_F(TwoFilesTest, WhenNoFileCanBeReadTheNewestLoadsAsItIsWithACopyKeptAside) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2025, 1, 31, 12, 0, 0});
    TwoFilesJsonDataStorage timed(folder.Path(), "Save", "Save2", clock);
    Write(SavePath(), R"({"Who":"Save","Revision":1})");
    Write(Save2Path(), R"({"Who":"Save2","Revision":2})");

    // The check refuses both files. Save2 is the newest, so it loads and stays, with a copy beside
    // it; Save, the older one, is renamed and its name is gone.
    EXPECT_EQ(timed.Load([](const Json&) { return false; }).value("Who", ""), "Save2");
    EXPECT_EQ(timed.CurrentRevision(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Save.damaged-20250131-120000", "Save2",
                                                 "Save2.damaged-20250131-120000"}));
    EXPECT_EQ(Read(folder.Path() / "Save2.damaged-20250131-120000"), R"({"Who":"Save2","Revision":2})");
    EXPECT_EQ(Read(Save2Path()), R"({"Who":"Save2","Revision":2})");
}

TEST_F(TwoFilesTest, TheLoadRemovesWhatInterruptedWritesLeftBehind) {
    Write(SavePath(), R"({"Who":"Save","Revision":3})");
    // Leftovers go by name, not by content: half a text and an empty file are both removed, while
    // one that belongs to neither save file stays.
    Write(folder.Path() / ".Save.tmp.Ab12Cd", R"({"Who":"half)");
    Write(folder.Path() / ".Save2.tmp.xYz789", "");
    Write(folder.Path() / ".Other.tmp.xYz789", "not ours");

    EXPECT_EQ(storage.Load().value("Who", ""), "Save");
    EXPECT_EQ(Names(), (std::vector<std::string>{".Other.tmp.xYz789", "Save"}));
}

}  // namespace
}  // namespace SaveSystem
