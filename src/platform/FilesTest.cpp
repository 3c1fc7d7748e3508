/*
 * Each test runs the file functions on real entries in a temporary folder and judges them by what
 * comes back, by the names left in that folder and by the lines caught in the log. The early tests
 * cover atomic replacement and its failures, the middle ones leftovers, existence lookups and
 * capped reads, and the last ones foreign entries that get set aside. Silence in the log is
 * checked as strictly as errors are. One test lowers a process-wide limit and another takes away
 * folder permissions, so both must restore them before they go on.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/ForeignFiles.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FilesTest : public ::testing::Test {
protected:
    // Only the target itself (or nothing) may be left in the folder: no temporary files.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_Temp.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // The order in which a folder is iterated is unspecified, so sorting is what lets tests
        // compare with a literal list. It goes by bytes, which puts ".Save" names before "Save".
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempFolder m_Temp;
    testing::LogCapture m_Log;
};

TEST_F(FilesTest, WritesAndReplacesContent) {
    fs::path file = m_Temp.Path() / "Save";
    // The s suffix keeps the text past the embedded zero byte, 14 bytes in all. As a plain literal
    // it would end after the 7 bytes of {"a":1} and the test would no longer cover binary content.
    std::string binary = "{\"a\":1}\0\xFF tail"s;

    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    EXPECT_EQ(ReadFile(file), "first");
    ASSERT_TRUE(WriteFileAtomically(file, binary));
    EXPECT_EQ(ReadFile(file), binary);
    // An empty file is still a file: reading it gives an empty string, not the nullopt that stands
    // for a missing one.
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Save"}));
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(FilesTest, FolderInTheWayFailsAndLeavesNoTemporaryFile) {
    // A file cannot be renamed over a folder, so the target itself makes the write fail. The
    // folder inside it shows that nothing in the way is deleted.
    fs::create_directories(m_Temp.Path() / "Save" / "inside");

    EXPECT_FALSE(WriteFileAtomically(m_Temp.Path() / "Save", "new"));
    EXPECT_TRUE(fs::is_directory(m_Temp.Path() / "Save" / "inside"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Save"}));
    EXPECT_EQ(m_Log.Count(engine::LogType::Error), 1u);
}

TEST_F(FilesTest, MissingFolderFails) {
    EXPECT_FALSE(WriteFileAtomically(m_Temp.Path() / "missing" / "Save", "new"));
    // A write does not create the parent folder, unlike OpenDataFileForAppend, which does.
    EXPECT_FALSE(fs::exists(m_Temp.Path() / "missing"));
    EXPECT_EQ(m_Log.Count(engine::LogType::Error), 1u);
}

TEST_F(FilesTest, ReadOnlyFolderKeepsTheOldContent) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    fs::path file = m_Temp.Path() / "Save";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    fs::permissions(m_Temp.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    EXPECT_FALSE(WriteFileAtomically(file, "new"));
    // Write permission has to come back before anything can be deleted from the folder. The check
    // above is an EXPECT, so this line is reached even when that check fails.
    fs::permissions(m_Temp.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Save"}));
}

TEST_F(FilesTest, WriteCutShortKeepsTheOldContent) {
    // A file-size limit makes the write fail halfway, as a full disk would.
    fs::path file = m_Temp.Path() / "Save";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error that the code under test can handle.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // Only the soft limit drops, because an unprivileged process may raise it again up to the
    // untouched hard limit. 4096 bytes is enough for "old" but not for the 100000 bytes written
    // below.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    bool written = WriteFileAtomically(file, std::string(100000, 'x'));

    // The limit holds for every file the process writes, so it is lifted before any expectation
    // runs. That is why the result was kept in a variable first.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Save"}));
    EXPECT_EQ(m_Log.Count(engine::LogType::Error), 1u);
}

TEST_F(FilesTest, AFailedWriteTellsWhy) {
    fs::create_directories(m_Temp.Path() / "Save" / "inside");
    std::error_code error;
    EXPECT_FALSE(WriteFileAtomically(m_Temp.Path() / "Save", "new", error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    EXPECT_FALSE(WriteFileAtomically(m_Temp.Path() / "missing" / "Save", "new", error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // error still holds the code of the failed write above, so the check after this one proves
    // that success clears it.
    EXPECT_TRUE(WriteFileAtomically(m_Temp.Path() / "Other", "new", error));
    EXPECT_FALSE(error);
}

TEST_F(FilesTest, LeftoverTemporaryFilesOfAPathAreRemovedAndNothingElse) {
    // Only the first two names are leftovers of "Save". The others each miss in one way: another
    // target's name, the target itself, nothing after the last dot, no leading dot, or no dot
    // after "tmp".
    for (const char* name : {".Save.tmp.a1B2c3", ".Save.tmp.zzzzzz", ".Save2.tmp.a1B2c3", "Save",
                             ".Save.tmp.", "Save.tmp.a1B2c3", ".Save.tmpx"}) {
        std::ofstream(m_Temp.Path() / name) << "x";
    }
    // "folder" has six characters, just like the suffixes that are removed, so it is being a
    // folder that must keep this entry in place.
    fs::create_directory(m_Temp.Path() / ".Save.tmp.folder");

    EXPECT_EQ(RemoveLeftoverTemporaryFiles(m_Temp.Path() / "Save"), 2u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{".Save.tmp.", ".Save.tmp.folder", ".Save.tmpx",
                                                   ".Save2.tmp.a1B2c3", "Save", "Save.tmp.a1B2c3"}));
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(m_Temp.Path() / "missing" / "Save"), 0u);
}

TEST_F(FilesTest, ExistingFilesAreLookedUpEachTimeTheSequenceIsWalked) {
    const ExistingFiles files({m_Temp.Path() / "Save", m_Temp.Path() / "Save2"});
    // Copied while neither file exists. A copy that carried lookup results with it would stay
    // empty in the checks below.
    const ExistingFiles copy = files;
    EXPECT_TRUE(files.ToVector().empty());
    // With both paths missing, begin() must already stand past the last index, or the first
    // dereference would give a path that does not exist.
    EXPECT_TRUE(files.begin() == files.end());

    std::ofstream(m_Temp.Path() / "Save2") << "x";
    EXPECT_EQ(copy.ToVector(), (std::vector<fs::path>{m_Temp.Path() / "Save2"}));
    std::ofstream(m_Temp.Path() / "Save") << "x";
    EXPECT_EQ(copy.ToVector(), (std::vector<fs::path>{m_Temp.Path() / "Save", m_Temp.Path() / "Save2"}));
    fs::remove(m_Temp.Path() / "Save2");
    std::vector<fs::path> walked;
    // Save2 is gone again, so the step after "Save" has to skip it and reach the end instead of
    // yielding it.
    for (const fs::path& path : files) {
        walked.push_back(path);
    }
    EXPECT_EQ(walked, (std::vector<fs::path>{m_Temp.Path() / "Save"}));
}

TEST_F(FilesTest, PathWithoutFileNameFails) {
    // The trailing slash leaves the path with an empty file name, so there is no target to write.
    EXPECT_FALSE(WriteFileAtomically(m_Temp.Path().string() + "/", "x"));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FilesTest, ReadGivesNothingForMissingFoldersAndPipes) {
    fs::create_directories(m_Temp.Path() / "folder");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo((m_Temp.Path() / "pipe").c_str(), 0600), 0);

    EXPECT_EQ(ReadFile(m_Temp.Path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(m_Temp.Path() / "folder"), std::nullopt);
    EXPECT_EQ(ReadFile(m_Temp.Path() / "pipe"), std::nullopt);  // and does not hang
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(FilesTest, ARegularFileIsReadUpToItsCap) {
    const fs::path file = m_Temp.Path() / "data.json";
    ASSERT_TRUE(WriteFileAtomically(file, "12345"));
    // The cap is inclusive: 5 bytes pass a cap of 5 and are refused by a cap of 4, with no partial
    // content handed out.
    EXPECT_EQ(ReadRegularFile(file, 5).Bytes, "12345");
    EXPECT_EQ(ReadRegularFile(file, 5).Outcome, FileReadOutcome::Read);
    EXPECT_EQ(ReadRegularFile(file, 4).Outcome, FileReadOutcome::TooLarge);
    EXPECT_EQ(ReadRegularFile(file, 4).Bytes, "");
    EXPECT_EQ(ReadFile(file, 4), std::nullopt);
    EXPECT_EQ(ReadRegularFile(m_Temp.Path() / "missing").Outcome, FileReadOutcome::Missing);
    // The parent here is a regular file, so nothing can exist below it. This counts as missing,
    // not as a failed read.
    EXPECT_EQ(ReadRegularFile(file / "below").Outcome, FileReadOutcome::Missing);
    EXPECT_EQ(m_Log.Lines().size(), 0u);
}

TEST_F(FilesTest, ADataFileThatIsNoneOfOursIsSetAsideAndAFreshOneWritten) {
    for (const testing::ForeignFile& entry : testing::ForeignFiles()) {
        SCOPED_TRACE(entry.Name);
        const fs::path file = m_Temp.Path() / entry.Name;
        // The second round finds ".damaged" already taken by the first, so the same kind of entry
        // must move on to ".damaged-2".
        for (const char* aside : {".damaged", ".damaged-2"}) {
            entry.Make(file);
            const FileRead read = ReadDataFile(file);  // and does not hang
            EXPECT_EQ(read.Outcome, entry.Outcome);
            EXPECT_EQ(read.Why, entry.Why);
            EXPECT_TRUE(read.Bytes.empty());
            std::error_code error;
            // symlink_status looks at the entry itself. With plain exists, a link to a missing
            // target would look absent although it still occupies the name.
            EXPECT_FALSE(fs::exists(fs::symlink_status(file, error)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(file.string() + aside), error)));
            EXPECT_TRUE(m_Log.Contains("set aside as " + std::string(entry.Name) + aside));
            ASSERT_TRUE(WriteFileAtomically(file, "fresh"));
            EXPECT_EQ(ReadDataFile(file).Bytes, "fresh");
            // Frees the name, so that the next round can make its foreign entry there.
            fs::remove(file);
        }
    }
}

TEST_F(FilesTest, AnAppendedFileThatIsNoneOfOursIsSetAsideAndAFreshOneOpened) {
    for (const testing::ForeignFile& entry : testing::ForeignFiles()) {
        SCOPED_TRACE(entry.Name);
        if (entry.Outcome == FileReadOutcome::TooLarge) {
            continue;  // a log may grow; it is never read back
        }
        // Each kind gets a folder of its own, so the file name is the same every time and
        // ".damaged" is still free.
        const fs::path file = m_Temp.Path() / entry.Name / "record.jsonl";
        fs::create_directories(file.parent_path());
        entry.Make(file);
        std::error_code error;
        const int fd = OpenDataFileForAppend(file, error);  // and does not block on the pipe
        ASSERT_GE(fd, 0) << error.message();
        EXPECT_EQ(::write(fd, "line\n", 5), 5);
        ::close(fd);
        // Exactly one line shows that the descriptor belongs to a new file at this path and not to
        // the entry that was moved away.
        EXPECT_EQ(ReadFile(file), "line\n");
        EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(file.string() + ".damaged"), error)));
    }
    // Its folder a file: that is set aside in turn.
    const fs::path file = m_Temp.Path() / "StandIns" / "record.jsonl";
    // A regular file now stands where the parent folder is needed, so the folder can only be made
    // once this file has been moved.
    std::ofstream(m_Temp.Path() / "StandIns") << "x";
    std::error_code error;
    const int fd = OpenDataFileForAppend(file, error);
    ASSERT_GE(fd, 0) << error.message();
    ::close(fd);
    EXPECT_TRUE(fs::is_regular_file(file));
    // The blocking file was renamed, not deleted: its single byte is still readable under the new
    // name.
    EXPECT_EQ(ReadFile(m_Temp.Path() / "StandIns.damaged"), "x");
}

}  // namespace
}  // namespace platform
