#pragma once

#include <memory>

#include "di/Deps.h"
#include "frame/save/IJsonDataStorage.h"
#include "online/server/DataEncoder.h"
#include "online/server/SaveUploader.h"
#include "online/server/SavedStateInfo.h"

namespace SupportSystem {

// Every save passes here on the save thread: stamped with "SaveTimeStamp" (after "Version",
// before the storage's "Revision"), uploaded when the main thread said so, and written to the
// device when that switch is on. The local write never depends on the upload.
class JsonDataStorageDecorator final : public SaveSystem::IJsonDataStorage {
public:
    using Inject = di::Deps<SaveSystem::IJsonDataStorage, SavedStateInfo, SaveUploader>;

    JsonDataStorageDecorator(std::shared_ptr<SaveSystem::IJsonDataStorage> storage,
                             std::shared_ptr<SavedStateInfo> savedStateInfo,
                             std::shared_ptr<SaveUploader> uploader);

    platform::ExistingFiles GetSaveFilesPaths() const override { return m_Storage->GetSaveFilesPaths(); }
    SaveSystem::Json Load() override;
    SaveSystem::Json Load(const ReadableCheck& isReadable) override;
    std::error_code Save(SaveSystem::Json state) override;

private:
    std::shared_ptr<SaveSystem::IJsonDataStorage> m_Storage;
    std::shared_ptr<SavedStateInfo> m_SavedStateInfo;
    std::shared_ptr<SaveUploader> m_Uploader;
    DataEncoder m_DataEncoder;
};

}  // namespace SupportSystem
