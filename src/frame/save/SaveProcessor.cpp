/*
 * Drives saving, loading and restarting over two ordered handler lists, one for the records and
 * one for the calls that follow a load or restart. A save collects records on the calling thread
 * and hands them to the writer; a load first drains the writer, then picks a stored object, reads
 * the version, runs the handlers and last the post-save handlers. The loaded flag guards this: it
 * drops when a load starts and rises only at its very end, and Save and WarmingUp do nothing while
 * it is down.
 */
#include "frame/save/SaveProcessor.h"

#include <algorithm>
#include <stdexcept>

namespace SaveSystem {

namespace {

// Behind the handlers whose place is not later, or at the end without an order.
template <typename T>
void Insert(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item, const SaveOrder* order) {
    auto at = list.end();
    if (order != nullptr) {
        const std::size_t place = order->PlaceOf(*item);
        // The comparison is strict, so items with an equal place stay in the order they were
        // added. PlaceOf throws for an unlisted class before the list is touched.
        at = std::find_if(list.begin(), list.end(),
                          [&](const std::shared_ptr<T>& other) { return order->PlaceOf(*other) > place; });
    }
    list.insert(at, std::move(item));
}

template <typename T>
void Remove(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    // Compares by pointer and removes one entry; an item that is not in the list is ignored.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

// The count must not be zero; callers divide only inside loops over that many handlers.
float Fraction(std::size_t done, std::size_t count) {
    return static_cast<float>(done) / static_cast<float>(count);
}

}  // namespace

// The writer is built from m_Storage, not from the parameter, which has been moved from by then.
// This relies on m_Storage being declared before m_Writer.
SaveProcessor::SaveProcessor(std::shared_ptr<VersionInfo> versionInfo,
                             std::shared_ptr<IJsonDataStorage> storage,
                             std::shared_ptr<const SaveOrder> order)
    : m_VersionInfo(std::move(versionInfo)),
      m_Storage(std::move(storage)),
      m_Order(std::move(order)),
      m_Writer(m_Storage) {}

SaveProcessor::~SaveProcessor() = default;

void SaveProcessor::AddHandler(std::shared_ptr<ISaveHandler> handler) {
    if (!handler) {
        throw std::invalid_argument("SaveProcessor: null save handler");
    }
    Insert(m_Handlers, std::move(handler), m_Order.get());
}

void SaveProcessor::AddHandler(std::shared_ptr<IPostSaveHandler> handler) {
    if (!handler) {
        throw std::invalid_argument("SaveProcessor: null post-save handler");
    }
    Insert(m_PostHandlers, std::move(handler), m_Order.get());
}

void SaveProcessor::RemoveHandler(const std::shared_ptr<ISaveHandler>& handler) {
    Remove(m_Handlers, handler);
}

void SaveProcessor::RemoveHandler(const std::shared_ptr<IPostSaveHandler>& handler) {
    Remove(m_PostHandlers, handler);
}

void SaveProcessor::Save() {
    if (!m_IsLoaded) {
        return;
    }
    DictionaryWriteValueContainer container;
    for (std::size_t i = 0; i < m_Handlers.size(); ++i) {
        m_Handlers[i]->Save(container);
    }
    m_VersionInfo->Save(container);
    // Reached only when no handler threw, so a partly filled container is never queued.
    m_Writer.Enqueue(std::move(container));
}

void SaveProcessor::Load() {
    // The storage's revision and files belong to the save thread until its queue is empty.
    m_Writer.Flush();
    m_IsLoaded = false;
    Load(LoadReadableObject());
}

Json SaveProcessor::LoadReadableObject() {
    // A candidate is accepted only if every handler can read it; with no handlers each candidate
    // passes.
    return m_Storage->Load([this](const Json& saveObject) {
        const JsonReadValueContainer container(saveObject);
        return std::all_of(m_Handlers.begin(), m_Handlers.end(),
                           [&](const auto& handler) { return handler->CanLoad(container); });
    });
}

void SaveProcessor::Load(const Json& saveObject) {
    JsonReadValueContainer container(saveObject);
    BeginLoad(container);
    // Iterates over a copy, so a handler that adds or removes handlers during its Load does not
    // upset the loop.
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->Load(container);
    }
    FinishLoad();
}

engine::Routine SaveProcessor::LoadAsync() {
    m_Writer.Flush();
    m_IsLoaded = false;
    const Json saveObject = LoadReadableObject();
    JsonReadValueContainer container(saveObject);
    BeginLoad(container);
    // The copy also fixes the count, so the fractions stay consistent if handlers are added or
    // removed between steps.
    const auto handlers = m_Handlers;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        handlers[i]->Load(container);
        // The last handler yields 1.0 before FinishLoad has run; the caller must step once more to
        // complete the load.
        co_yield engine::Progress{Fraction(i + 1, handlers.size())};
    }
    FinishLoad();
}

engine::Routine SaveProcessor::WarmingUp() {
    if (!m_IsLoaded) {
        co_return;
    }
    JsonWriteValueContainer scratch;
    const auto handlers = m_Handlers;
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        handlers[i]->Save(scratch);
        co_yield engine::Progress{Fraction(i + 1, handlers.size())};
    }
}

void SaveProcessor::Restart(const RestartSettings& settings) {
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->Restart(settings);
    }
    const auto postHandlers = m_PostHandlers;
    for (const auto& handler : postHandlers) {
        handler->OnRestarted();
    }
}

void SaveProcessor::WaitForWrites() {
    m_Writer.Flush();
}

void SaveProcessor::BeginLoad(const IReadValueContainer& container) {
    // Load(const Json&) can be called directly, so the flag is cleared here as well.
    m_IsLoaded = false;
    m_VersionInfo->Load(container);
}

void SaveProcessor::FinishLoad() {
    const auto postHandlers = m_PostHandlers;
    for (const auto& handler : postHandlers) {
        handler->OnLoaded();
    }
    // Set last, so that an exception from OnLoaded leaves saves refused.
    m_IsLoaded = true;
}

}  // namespace SaveSystem
