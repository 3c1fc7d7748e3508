/*
 * Wraps another JSON storage and keeps the saved-state info and the uploader informed. A load
 * passes the loaded document to that info. A save stamps the document, hands an encoded copy to
 * the uploader if asked to, then writes locally if allowed, and reports the stamp only after a
 * write without error.
 */
#include "online/server/JsonDataStorageDecorator.h"

#include "values/Assert.h"

namespace SupportSystem {

JsonDataStorageDecorator::JsonDataStorageDecorator(std::shared_ptr<SaveSystem::IJsonDataStorage> storage,
                                                   std::shared_ptr<SavedStateInfo> savedStateInfo,
                                                   std::shared_ptr<SaveUploader> uploader)
    : m_Storage(std::move(storage)),
      m_SavedStateInfo(std::move(savedStateInfo)),
      m_Uploader(std::move(uploader)) {
    DebugUtils::Assert::IsNotNull(m_Storage);
    DebugUtils::Assert::IsNotNull(m_SavedStateInfo);
    DebugUtils::Assert::IsNotNull(m_Uploader);
}

SaveSystem::Json JsonDataStorageDecorator::Load() {
    SaveSystem::Json loaded = m_Storage->Load();
    m_SavedStateInfo->OnLocalStateLoaded(&loaded);
    return loaded;
}

SaveSystem::Json JsonDataStorageDecorator::Load(const ReadableCheck& isReadable) {
    SaveSystem::Json loaded = m_Storage->Load(isReadable);
    m_SavedStateInfo->OnLocalStateLoaded(&loaded);
    return loaded;
}

std::error_code JsonDataStorageDecorator::Save(SaveSystem::Json state) {
    // One note supplies the time stamp, the upload decision and the user id, so the uploaded and
    // the local copy carry the same stamp.
    const SaveUploader::Note note = m_Uploader->TakeNote();
    SavedStateInfo::AnnotateSavingState(state, note.TimeStamp);
    if (note.Upload) {
        // Encoded here, before the storage adds its revision; sent from the main thread.
        m_Uploader->Upload(note.UserID, m_DataEncoder.Encode(state));
    }
    if (!m_SavedStateInfo->SaveToLocalStorage) {
        // A skipped local write returns the same empty code as a successful one.
        return {};
    }
    // The state is moved into the storage below, so the stamp needs an object of its own.
    const SaveSystem::Json stamp{{std::string(SavedStateInfo::SearchKey), note.TimeStamp}};
    const std::error_code error = m_Storage->Save(std::move(state));
    if (!error) {
        m_SavedStateInfo->OnLocalStateSaved(&stamp);
    }
    return error;
}

}  // namespace SupportSystem
