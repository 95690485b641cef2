// Persistent values by text key: one integer, float or text per key.
#pragma once

#include <string>
#include <string_view>

namespace pf {

// Contract shared by every store:
// - A key holds exactly one typed value; setting a value of another type replaces it.
// - A read of a missing key returns the caller's default and writes nothing back.
// - A read with another type than the one stored also returns the default (the key stays
//   as it is), so GetInt on a float key never converts.
// - Not thread-safe; the game uses its store from the main thread only.
class KeyValueStore {
  public:
    virtual ~KeyValueStore();

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int def) const = 0;
    virtual float GetFloat(std::string_view key, float def) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Deleting a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // The writes between BeginBatch and its EndBatch reach the disk together
    // or not at all: what the player earns is kept with what it cost. Batches
    // nest; the outermost EndBatch commits. Reads see the writes at once.
    // Stores that keep nothing on disk need not do anything.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    // Makes every change so far permanent. Stores that persist each put on return make this
    // cheap, so callers may save after every write.
    virtual void Save() = 0;

  protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;
};

}  // namespace pf
