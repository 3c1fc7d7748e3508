#pragma once

#include "frame/save/ValueContainers.h"

namespace SaveSystem::testing {

// What a handler writes, as the save object would hold it.
template <class THandler>
Json SaveOf(THandler& handler) {
    JsonWriteValueContainer container;
    handler.Save(container);
    return container.GetRoot();
}

template <class THandler>
void LoadInto(THandler& handler, const Json& save) {
    handler.Load(JsonReadValueContainer(save));
}

}  // namespace SaveSystem::testing
