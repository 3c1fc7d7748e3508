#pragma once

#include "frame/save/RestartSettings.h"
#include "frame/save/ValueContainers.h"

namespace SaveSystem {

// A feature that keeps state in the save. It owns one or more constant top-level keys that no
// other handler writes. A record's handler is a RecordHandler (RecordHandler.h); a handler that
// stores nothing only hooks the load and the new life. Where it stands among the others is the
// save order's (SaveOrder.h).
class ISaveHandler {
public:
    virtual ~ISaveHandler() = default;

    // Stores the feature's records. Only reads the feature's state (it also runs in the start-up
    // warm-up, whose output is dropped), and hands over snapshots: the records are converted later
    // on the save thread while the game goes on.
    virtual void Save(IWriteValueContainer& container) = 0;
    // A missing or damaged record arrives as its type's default: the feature's initial state.
    virtual void Load(const IReadValueContainer& container) = 0;
    // The state of a new life; each handler decides what survives.
    virtual void Restart(const RestartSettings& settings) = 0;
    // Whether the records this handler owns, where stored, convert. Changes nothing: it runs before
    // the load, and a save object with a record that does not convert counts as damaged, since
    // loading it would start that feature afresh and the next save would store that over the life.
    virtual bool CanLoad(const IReadValueContainer& container) const { return true; }
};

// A feature that recomputes something from several records once all handlers are done.
class IPostSaveHandler {
public:
    virtual ~IPostSaveHandler() = default;

    virtual void OnLoaded() = 0;
    virtual void OnRestarted() = 0;
};

}  // namespace SaveSystem
