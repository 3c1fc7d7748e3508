/*
 * Fills the server panel's labels and runs the log-in panel, which brings another player's server
 * save onto this device. A log-in goes from the input field through the id check to an
 * asynchronous request, and the reply is handled in OnLoaded. There the save is marked for
 * development and handed to the player connector before the scene is reopened, so that the scene
 * opens on the new data. Labels, indicator, clipboard and scene reopener may be absent and are
 * then skipped, while the player info, request sender and player connector are used without a
 * check.
 */
#include "devtools/panels/ServerPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <algorithm>
#include <any>
#include <cctype>

#include <fmt/format.h>

#include "devtools/panels/PlayerPanels.h"
#include "engine/Log.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/save/SaveJson.h"
#include "online/server/ServerState.h"

namespace Development {

namespace {

void SetServerLabel(engine::widgets::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

// Fills the labels once; this class does not refresh them later. The preview is limited to
// LogsPreviewCount, whereas ShareLogs sends the full log.
void DevelopmentServerInfoBehaviour::Start() {
    SetServerLabel(m_HeaderLabel, GetHeader());
    if (m_Logger) {
        SetServerLabel(m_LogsLabel, m_Logger->GetLogsPreview(LogsPreviewCount, ">\t"));
    }
}

// The first match wins. A connected player hides any open issue, and a connector that has loaded
// is judged by its issues alone; being busy counts only before that. Without a connector the
// answer is "Not Connected" unless the player info says otherwise.
std::string DevelopmentServerInfoBehaviour::Connection() const {
    if (m_PlayerInfo->IsConnected) {
        return "Connected";
    }
    if (m_Connector && m_Connector->IsLoaded()) {
        return m_Connector->HasIssues() ? "Resolution Required" : "Not Connected";
    }
    return m_Connector && m_Connector->IsBusy() ? "Connecting..." : "Not Connected";
}

std::string DevelopmentServerInfoBehaviour::GetHeader() const {
    // A signed-in service outranks guest status. The dereference relies on IsAuthenticated being
    // true only when a service is set.
    const std::string authentication = m_PlayerInfo->IsAuthenticated() ? *m_PlayerInfo->AuthenticationService
                                       : m_PlayerInfo->IsGuestUser     ? std::string("Guest")
                                                                       : std::string("None");
    return "<b>UserID:</b> " + m_PlayerInfo->UserID + "\n<b>PlayerID:</b> " + m_PlayerInfo->PlayerID +
           "\n<b>Connection:</b> " + Connection() + "\n<b>Authentication:</b> " + authentication;
}

void DevelopmentServerInfoBehaviour::ShareLogs() {
    if (m_ShareManager && m_Logger) {
        m_ShareManager->ShareText(m_Logger->GetFullLogs(), nullptr);
    }
}

void DevelopmentServerInfoBehaviour::ShareUser() {
    if (m_ShareManager) {
        m_ShareManager->ShareText(DevelopmentUserText(*m_PlayerInfo), nullptr);
    }
}

std::optional<std::string> DevelopmentServerLogInBehaviour::CheckUserId(std::string_view text) {
    // The cast matters: isspace and isalnum are undefined for negative values, which bytes above
    // 127 can be where char is signed.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    // The length is measured after trimming, so 64 characters with spaces around them still pass
    // and 65 do not.
    if (text.empty() || text.size() > MaxUserIdLength) {
        return std::nullopt;
    }
    // One other character turns down the whole id; nothing inside it is stripped. "a b" and "a&b"
    // both give none.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
    return plain ? std::optional<std::string>(text) : std::nullopt;
}

// Takes the save by value and replaces only the record under SaveKey, so the other records come
// back as they were. A save that is not an object is returned unchanged.
SaveSystem::Json DevelopmentServerLogInBehaviour::WithDevelopmentMode(SaveSystem::Json save) {
    if (!save.is_object()) {
        return save;
    }
    auto state = std::make_shared<ProjectUtils::GameState>();
    // The handler works on the same state object, which is how the flag set below reaches
    // GetState.
    ProjectUtils::GameStateSaveHandler handler(state, platform::SystemRandomSource());
    std::optional<ProjectUtils::GameState> stored;
    if (const auto found = save.find(std::string(ProjectUtils::GameStateSaveHandler::SaveKey));
        found != save.end()) {
        try {
            // If this throws, stored stays empty, and an unreadable record is treated like a
            // missing one.
            stored = SaveSystem::FromJson<ProjectUtils::GameState>(*found);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("[Development] The loaded game's record is unreadable: ") +
                                 error.what());
        }
    }
    handler.SetState(stored);
    // Has to come after SetState, which would overwrite the flag with the loaded record's value,
    // and before GetState, which reads it.
    state->DevelopmentMode = true;
    save[std::string(ProjectUtils::GameStateSaveHandler::SaveKey)] = SaveSystem::ToJson(handler.GetState());
    return save;
}

void DevelopmentServerLogInBehaviour::CopyFromClipboard() {
    if (!m_Clipboard || !m_InputField) {
        return;
    }
    // An empty clipboard leaves what was typed. The text is not checked here but in LoadProgress.
    if (std::string text = m_Clipboard->GetText(); !text.empty()) {
        m_InputField->SetText(std::move(text));
    }
}

void DevelopmentServerLogInBehaviour::SetStatus(const std::string& status) {
    if (m_StatusLabel) {
        m_StatusLabel->GetGameObject().SetActive(true);
        m_StatusLabel->SetText(status);
    }
}

void DevelopmentServerLogInBehaviour::LoadProgress() {
    // An empty field is ignored silently, while one holding only spaces goes on to the check and
    // gets a message.
    if (!m_InputField || m_InputField->GetText().empty()) {
        return;
    }
    const std::optional<std::string> userId = CheckUserId(m_InputField->GetText());
    if (!userId) {
        SetStatus("Not a user ID");
        return;
    }
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    if (m_LoadButton) {
        m_LoadButton->SetActive(false);
    }
    SetStatus("Loading...");
    // The reply may come after the panel has gone.
    std::weak_ptr<void> lifetime = GetGameObject().GetLifetime();
    m_RequestSender->Load(*userId, [this, lifetime](const SupportSystem::Response& response) {
        // The lifetime is tested first because GetGameObject already needs this panel to exist;
        // swapping the two would touch a freed object.
        if (!lifetime.expired() && !GetGameObject().IsDestroyed()) {
            OnLoaded(response);
        }
    });
}

void DevelopmentServerLogInBehaviour::OnLoaded(const SupportSystem::Response& response) {
    // Hidden before the outcome is looked at, so failures and empty replies clear the indicator
    // too.
    if (m_LoadIndicator) {
        m_LoadIndicator->Hide();
    }
    if (!response.IsSuccess()) {
        SetStatus(fmt::format("Status: {0}, error: {1}", response.Status, response.Error.value_or("")));
        return;
    }
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such a reply ends as "No saved game".
    const auto* state = std::any_cast<SupportSystem::ServerState>(&response.Data);
    if (!state || !state->SavedGame) {
        SetStatus("No saved game");
        return;
    }
    SetStatus("Loaded");
    // The response is const, so the save is changed in a copy.
    SupportSystem::ServerState copy = *state;
    copy.SavedGame = WithDevelopmentMode(std::move(*copy.SavedGame));
    m_PlayerConnector->CopyServerSavedGame(copy);
    if (m_SceneTransfer) {
        m_SceneTransfer->ReopenCurrentScene();
    }
}

}  // namespace Development

#endif
