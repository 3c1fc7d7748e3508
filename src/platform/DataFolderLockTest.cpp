/*
 * Checks the exclusive folder lock from two sides: several lock objects inside one process, and a
 * forked child against its parent. A lock is tried in the constructor and let go in the
 * destructor, so the tests steer it by object lifetime alone.
 */
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using Status = DataFolderLock::Status;

TEST(DataFolderLockTest, OneHolderAtATime) {
    testing::LogCapture log;
    testing::TempFolder folder;
    auto first = std::make_unique<DataFolderLock>(folder.Path());
    EXPECT_EQ(first->GetStatus(), Status::Held);
    // A second open of the lock file, as a second copy of the game makes it.
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::TakenByAnother);
    // The refused lock above is already destroyed here, so this shows that its destructor leaves
    // the first holder's lock in place.
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::TakenByAnother);

    first.reset();
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::Held);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(DataFolderLockTest, AnotherProcessCannotTakeItUntilTheHolderEnds) {
    testing::TempFolder folder;
    const auto tryInChild = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child tries the lock with an open of its own and answers through its exit code;
            // _exit keeps it from running the parent's exit handlers and the remaining tests.
            const DataFolderLock lock(folder.Path());
            ::_exit(lock.GetStatus() == Status::Held             ? 0
                    : lock.GetStatus() == Status::TakenByAnother ? 1
                                                                 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        const DataFolderLock held(folder.Path());
        ASSERT_EQ(held.GetStatus(), Status::Held);
        EXPECT_EQ(tryInChild(), 1);
    }
    // The block above has ended and released the lock, so the child gets it and exits with 0.
    EXPECT_EQ(tryInChild(), 0);
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileIsUnavailableAndLogged) {
    testing::LogCapture log;
    testing::TempFolder folder;
    // A regular file stands where the folder should be, so no lock file can be opened below it.
    std::ofstream(folder.Path() / "file") << "x";
    EXPECT_EQ(DataFolderLock(folder.Path() / "file").GetStatus(), Status::Unavailable);
    EXPECT_TRUE(log.Contains("[DataFolderLock] Cannot open"));
}

}  // namespace
}  // namespace platform
