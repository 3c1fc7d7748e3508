#pragma once

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame/save/SaveJson.h"
#include "frame/save/SaveText.h"

namespace SaveSystem {

// A value handed to a write container: kept as it was given, turned into JSON when asked.
class ISaveValue {
public:
    virtual ~ISaveValue() = default;
    virtual Json ToJson() const = 0;
    // Appends the compact text of ToJson().
    virtual void WriteText(SaveBytes& out) const = 0;
};

template <typename T>
class SaveValue final : public ISaveValue {
public:
    explicit SaveValue(T value) : m_Value(std::move(value)) {}
    Json ToJson() const override { return SaveSystem::ToJson(m_Value); }
    void WriteText(SaveBytes& out) const override { SaveSystem::WriteText(out, m_Value); }
    const T& Get() const { return m_Value; }

private:
    T m_Value;
};

// Where save handlers put their records, one per key.
class IWriteValueContainer {
public:
    virtual ~IWriteValueContainer() = default;

    // The value is taken by value: what the handler hands over is a snapshot the game no longer
    // touches, since it may be converted later on the save thread.
    template <typename T>
    void SetValue(std::string key, T value) {
        auto snapshot = Snapshot(std::move(value));
        Store(std::move(key), std::make_unique<SaveValue<decltype(snapshot)>>(std::move(snapshot)));
    }

protected:
    virtual void Store(std::string key, std::unique_ptr<ISaveValue> value) = 0;

private:
    // A pointer or view into a text the game may change becomes a text of its own.
    template <typename T>
    static auto Snapshot(T value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }
};

// Where save handlers read their records back.
class IReadValueContainer {
public:
    virtual ~IReadValueContainer() = default;

    // T's default (for std::optional<T>: no value) when the key is missing, null, or the stored
    // value or any member of it does not convert. Never a partly filled record, never a log line:
    // a damaged record simply means the feature starts fresh.
    template <typename T>
    T GetValue(std::string_view key) const {
        const Json* json = Find(key);
        if (json == nullptr || json->is_null()) {
            return T{};
        }
        std::optional<T> value = TryConvert<T>(*json);
        return value ? std::move(*value) : T{};
    }

    // Whether the value stored under key converts to T; true when there is none (or a null).
    template <typename T>
    bool CanRead(std::string_view key) const {
        const Json* json = Find(key);
        return json == nullptr || json->is_null() || TryConvert<T>(*json).has_value();
    }

    // Whether a value other than null is stored under key.
    bool Holds(std::string_view key) const {
        const Json* json = Find(key);
        return json != nullptr && !json->is_null();
    }

protected:
    // The stored member named exactly key, or null.
    virtual const Json* Find(std::string_view key) const = 0;

private:
    template <typename T>
    static std::optional<T> TryConvert(const Json& json) {
        try {
            return FromJson<T>(json);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

// Collects records as they are given and converts them only in ToJson, so that the main thread
// pays for building the records and the save thread for the JSON.
class DictionaryWriteValueContainer final : public IWriteValueContainer {
public:
    struct Entry {
        std::string Key;
        std::unique_ptr<ISaveValue> Value;
    };

    DictionaryWriteValueContainer() = default;
    DictionaryWriteValueContainer(DictionaryWriteValueContainer&&) noexcept = default;
    DictionaryWriteValueContainer& operator=(DictionaryWriteValueContainer&&) noexcept = default;

    // In the order the keys were first stored; a key stored again keeps its first place.
    const std::vector<Entry>& GetValues() const { return m_Values; }

    // One object, one member per key in order.
    Json ToJson() const;

protected:
    void Store(std::string key, std::unique_ptr<ISaveValue> value) override;

private:
    std::vector<Entry> m_Values;
    std::unordered_map<std::string, std::size_t> m_Index;  // key -> place in m_Values
};

// Converts every record at once into a JSON object: its own, or one given to it.
class JsonWriteValueContainer final : public IWriteValueContainer {
public:
    JsonWriteValueContainer() : m_Root(&m_Own) {}
    explicit JsonWriteValueContainer(Json& root) : m_Root(&root) {}
    JsonWriteValueContainer(const JsonWriteValueContainer&) = delete;
    JsonWriteValueContainer& operator=(const JsonWriteValueContainer&) = delete;

    Json& GetRoot() { return *m_Root; }
    const Json& GetRoot() const { return *m_Root; }

protected:
    // Replaces a member in place or appends it.
    void Store(std::string key, std::unique_ptr<ISaveValue> value) override;

private:
    Json m_Own = Json::object();
    Json* m_Root;
};

// Reads records from a JSON object; the object must outlive the container.
class JsonReadValueContainer final : public IReadValueContainer {
public:
    explicit JsonReadValueContainer(const Json& root) : m_Root(root) {}
    // It keeps a reference: a temporary would be gone before the first read.
    explicit JsonReadValueContainer(Json&&) = delete;

    const Json& GetRoot() const { return m_Root; }

protected:
    const Json* Find(std::string_view key) const override;

private:
    const Json& m_Root;
};

// Every read gives the default.
class ReadValueContainerStub final : public IReadValueContainer {
protected:
    const Json* Find(std::string_view) const override { return nullptr; }
};

// Every write is dropped.
class WriteValueContainerStub final : public IWriteValueContainer {
protected:
    void Store(std::string, std::unique_ptr<ISaveValue>) override {}
};

}  // namespace SaveSystem
