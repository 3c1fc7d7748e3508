#pragma once

#include <functional>
#include <system_error>

#include "frame/save/SaveJson.h"
#include "frame/save/ValueContainers.h"
#include "platform/Files.h"

namespace SaveSystem {

// Where the save object lives. Decorators wrap it to stamp members into every object before
// it is stored.
class IJsonDataStorage {
public:
    // Whether the records of a stored object can be read; one that cannot counts as damaged.
    using ReadableCheck = std::function<bool(const Json&)>;

    virtual ~IJsonDataStorage() = default;

    // The save files, looked up anew each time the sequence is walked.
    virtual platform::ExistingFiles GetSaveFilesPaths() const = 0;
    // The stored object; an empty object when there is none. Main thread.
    virtual Json Load() = 0;
    // The newest stored object that isReadable accepts; when none does, the newest as it is (its
    // unreadable records then load as their defaults). A storage of one object gives that object.
    virtual Json Load(const ReadableCheck& isReadable) { return Load(); }
    // Stores the object; gives why it was not stored, nothing when it was. Runs on the save thread,
    // one call at a time.
    virtual std::error_code Save(Json state) = 0;
    // Stores the records given, in their order. A storage that writes text may convert them one by
    // one instead of building the whole object first; by default the object is built and stored.
    virtual std::error_code SaveRecords(const DictionaryWriteValueContainer& records) {
        return Save(records.ToJson());
    }
};

}  // namespace SaveSystem
