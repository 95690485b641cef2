// A store that lives in memory only: for tests, and as the copy a persistent store reads from.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace pf {

class MemoryStore : public KeyValueStore {
  public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int def) const override;
    float GetFloat(std::string_view key, float def) const override;
    std::string GetString(std::string_view key, std::string_view def) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to make permanent.
    void Save() override {}

    std::size_t Size() const { return values_.size(); }

    std::optional<Type> TypeOf(std::string_view key) const override;
    // Every key, in order.
    std::vector<std::string> Keys() const;

  private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace pf
