#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/houses/SimpleCollection.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace GameCollection {

// One house or the yacht that is not Idle, its state by name.
struct SimpleState {
    std::string Name;
    std::string Status;
};

// The record under "SimpleCollection".
struct SimpleCollectionState {
    std::vector<SimpleState> Items;
};

SAVE_RECORD(SimpleState, Name, Status)
SAVE_RECORD(SimpleCollectionState, Items)

// Keeps the houses' and the yacht's states under "SimpleCollection"; every new life loses them.
class SimpleCollectionSaveHandler final
    : public SaveSystem::RecordHandler<SimpleCollectionSaveHandler, SimpleCollectionState> {
public:
    static constexpr std::string_view SaveKey = "SimpleCollection";
    // The status word of older records for a completed item.
    static constexpr std::string_view LegacyCollected = "Collected";

    using Inject = di::Deps<SimpleCollection>;
    explicit SimpleCollectionSaveHandler(std::shared_ptr<SimpleCollection> collection);

    SimpleCollectionState GetState() const;
    void SetState(const std::optional<SimpleCollectionState>& state);
    void Restart(const SaveSystem::RestartSettings&) override { m_Collection->Reset(); }

    // A state's name or its number; the legacy word is Completed, any other text Idle.
    static SimpleItemState StateFromName(std::string_view name);

private:
    std::shared_ptr<SimpleCollection> m_Collection;
};

}  // namespace GameCollection

// A status that is not a text reads as Idle; the other items still load.
template <>
struct SaveSystem::MemberReader<&GameCollection::SimpleState::Status>
    : SaveSystem::ReadWhen<SaveSystem::IsText> {};
