#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/save/ISaveHandler.h"

namespace SaveSystem {

// The one form of a save handler: a feature's record (a SAVE_RECORD struct, or a plain value)
// under one top-level key. THandler gives
// - `static constexpr std::string_view SaveKey`, the key;
// - `GetState() const`, the record to store, or an optional one when there is not always one
//   (nothing is stored then);
// - `SetState(std::optional<TRecord>)`, what a load does with the stored record: none when it is
//   missing or damaged, which means the feature's initial state;
// - `Restart(const RestartSettings&)`, what a new life keeps;
// - optionally `static constexpr bool IsRequired = true` for a record no life goes on without: a
//   save object that lacks it (or holds null) counts as damaged. A new install has no save object
//   at all, which the storage loads without asking.
// A handler that also takes over data of another key reads it in a Load of its own after this one.
template <class THandler, class TRecord>
class RecordHandler : public ISaveHandler {
public:
    void Save(IWriteValueContainer& container) override {
        auto state = Handler().GetState();
        if constexpr (std::is_same_v<decltype(state), std::optional<TRecord>>) {
            if (state) {
                container.SetValue(std::string(THandler::SaveKey), std::move(*state));
            }
        } else {
            static_assert(std::is_same_v<decltype(state), TRecord>, "GetState gives the record");
            container.SetValue(std::string(THandler::SaveKey), std::move(state));
        }
    }

    void Load(const IReadValueContainer& container) override {
        Handler().SetState(container.GetValue<std::optional<TRecord>>(THandler::SaveKey));
    }

    bool CanLoad(const IReadValueContainer& container) const override {
        if constexpr (requires { requires THandler::IsRequired; }) {
            if (!container.Holds(THandler::SaveKey)) {
                return false;
            }
        }
        return container.CanRead<TRecord>(THandler::SaveKey);
    }

private:
    THandler& Handler() { return static_cast<THandler&>(*this); }
};

}  // namespace SaveSystem
