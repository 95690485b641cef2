/*
 * Turns colour markup into runs of text with one colour each. Parse works in three passes:
 * Tokenize splits the text into literals and well-formed tags, MatchTags marks the tags that have
 * a partner, and a last walk keeps a stack of open colours while appending runs. Malformed or
 * unpaired tags come out as ordinary text. Strip reuses Parse, so it removes exactly the tags that
 * Parse honours.
 */
#include "platform/ui/RichText.h"

#include <cctype>

namespace pf {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The text is a view into the parsed string, which must outlive the tokens. Tags keep their full
// source text so that an unmatched one can be shown as written.
struct Token {
    enum class Kind { Literal, Open, Close };
    Kind kind;
    std::string_view text;
    Color color;
    bool matched = false;
};

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // Only `s` is lowered, so the prefix must already be in lower case.
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A tag starting at `s[0] == '<'`, or false with `length` untouched.
bool ReadTag(std::string_view s, Token& tag, size_t& length) {
    if (StartsWithNoCase(s, kClose)) {
        tag = {Token::Kind::Close, s.substr(0, kClose.size()), {}};
        length = kClose.size();
        return true;
    }
    if (!StartsWithNoCase(s, kOpen)) return false;
    size_t end = s.find('>', kOpen.size());
    if (end == std::string_view::npos) return false;
    Color color;
    if (!RichText::ParseHexColor(s.substr(kOpen.size(), end - kOpen.size()), color)) return false;
    tag = {Token::Kind::Open, s.substr(0, end + 1), color};
    length = end + 1;
    return true;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        Token tag;
        size_t length = 0;
        if (text[i] != '<' || !ReadTag(text.substr(i), tag, length)) {
            // A '<' that starts no valid tag stays in the current literal, and the scan resumes at
            // the very next character, so a real tag inside a broken one is still found.
            ++i;
            continue;
        }
        if (i > literalStart) {
            tokens.push_back(
                {Token::Kind::Literal, text.substr(literalStart, i - literalStart), {}});
        }
        tokens.push_back(tag);
        i += length;
        literalStart = i;
    }
    if (literalStart < text.size()) {
        tokens.push_back({Token::Kind::Literal, text.substr(literalStart), {}});
    }
    return tokens;
}

// Pairs opening and closing tags; unpaired ones stay unmatched (literal).
void MatchTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // A closing tag pairs with the nearest open one. In
            // "<color=#FF0000>a<color=#00FF00>b</color>" the green tag is matched, while the red
            // one stays literal and "a" keeps the base colour.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<RichText::Run>& runs, std::string_view text, Color color, bool tagged) {
    if (text.empty()) return;
    // Both colour and flag must agree to merge, so tagged text that happens to have the base
    // colour remains a separate run.
    if (!runs.empty() && runs.back().color == color && runs.back().tagged == tagged) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color, tagged});
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex[0] != '#') return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Two digits make one channel: "80" is 8 x 16 + 0 = 128, or about 0.502.
        channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<Run> runs;
    std::vector<Color> stack;
    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Literal || !t.matched) {
            bool tagged = !stack.empty();
            Append(runs, t.text, tagged ? stack.back() : baseColor, tagged);
        } else if (t.kind == Token::Kind::Open) {
            stack.push_back(t.color);
        } else {
            // The stack can't be empty here, because a matched closing tag always follows its
            // matched opening tag.
            stack.pop_back();
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const Run& run : Parse(text, Color::White())) plain += run.text;
    return plain;
}

}  // namespace pf
