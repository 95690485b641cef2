// The store of the browser build: the SQLite store on a folder that the page
// keeps in IndexedDB (IDBFS). SQLite's durable write only reaches the
// browser's memory; the page's copy in IndexedDB follows when the loop calls
// Flush after the frame that changed something, so a saved value outlives a
// reload or a closed tab once that asynchronous flush is through (a few
// milliseconds). When the page found no usable IndexedDB (missing, full,
// refused in private mode) the store says so in one log line, reports it as a
// failed write (the game tells the player once) and the game plays on from
// memory. The file store's own problems are reported as this store's.
#pragma once

#include <memory>

#include "platform/store/KeyValueStore.h"

namespace pf {

class WebSyncedStore : public KeyValueStore {
  public:
    explicit WebSyncedStore(std::unique_ptr<KeyValueStore> inner);

    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    int GetInt(std::string_view key, int def) const override { return inner_->GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override {
        return inner_->GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return inner_->GetString(key, def);
    }

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // Starts copying the folder to IndexedDB when something changed since
    // the last flush (the page runs one copy at a time and queues the next).
    void Flush();

  private:
    // The file store's problem as the game sees it through this store.
    SaveProblem Combined(SaveProblem fileProblem) const;

    std::unique_ptr<KeyValueStore> inner_;
    bool backed_ = false;
    bool dirty_ = false;
};

}  // namespace pf
