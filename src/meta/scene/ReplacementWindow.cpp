/*
 * Keeps one record per quest and builds buttons from the active records when the window is shown.
 * ActivateField and DeactivateField change the records only, so a change made while the window is
 * open is seen at the next ShowWindow. HideWindow destroys the buttons but keeps the records,
 * which lets the same list be built again.
 */
#include "meta/scene/ReplacementWindow.h"

#include <algorithm>

#include "meta/scene/SpriteLoader.h"

namespace Meta::UI {

void ReplacementWindow::Init() {
    // Drops every record, so this has to run before the first ActivateField.
    m_Infos.clear();
    if (m_CloseButton) {
        m_CloseButton->OnClick.AddListener([this] { HideWindow(); });
    }
}

void ReplacementWindow::ShowWindow() {
    m_IsShown = true;
    for (engine::GameObject* part : {m_Background, m_Window}) {
        if (part) {
            part->SetActive(true);
        }
    }
    if (!m_FieldFactory || !m_FieldContainer) {
        return;
    }
    // Lines appear in the order in which their quests were first activated.
    for (const ReplacementFieldInfo& info : m_Infos) {
        if (!info.IsActive) {
            continue;
        }
        engine::widgets::Button* field = m_FieldFactory(*m_FieldContainer, info);
        // The callback is copied into the listener, so the line still works if its record is later
        // changed, moved or erased.
        field->OnClick.AddListener([callback = info.Callback] {
            if (callback) {
                callback();
            }
        });
        m_Fields.push_back(field);
    }
}

void ReplacementWindow::HideWindow() {
    for (engine::widgets::Button* field : m_Fields) {
        field->GetGameObject().SetActive(false);
        field->GetGameObject().Destroy();
    }
    m_Fields.clear();
    for (engine::GameObject* part : {m_Background, m_Window}) {
        if (part) {
            part->SetActive(false);
        }
    }
    // Cleared before the notice goes out, so a listener that asks IsShown gets false.
    m_IsShown = false;
    m_OnCloseWindow.Raise();
}

ReplacementFieldInfo* ReplacementWindow::Find(const std::string& questKey) {
    const auto it = std::find_if(m_Infos.begin(), m_Infos.end(),
                                 [&](const ReplacementFieldInfo& info) { return info.QuestKey == questKey; });
    return it == m_Infos.end() ? nullptr : &*it;
}

void ReplacementWindow::Describe(ReplacementFieldInfo& info, const std::string& gradeKey) const {
    info.SelectedGradeKey = gradeKey;
    std::optional<std::string> title;
    if (m_Localization) {
        // For the grade key "Body2" the lookup is "ItemsTitles/Body2"; with no localization or no
        // title the line reads "Body2".
        title = m_Localization->Translate("ItemsTitles/" + gradeKey);
    }
    info.ElementName = title.value_or(gradeKey);
    info.Icon = SpriteLoader::GetIconSprite(gradeKey);
}

void ReplacementWindow::ActivateField(const std::string& questKey, const std::string& selectedGradeKey,
                                      std::function<void()> callback) {
    ReplacementFieldInfo* info = Find(questKey);
    if (!info) {
        ReplacementFieldInfo added;
        added.QuestKey = questKey;
        Describe(added, selectedGradeKey);
        m_Infos.push_back(std::move(added));
        // Taken after the push, which may move the whole vector and leave older pointers dangling.
        info = &m_Infos.back();
    } else if (info->SelectedGradeKey != selectedGradeKey) {
        // Title and icon depend on the grade alone, so they are worked out again only when it
        // changes; the record keeps its place in the list.
        Describe(*info, selectedGradeKey);
    }
    info->IsActive = true;
    info->Callback = std::move(callback);
}

void ReplacementWindow::DeactivateField(const std::string& questKey) {
    if (ReplacementFieldInfo* info = Find(questKey)) {
        // The record stays with its place and texts, unlike in RemoveFieldForQuest, after which a
        // new activation goes to the end.
        info->IsActive = false;
    }
}

void ReplacementWindow::RemoveFieldForQuest(const std::string& questKey) {
    const auto it = std::find_if(m_Infos.begin(), m_Infos.end(),
                                 [&](const ReplacementFieldInfo& info) { return info.QuestKey == questKey; });
    if (it != m_Infos.end()) {
        m_Infos.erase(it);
    }
}

}  // namespace Meta::UI
