#include "frame/save/ValueContainers.h"

#include <algorithm>

namespace SaveSystem {

namespace {

// The object's members in order; its own lookups search them one by one.
Json::object_t::Container& Members(Json& object) {
    return object.get_ref<Json::object_t&>();
}

}  // namespace

Json DictionaryWriteValueContainer::ToJson() const {
    Json root = Json::object();
    // The keys are distinct already: each record goes at the end without a search.
    auto& members = Members(root);
    members.reserve(m_Values.size());
    for (const Entry& entry : m_Values) {
        members.emplace_back(entry.Key, entry.Value ? entry.Value->ToJson() : Json(nullptr));
    }
    return root;
}

void DictionaryWriteValueContainer::Store(std::string key, std::unique_ptr<ISaveValue> value) {
    if (auto found = m_Index.find(key); found != m_Index.end()) {
        m_Values[found->second].Value = std::move(value);
        return;
    }
    m_Index.emplace(key, m_Values.size());
    m_Values.push_back({std::move(key), std::move(value)});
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
