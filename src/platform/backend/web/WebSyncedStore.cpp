#include "platform/backend/web/WebSyncedStore.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

extern "C" {
// library_gemgrid.js: null when IndexedDB backs the data folder, else why
// not (the caller frees the text).
char* gemgrid_js_storage_problem();
void gemgrid_js_storage_flush();
}

namespace pf {

WebSyncedStore::WebSyncedStore(std::unique_ptr<KeyValueStore> inner) : inner_(std::move(inner)) {
    char* problem = gemgrid_js_storage_problem();
    backed_ = problem == nullptr;
    if (!backed_) {
        Log::Error(std::string("Store: the browser keeps no data for this page (") + problem +
                   "); progress lives in memory only and ends with the page");
        std::free(problem);
    }
    // The game listens to this store: what the file store below reports is
    // passed on, and a page whose progress cannot outlive it never saves.
    inner_->SetProblemListener([this](SaveProblem problem) { ReportProblem(Combined(problem)); });
    ReportProblem(Combined(inner_->Problem()));
}

KeyValueStore::SaveProblem WebSyncedStore::Combined(SaveProblem fileProblem) const {
    return !backed_ && fileProblem == SaveProblem::None ? SaveProblem::WriteFailed : fileProblem;
}

void WebSyncedStore::SetInt(std::string_view key, int value) {
    inner_->SetInt(key, value);
    dirty_ = true;
}

void WebSyncedStore::SetFloat(std::string_view key, float value) {
    inner_->SetFloat(key, value);
    dirty_ = true;
}

void WebSyncedStore::SetString(std::string_view key, std::string_view value) {
    inner_->SetString(key, value);
    dirty_ = true;
}

void WebSyncedStore::DeleteKey(std::string_view key) {
    inner_->DeleteKey(key);
    dirty_ = true;
}

void WebSyncedStore::DeleteAll() {
    inner_->DeleteAll();
    dirty_ = true;
}

void WebSyncedStore::Save() {
    // A batch's writes reach the file together, when its outermost end saves.
    if (InBatch()) return;
    inner_->Save();
}

void WebSyncedStore::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (backed_) gemgrid_js_storage_flush();
}

}  // namespace pf
