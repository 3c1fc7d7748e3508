#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "frame/save/SaveRecord.h"
#include "platform/culture/Culture.h"

// Small helpers on engine objects for screens.
struct BehaviourMustHave {
    static void SetActive(engine::Component& behaviour, bool active) {
        behaviour.GetGameObject().SetActive(active);
    }
    static void DestroyGameObject(engine::Component& behaviour) { behaviour.GetGameObject().Destroy(); }
};

struct TransformExtention {
    static void SetScale(engine::RectTransform& transform, float value) {
        transform.SetLocalScale({value, value});
    }
};

namespace GameOverScene::Extensions {

struct ListExtension {
    // Appends what the list does not hold yet, tested against the list as it grows.
    template <class T, class Range>
    static void AddRangeUnique(std::vector<T>& source, const Range& items) {
        for (const auto& item : items) {
            if (std::find(source.begin(), source.end(), item) == source.end()) {
                source.push_back(item);
            }
        }
    }
};

}  // namespace GameOverScene::Extensions

namespace Kelvashor::Scripts::Extensions::Types {

struct DateTimeExtension {
    // Year 1, January 1, 00:00:00: what an empty or unreadable text reads as.
    static constexpr platform::DateTime MinDate{
        std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

    // "MM/dd/yyyy HH:mm:ss", no time zone; fractions of a second are dropped.
    static std::string DateToString(platform::DateTime dateTime);
    // Reads what DateToString writes (one-digit month, day and hour also); MinDate otherwise.
    static platform::DateTime StringToDate(std::string_view dateString);
};

}  // namespace Kelvashor::Scripts::Extensions::Types

namespace ExtensionsCore::JSON {

// A date kept as its text: only whole seconds survive.
class DateTimeJson {
public:
    platform::DateTime Value() const;
    // Nothing happens when the date is the current one.
    void SetValue(platform::DateTime value);

    engine::Event<> OnChange;
    engine::Event<platform::DateTime, platform::DateTime> OnChangeConcrete;

    std::string dateTime;
};

SAVE_RECORD(DateTimeJson, dateTime)

}  // namespace ExtensionsCore::JSON
