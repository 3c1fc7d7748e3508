/*
 * Moves saves from the callers to one background thread through a queue guarded by m_Mutex.
 * Enqueue adds an entry and counts it in m_Queued, Run takes entries from the front and counts
 * finished ones in m_Done, and Flush waits for the second count to catch up. Run and Flush wait on
 * one condition variable, so notifications wake all waiters.
 */
#include "frame/save/SaveWriter.h"

#include <exception>

#include "engine/Log.h"

namespace SaveSystem {

SaveWriter::SaveWriter(std::shared_ptr<IJsonDataStorage> storage) : m_Storage(std::move(storage)) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void SaveWriter::Enqueue(DictionaryWriteValueContainer values) {
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(values));
        ++m_Queued;
        if (!m_Thread.joinable()) {
            m_Thread = std::thread([this] { Run(); });
        }
    }
    m_Changed.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    // The target is fixed here, so saves queued during the wait do not prolong it.
    const std::uint64_t target = m_Queued;
    m_Changed.wait(lock, [&] { return m_Done >= target; });
}

std::optional<SaveFailure> SaveWriter::LastFailure() const {
    std::lock_guard lock(m_Mutex);
    return m_LastFailure;
}

void SaveWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [&] { return m_Stopping || !m_Queue.empty(); });
        if (m_Queue.empty()) {
            return;  // stopping, and everything queued is written
        }
        std::optional<SaveFailure> failure;
        {
            DictionaryWriteValueContainer values = std::move(m_Queue.front());
            m_Queue.pop_front();
            // Callers can queue more while the file write runs without the mutex.
            lock.unlock();
            // Either way the files keep their previous contents; the next save writes again.
            try {
                if (const std::error_code error = m_Storage->SaveRecords(values)) {
                    failure = ToSaveFailure(error);
                }
            } catch (...) {
                engine::Log::Error("[SaveProcessor] Save dropped");
                engine::Log::Exception(std::current_exception());
                failure = SaveFailure::Other;
            }
        }
        lock.lock();
        // Set under the same lock as m_Done, so LastFailure after a Flush sees the result.
        m_LastFailure = failure;
        ++m_Done;
        m_Changed.notify_all();
    }
}

}  // namespace SaveSystem
