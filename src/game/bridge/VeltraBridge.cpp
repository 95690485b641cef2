/*
 * Takes the host's text messages and turns each into a reply to a numbered call or into a named
 * event. Update drains the channel, and OnMsgByNative has each text read and checked, looks for
 * its number in Callbacks, and only without a match there looks up its method in the route table.
 * Handlers run contained, so an exception from one is logged and the next message still gets its
 * turn. Awake makes one bridge the current one, and Plat() reaches the host through it.
 */
#include "game/bridge/VeltraBridge.h"

#include <exception>
#include <string_view>
#include <vector>

#include "game/bridge/ExtJObject.h"
#include "game/bridge/HostMessageCheck.h"
#include "game/bridge/JObject.h"
#include "game/bridge/VeltraPlatAndroid.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace gg::Veltra {
namespace {

using Kind = HostMessageCheck::Kind;
using json = nlohmann::json;

// The start of a message for a log line, cut on a character boundary.
std::string Excerpt(const std::string& text) {
    constexpr size_t kMax = 120;
    if (text.size() <= kMax) return text;
    // Backs up over UTF-8 continuation bytes, so the excerpt may keep a little less than 120
    // bytes.
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

template <typename Fn, typename... Args>
void RunContained(std::string_view what, const Fn& action, const Args&... args) {
    // An action nobody has set is skipped without a log line.
    if (!action) return;
    // A copy: the action may replace the field it came from while it runs.
    Fn copy = action;
    try {
        copy(args...);
    } catch (const std::exception& e) {
        pf::Log::Error("VeltraBridge: " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        pf::Log::Error("VeltraBridge: " + std::string(what) + " failed with a non-standard error");
    }
}

void RunResult(const json& m, const VeltraBridge::Action& ok, const VeltraBridge::Action& fail,
               std::string_view okName, std::string_view failName) {
    // Only 1 means success: "1" as a string counts too, while an absent IsOk, 0, 2 or true runs
    // the failure action.
    if (ExtJObject::OptInt(m, "IsOk", 0) == 1) {
        RunContained(okName, ok);
    } else {
        RunContained(failName, fail);
    }
}

// Needs no RunContained, as Invoke logs each subscriber's exception itself. Absent members read as
// an empty scene and a size of 0.
void RunShow(const json& m, const AdShowSubscribers& subscribers) {
    subscribers.Invoke(ExtJObject::OptString(m, "Scene", ""), ExtJObject::OptInt(m, "Width", 0),
                       ExtJObject::OptInt(m, "Height", 0));
}

// One host event: the name to match, the members to check before they are read, and the code that
// reads them. run is a plain function pointer, so its lambdas cannot capture and get the bridge as
// an argument.
struct Route {
    std::string_view method;
    std::vector<HostMessageCheck::Member> members;
    void (*run)(VeltraBridge& bridge, const json& m);
};

const std::vector<HostMessageCheck::Member> kShowMembers = {
    {"Scene", Kind::Text}, {"Width", Kind::Int}, {"Height", Kind::Int}};

const std::vector<Route>& Routes() {
    // Built at the first call and unchanged afterwards, so the pointers FindRoute returns stay
    // valid. A host name and its field can differ: CbAppResumeByHome runs CBAppHomeResume.
    static const std::vector<Route> routes = {
        {"CbAdSplashClose",
         {},
         [](VeltraBridge& b, const json&) { RunContained("CbAdSplashClose", b.CbAdSplashClose); }},
        {"CbAppResumeByHome",
         {},
         [](VeltraBridge& b, const json&) { RunContained("CBAppHomeResume", b.CBAppHomeResume); }},
        {"CbAdInterstitialRst",
         {{"IsOk", Kind::Int}},
         [](VeltraBridge& b, const json& m) {
             RunResult(m, b.CBAdInterstitialOk, b.CBAdInterstitialFail, "CBAdInterstitialOk",
                       "CBAdInterstitialFail");
         }},
        {"CbAdRewardRst",
         {{"IsOk", Kind::Int}},
         [](VeltraBridge& b, const json& m) {
             RunResult(m, b.CBAdRewardOk, b.CBAdRewardFail, "CBAdRewardOk", "CBAdRewardFail");
         }},
        {"CbAdRewardNoFill",
         {},
         [](VeltraBridge& b, const json&) {
             RunContained("CBAdRewardNoFill", b.CBAdRewardNoFill);
         }},
        {"CbAdVideoState",
         {{"State", Kind::Int}},
         [](VeltraBridge& b, const json& m) {
             RunContained("CBAdVideoState", b.CBAdVideoState, ExtJObject::OptInt(m, "State", 0));
         }},
        {"CbAdBannerShow", kShowMembers,
         [](VeltraBridge& b, const json& m) { RunShow(m, b.CBAdBannerShow); }},
        {"CbAdNativeShow", kShowMembers,
         [](VeltraBridge& b, const json& m) { RunShow(m, b.CBAdNativeShow); }},
    };
    return routes;
}

// Exact match, letter case included.
const Route* FindRoute(std::string_view method) {
    for (const Route& route : Routes()) {
        if (route.method == method) return &route;
    }
    return nullptr;
}

void ReportProblems(const HostMessageCheck& check, const std::string& json) {
    if (!check.HasProblems()) return;
    // One null among the checked members decides for the whole message, even when the other
    // problems are only wrong types.
    std::string verdict = check.HasNull() ? "dropped" : "read with defaults";
    pf::Log::Error("VeltraBridge: host message " + verdict + ": " + check.Problems() + ": " +
                   Excerpt(json));
}

}  // namespace

VeltraBridge::VeltraBridge() = default;

VeltraBridge::~VeltraBridge() = default;

VeltraBridge* VeltraBridge::Ins() {
    return ins_.Get();
}

IVeltraBridge* VeltraBridge::Plat() {
    VeltraBridge* ins = Ins();
    return ins ? ins->plat.get() : nullptr;
}

int VeltraBridge::Sequence() {
    return sequence_;
}

void VeltraBridge::Awake() {
    if (ins_ && ins_.Get() != this) {
        // The first bridge stays; the duplicate's node is destroyed at once.
        duplicate_ = true;
        pf::Log::Info("VeltraBridge: a second bridge on '" + Name() + "' removed itself");
        pf::Node::DestroyImmediate(GetNode());
        return;
    }
    ins_ = this;
    node().SetDontDestroyOnLoad(true);
    plat = std::make_unique<VeltraPlatAndroid>();
}

void VeltraBridge::Start() {
    // Awake returned early for a duplicate, so it has no plat to call.
    if (duplicate_) return;
    plat->AppLogoOver();
    // These assignments replace whatever the two fields held before Start. The actions look up
    // Plat() when they run and keep no pointer to this bridge.
    CBAppHomeResume = [] { Plat()->AdInterstitialShow("HomeResume", nullptr, nullptr); };
    CBAdRewardNoFill = [] { Plat()->AppToast(kNoFillToast, 0); };
}

void VeltraBridge::Update() {
    // plat is empty in a duplicate and until Awake has made it.
    pf::HostChannel* host = plat ? plat->Bridge() : nullptr;
    if (host == nullptr) return;
    pf::Weak<VeltraBridge> self(this);
    for (const std::string& text : host->Drain()) {
        if (!self) return;  // a handler destroyed the bridge; the rest has no receiver
        OnMsgByNative(text);
    }
}

bool VeltraBridge::ReadMessage(const std::string& json, nlohmann::json& message) const {
    // The size test comes first, so an oversized text is neither searched nor parsed. Exactly
    // kMaxMessageBytes still passes.
    if (json.size() > kMaxMessageBytes) {
        pf::Log::Error("VeltraBridge: host message dropped: " + std::to_string(json.size()) +
                       " bytes, over the limit of " + std::to_string(kMaxMessageBytes));
        return false;
    }
    // The JSON text would end at it on the way to the reader, the rest silently ignored.
    if (size_t nul = json.find('\0'); nul != std::string::npos) {
        pf::Log::Error("VeltraBridge: host message dropped: a NUL character at byte " +
                       std::to_string(nul) + ": " + Excerpt(json));
        return false;
    }
    // JObject::Parse would quietly read such text as {}, so it is refused here, where it can be
    // logged. A blank before the brace is enough to refuse it.
    if (json.empty() || json.front() != '{') {
        pf::Log::Error("VeltraBridge: host message dropped: not a JSON object: " + Excerpt(json));
        return false;
    }
    try {
        message = JObject::Parse(json);
    } catch (const std::exception& e) {
        pf::Log::Error("VeltraBridge: host message dropped: not valid JSON (" +
                       std::string(e.what()) + "): " + Excerpt(json));
        return false;
    }
    return true;
}

void VeltraBridge::OnMsgByNative(const std::string& json) {
    nlohmann::json m;
    if (!ReadMessage(json, m)) return;
    HostMessageCheck check(m);
    check.Check({{"Sequence", Kind::Int}});
    int key = check.HasNull() ? 0 : ExtJObject::OptInt(m, "Sequence", 0);
    // A reply number wins over the method: with a handler under 7, {"Sequence":"7"} goes to that
    // handler and its Method is not looked at. A null Sequence skips the callbacks and goes on
    // only so that its other problems are noted before it is dropped.
    if (!check.HasNull() && Callbacks.contains(key)) {
        ReportProblems(check, json);
        RunReply(key, m);
        return;
    }
    check.Check({{"Method", Kind::Text}});
    const Route* route = FindRoute(ExtJObject::OptString(m, "Method", ""));
    if (route != nullptr) check.Check(route->members);
    // Reported after the last check, so that all problems of a message share one log line.
    ReportProblems(check, json);
    // Stands after the report, so a dropped message has its reason logged. An unknown method alone
    // is not among the noted problems and ends here without a line.
    if (check.HasNull() || route == nullptr) return;
    route->run(*this, m);
}

// Answers a call at most once per registration. The caller has made sure that key is present, so
// the lookup with [] adds no empty entry. RunContained lets no exception out, so the entry is
// erased even when the handler throws.
void VeltraBridge::RunReply(int key, const nlohmann::json& message) {
    RunContained("the reply handler for call " + std::to_string(key), Callbacks[key], message);
    // Also drops a handler that the reply handler registered under its own number.
    Callbacks.erase(key);
}

}  // namespace gg::Veltra
