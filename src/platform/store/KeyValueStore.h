// Persistent values by text key: one integer, float or text per key.
#pragma once

#include <functional>
#include <optional>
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
    // Why progress is not reaching the disk, if it is not.
    enum class SaveProblem {
        None,
        // Writing failed (full disk, read-only medium); later saves try again.
        WriteFailed,
        // Another game holds the same data folder; this one never writes.
        InUseElsewhere,
    };
    enum class Type { Int, Float, String };
    using ProblemListener = std::function<void(SaveProblem)>;
    using CommitListener = std::function<void()>;

    virtual ~KeyValueStore();

    virtual bool HasKey(std::string_view key) const = 0;
    // The type of the value under key, none for a missing key; a tool's question (the game
    // knows what it stored). By default told apart by typed reads with two defaults.
    virtual std::optional<Type> TypeOf(std::string_view key) const;
    virtual int GetInt(std::string_view key, int def) const = 0;
    virtual float GetFloat(std::string_view key, float def) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Deleting a missing key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every change so far permanent, all in one commit. The runtime saves at the end of
    // every frame, so the puts of one frame share a commit; a save with nothing changed is free.
    virtual void Save() = 0;

    // The writes between BeginBatch and its EndBatch reach the disk together or not at all:
    // what the player earns is kept with what it cost. Batches nest; saves wait for the
    // outermost EndBatch, which saves.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch() {
        if (batchDepth_ > 0 && --batchDepth_ == 0) Save();
    }

    SaveProblem Problem() const { return problem_; }
    // Told whenever Problem() changes; the game tells the player (the store only logs).
    void SetProblemListener(ProblemListener listener) { problemListener_ = std::move(listener); }
    // Told after every commit that reached the disk: a sync point for a layer below the file
    // (a browser's file system, say) that has to flush it further.
    void SetCommitListener(CommitListener listener) { commitListener_ = std::move(listener); }

  protected:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;

    void ReportProblem(SaveProblem problem);
    void ReportCommitted() const;
    bool InBatch() const { return batchDepth_ > 0; }

  private:
    int batchDepth_ = 0;
    SaveProblem problem_ = SaveProblem::None;
    ProblemListener problemListener_;
    CommitListener commitListener_;
};

}  // namespace pf
