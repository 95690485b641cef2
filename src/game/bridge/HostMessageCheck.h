// Looks at the members of a host message that the bridge is about to read,
// before any action runs. A member that is JSON null makes the message unfit
// (it is dropped); a member of the wrong type is noted and read the way
// ExtJObject reads it (an integer as 0, a text through its JSON form).
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gg::Veltra {

class HostMessageCheck {
  public:
    enum class Kind { Int, Text };
    struct Member {
        const char* key;
        Kind kind;
    };

    explicit HostMessageCheck(const nlohmann::json& message) : message_(message) {}

    void Check(std::initializer_list<Member> members);
    void Check(const std::vector<Member>& members);
    bool HasNull() const { return hasNull_; }
    bool HasProblems() const { return !problems_.empty(); }
    // Every problem noted so far, in one line.
    std::string Problems() const;

  private:
    void CheckOne(const Member& member);

    const nlohmann::json& message_;
    std::vector<std::string> problems_;
    bool hasNull_ = false;
};

}  // namespace gg::Veltra
