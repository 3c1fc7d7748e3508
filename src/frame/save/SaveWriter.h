#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "frame/save/IJsonDataStorage.h"
#include "frame/save/SaveFailure.h"
#include "frame/save/ValueContainers.h"

namespace SaveSystem {

// The save thread: converts queued saves to JSON and hands them to the storage, one at a time
// and in the order they were queued, so the storage's revision and files are never used by two
// writes at once. The thread starts with the first write.
class SaveWriter {
public:
    explicit SaveWriter(std::shared_ptr<IJsonDataStorage> storage);
    // Finishes what is queued, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Enqueue(DictionaryWriteValueContainer values);
    // Blocks until everything queued so far has been written (or has failed).
    void Flush();
    // Why the last finished write failed; none once one has succeeded, and before any. Any thread.
    std::optional<SaveFailure> LastFailure() const;

private:
    void Run();

    std::shared_ptr<IJsonDataStorage> m_Storage;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<DictionaryWriteValueContainer> m_Queue;
    std::uint64_t m_Queued = 0;
    std::uint64_t m_Done = 0;
    std::optional<SaveFailure> m_LastFailure;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace SaveSystem
