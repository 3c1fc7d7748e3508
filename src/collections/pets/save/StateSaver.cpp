/*
 * Moves the pets' state between the live model and the save, and carries it over into a new life.
 * Saving takes a snapshot with GetState; loading picks the old or the current record by the
 * version inside the save, converts the old one, and hands the result to SetState. SetState first
 * clears the collection and the lock, then applies the saved values on top.
 */
#include "collections/pets/save/StateSaver.h"

#include <chrono>
#include <string>
#include <utility>

#include "frame/save/ValueContainers.h"
#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace PetsSystem {

namespace {

// Rounds down to whole seconds, so 10.9 s is stored as 10 and the fraction is lost on a reload.
std::int64_t ToTimeStamp(ProjectUtils::ServerDateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

StateSaver::StateSaver(std::shared_ptr<const SaveSystem::VersionInfo> versionInfo,
                       std::shared_ptr<PetsCollection> collection, std::shared_ptr<PetsActivator> activator,
                       std::shared_ptr<Lock> lock)
    : m_VersionInfo(std::move(versionInfo)),
      m_Collection(std::move(collection)),
      m_Activator(std::move(activator)),
      m_Lock(std::move(lock)) {
    DebugUtils::Assert::IsNotNull(m_VersionInfo);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Lock);
}

State StateSaver::GetState() const {
    State state;
    for (const PetPtr& pet : m_Collection->GetAllPets()) {
        // A pet with neither a level nor a watched video has nothing worth saving. One at level 0
        // with 2 videos watched is kept, so the progress towards it survives.
        if (pet->Level() == 0 && pet->AdsWatched() == 0) {
            continue;
        }
        const FeedTimer& timer = pet->Timer();
        state.Pets.push_back(
            {pet->Name(), pet->SelectedSkin(), pet->Level(),
             timer.WasActivated() ? ToTimeStamp(timer.GetActivationTime()) : SaveSystem::EarliestTimeStamp,
             pet->HasNonConsumableUpgrade(), pet->AdsWatched()});
    }
    for (const SkinPtr& skin : m_Collection->GetAllSkins()) {
        if (skin->IsCollected() || skin->AdsWatched() > 0) {
            state.Skins.push_back(
                {skin->Name(), skin->IsCollected(), skin->IsNonConsumable(), skin->AdsWatched()});
        }
    }
    state.SelectedPet = m_Collection->GetSelectedPetName();
    state.IsUnlocked = m_Lock->IsUnlocked();
    return state;
}

void StateSaver::SetState(const std::optional<State>& state) {
    // Clearing comes first, because pets and skins that the record leaves out are not touched
    // below and would otherwise keep their values from before the load.
    m_Collection->Reset(true);
    m_Lock->SetUnlocked(false);
    if (!state) {
        return;
    }
    for (const PetState& saved : state->Pets) {
        const PetPtr pet = m_Collection->GetPet(saved.Name);
        // Names that the collection does not know are skipped, so one unknown pet does not stop
        // the rest from loading.
        if (!pet) {
            continue;
        }
        pet->SetLevel(saved.Level, saved.HasNonConsumableUpgrade);
        if (saved.Skin) {
            pet->SetSkin(*saved.Skin);
        }
        if (saved.HasFeedTime()) {
            pet->Timer().Activate(ProjectUtils::StoredServerTime(saved.FeedTimeStamp));
        }
        pet->SetAdsWatched(saved.AdsWatched);
    }
    for (const SkinState& saved : state->Skins) {
        if (const SkinPtr skin = m_Collection->GetSkin(saved.Name)) {
            skin->SetState(saved.IsCollected, saved.IsNonConsumable);
            skin->SetAdsWatched(saved.AdsWatched);
        }
    }
    // Selection comes after the levels and skins are restored, so it acts on pets that already
    // have their saved state.
    if (state->SelectedPet) {
        m_Collection->SelectPet(*state->SelectedPet);
    }
    if (state->IsUnlocked) {
        m_Lock->SetUnlocked(true);
    }
}

void StateSaver::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(SaveKey), GetState());
}

void StateSaver::Load(const SaveSystem::IReadValueContainer& container) {
    if (IsOldFormat(container)) {
        const auto old = container.GetValue<std::optional<OldState>>(SaveKey);
        // A missing record stays missing through the conversion, and SetState then leaves the
        // cleared state.
        SetState(old ? std::optional<State>(State::FromOld(*old)) : std::nullopt);
    } else {
        SetState(container.GetValue<std::optional<State>>(SaveKey));
    }
}

bool StateSaver::CanLoad(const SaveSystem::IReadValueContainer& container) const {
    // Tests against the same record type that Load would read, so the two must keep choosing by
    // IsOldFormat.
    return IsOldFormat(container) ? container.CanRead<OldState>(SaveKey) : container.CanRead<State>(SaveKey);
}

void StateSaver::Restart(const SaveSystem::RestartSettings&) {
    m_Collection->Reset(false);
    m_Lock->SetUnlocked(false);
    // Feeding comes after the reset, so the list holds the pets that are still collected in the
    // new life.
    for (const PetPtr& pet : m_Collection->GetAllCollectedPets()) {
        m_Activator->Feed(pet->Name());
    }
}

bool StateSaver::IsOldFormat(const SaveSystem::IReadValueContainer& container) const {
    // The version is read into a local object, which leaves the shared m_VersionInfo as it was.
    SaveSystem::VersionInfo saved(m_VersionInfo->ApplicationVersion());
    saved.Load(container);
    return saved.IsOlderVersion(OldFormatBefore);
}

}  // namespace PetsSystem
