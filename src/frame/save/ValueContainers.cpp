#include "frame/save/ValueContainers.h"

#include <algorithm>

namespace SaveSystem {

Json DictionaryWriteValueContainer::ToJson() const {
    Json root = Json::object();
    for (const Entry& entry : m_Values) {
        root[entry.Key] = entry.Value ? entry.Value->ToJson() : Json(nullptr);
    }
    return root;
}

void DictionaryWriteValueContainer::Store(std::string key, std::unique_ptr<ISaveValue> value) {
    auto it = std::find_if(m_Values.begin(), m_Values.end(), [&](const Entry& e) { return e.Key == key; });
    if (it != m_Values.end()) {
        it->Value = std::move(value);
    } else {
        m_Values.push_back({std::move(key), std::move(value)});
    }
}

void JsonWriteValueContainer::Store(std::string key, std::unique_ptr<ISaveValue> value) {
    if (!m_Root->is_object()) {
        *m_Root = Json::object();
    }
    (*m_Root)[key] = value->ToJson();
}

const Json* JsonReadValueContainer::Find(std::string_view key) const {
    if (!m_Root.is_object()) {
        return nullptr;
    }
    auto it = m_Root.find(std::string(key));
    return it == m_Root.end() ? nullptr : &*it;
}

}  // namespace SaveSystem
