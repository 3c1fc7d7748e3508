#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/routine/Routine.h"
#include "frame/save/IJsonDataStorage.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveOrder.h"
#include "frame/save/SaveWriter.h"
#include "frame/save/ValueContainers.h"
#include "frame/save/VersionInfo.h"

namespace SaveSystem {

// Fills the save object from every handler, hands it back to them, and resets them for a new
// life. Main thread; only the conversion to JSON and the write run on the save thread, one
// write at a time in the order of the requests.
class SaveProcessor {
public:
    using Inject = di::Deps<VersionInfo, IJsonDataStorage, di::Optional<SaveOrder>>;

    // Without an order the handlers are called in the order they were added.
    SaveProcessor(std::shared_ptr<VersionInfo> versionInfo, std::shared_ptr<IJsonDataStorage> storage,
                  std::shared_ptr<const SaveOrder> order = nullptr);
    // Finishes the writes already requested.
    ~SaveProcessor();
    SaveProcessor(const SaveProcessor&) = delete;
    SaveProcessor& operator=(const SaveProcessor&) = delete;

    // A handler takes its place in the order: one the order does not list is an error
    // (std::invalid_argument).
    void AddHandler(std::shared_ptr<ISaveHandler> handler);
    void AddHandler(std::shared_ptr<IPostSaveHandler> handler);
    void RemoveHandler(const std::shared_ptr<ISaveHandler>& handler);
    void RemoveHandler(const std::shared_ptr<IPostSaveHandler>& handler);

    // False until a load has finished, and again from the start of every load; saves are refused
    // meanwhile, so a failed load never lets the game overwrite the files.
    bool IsLoaded() const { return m_IsLoaded; }
    VersionInfo& GetVersionInfo() { return *m_VersionInfo; }
    const VersionInfo& GetVersionInfo() const { return *m_VersionInfo; }

    // Collects every handler's records and queues the write; returns at once. Does nothing
    // before the load has finished. A handler's exception propagates and nothing is written.
    void Save();

    // From the storage, at once: its newest object whose records all convert (one that does not
    // counts as damaged, so an older one loads). What a handler's Load or OnLoaded throws
    // propagates and leaves the processor not loaded.
    void Load();
    void Load(const Json& saveObject);
    // The same load, one handler per step, yielding i/n after handler i of n.
    engine::Routine LoadAsync();
    // Saves every handler once into a scratch object, one per step, yielding i/n, so that every
    // record type has been through the conversion before the first real save. Nothing is stored.
    engine::Routine WarmingUp();

    // Tells every handler a new life starts; nothing is written until the next save.
    void Restart(const RestartSettings& settings);

    // Blocks until every requested write has finished: for quitting and for tests.
    void WaitForWrites();
    // Why the last finished write failed; none once one has succeeded. The next save tries again.
    std::optional<SaveFailure> GetWriteFailure() const { return m_Writer.LastFailure(); }

private:
    // The newest stored object every handler can read.
    Json LoadReadableObject();
    void BeginLoad(const IReadValueContainer& container);
    void FinishLoad();

    std::shared_ptr<VersionInfo> m_VersionInfo;
    std::shared_ptr<IJsonDataStorage> m_Storage;
    std::shared_ptr<const SaveOrder> m_Order;
    std::vector<std::shared_ptr<ISaveHandler>> m_Handlers;
    std::vector<std::shared_ptr<IPostSaveHandler>> m_PostHandlers;
    bool m_IsLoaded = false;
    SaveWriter m_Writer;
};

}  // namespace SaveSystem
