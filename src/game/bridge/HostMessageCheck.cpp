/*
 * Collects what is wrong with one message's members, without changing the message. Problems add up
 * over several Check calls, so a caller can check one member, read it, and check more before it
 * reports.
 */
#include "game/bridge/HostMessageCheck.h"

#include "game/bridge/ExtJObject.h"

namespace gg::Veltra {
namespace {

// A member's JSON text, cut short for a log line.
std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMax = 40;
    std::string text = value.dump();
    if (text.size() <= kMax) return text;
    // UTF-8 continuation bytes begin with the bits 10, so the loop backs up to a character's first
    // byte: if a character spans bytes 38 to 40, 38 bytes are kept.
    size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

}  // namespace

void HostMessageCheck::Check(std::initializer_list<Member> members) {
    for (const Member& m : members) CheckOne(m);
}

void HostMessageCheck::Check(const std::vector<Member>& members) {
    for (const Member& m : members) CheckOne(m);
}

void HostMessageCheck::CheckOne(const Member& member) {
    auto it = message_.find(member.key);
    // An absent member is no problem; its reader supplies a default.
    if (it == message_.end()) return;
    std::string name = std::string("member \"") + member.key + "\"";
    // Comes before the type tests, which would note a null as merely a wrong type.
    if (it->is_null()) {
        hasNull_ = true;
        problems_.push_back(name + " is null");
        return;
    }
    if (member.kind == Kind::Text) {
        if (!it->is_string()) problems_.push_back(name + " is not a string (" + Shown(*it) + ")");
        return;
    }
    if (!ExtJObject::ReadInt(ExtJObject::TextOf(*it))) {
        problems_.push_back(name + " is not a 32-bit integer (" + Shown(*it) + "), read as 0");
    }
}

std::string HostMessageCheck::Problems() const {
    std::string line;
    for (const std::string& p : problems_) {
        if (!line.empty()) line += "; ";
        line += p;
    }
    return line;
}

}  // namespace gg::Veltra
