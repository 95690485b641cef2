#include "game/core/SavedGame.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/Config.h"
#include "platform/core/Random.h"

namespace gg {
namespace {

using Json = nlohmann::json;

constexpr int kSize = 9;
constexpr int kColours = 6;

// Room for everything in a kept game's text but the generator's state.
constexpr size_t kTextOverhead = 400;

// A JSON string as the library writes it. The generator's state is digits and spaces, copied
// whole; anything that needs escaping goes through the library.
void AppendQuoted(std::string& text, const std::string& value) {
    auto plain = [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\';
    };
    // The state's 6 KB of digits are checked at the C library's speed (a NUL inside stops
    // strspn early and sends the text the slow way).
    bool digits = std::strspn(value.c_str(), "0123456789 ") == value.size();
    if (!digits && !std::all_of(value.begin(), value.end(), plain)) {
        text += Json(value).dump();
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

// The reading of a text stops at the first thing wrong with it.
struct Unreadable {
    std::string why;
};

const Json& Field(const Json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) throw Unreadable{std::string("no \"") + key + "\""};
    return *it;
}

int Int(const Json& doc, const char* key, int min, int max) {
    const Json& v = Field(doc, key);
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max)
        throw Unreadable{std::string("\"") + key + "\" is not a whole number from " +
                         std::to_string(min) + " to " + std::to_string(max)};
    return v.get<int>();
}

bool Bool(const Json& doc, const char* key) {
    const Json& v = Field(doc, key);
    if (!v.is_boolean()) throw Unreadable{std::string("\"") + key + "\" is not true or false"};
    return v.get<bool>();
}

void ReadBoard(const Json& doc, SavedGame& game) {
    const Json& rows = Field(doc, "board");
    if (!rows.is_array() || rows.size() != size_t(kSize))
        throw Unreadable{"\"board\" is not nine rows"};
    for (int y = 0; y < kSize; ++y) {
        const Json& row = rows[size_t(y)];
        if (!row.is_string() || row.get<std::string>().size() != size_t(kSize))
            throw Unreadable{"board row " + std::to_string(y) + " is not nine cells"};
        const std::string text = row.get<std::string>();
        for (int x = 0; x < kSize; ++x) {
            char c = text[size_t(x)];
            if (c != '.' && (c < '0' || c >= '0' + kColours))
                throw Unreadable{"board cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") holds '" + std::string(1, c) + "'"};
            game.cells[size_t(x)][size_t(y)] = c == '.' ? SavedGame::EMPTY : c - '0';
        }
    }
}

SavedGame::Piece ReadPiece(const Json& entry) {
    if (!entry.is_object()) throw Unreadable{"a tray piece is not an object"};
    SavedGame::Piece piece;
    piece.slot = Int(entry, "slot", 0, Config::DRAG_CUBE_TYPE_COUNT - 1);
    piece.type = CubeType(Int(entry, "type", 1, Config::CUBE_TYPE_SIZE) - 1);
    piece.color = Int(entry, "color", 0, kColours - 1);
    piece.canInsert = Bool(entry, "canInsert");
    return piece;
}

void ReadTray(const Json& doc, SavedGame& game) {
    const Json& tray = Field(doc, "tray");
    if (!tray.is_array() || tray.size() > size_t(Config::DRAG_CUBE_TYPE_COUNT))
        throw Unreadable{"\"tray\" is not a list of at most three pieces"};
    std::set<int> slots;
    for (const Json& entry : tray) {
        SavedGame::Piece piece = ReadPiece(entry);
        if (!slots.insert(piece.slot).second)
            throw Unreadable{"two tray pieces in slot " + std::to_string(piece.slot)};
        game.tray.push_back(piece);
    }
}

SavedGame Read(const std::string& text) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw Unreadable{"not a saved game"};
    int version = Int(doc, "version", 0, 1 << 30);
    if (version != SavedGame::VERSION)
        throw Unreadable{"version " + std::to_string(version) + ", this game reads " +
                         std::to_string(SavedGame::VERSION)};
    SavedGame game;
    ReadBoard(doc, game);
    ReadTray(doc, game);
    game.score = Int(doc, "score", 0, 1 << 30);
    game.preBest = Int(doc, "preBest", 0, 1 << 30);
    game.reviveTime = Int(doc, "reviveTime", 0, 1);
    game.over = Bool(doc, "over");
    game.drops = Int(doc, "drops", 0, 1 << 30);
    const Json& random = Field(doc, "random");
    if (!random.is_string() || !pf::Random::ParseState(random.get<std::string>()))
        throw Unreadable{"\"random\" is not a generator state"};
    game.random = random.get<std::string>();
    return game;
}

}  // namespace

SavedGame::SavedGame() {
    for (auto& line : cells) line.fill(EMPTY);
}

// Written by hand, not through a JSON document: the game is kept after every move, and the
// generator's state (six kilobytes) made the document the dearest part of a drop. The text is
// the one the document wrote: keys in sorted order, no spaces.
std::string SavedGame::ToText() const {
    std::string text;
    text.reserve(random.size() + kTextOverhead);
    text += "{\"board\":[";
    for (int y = 0; y < kSize; ++y) {
        text += y == 0 ? "\"" : ",\"";
        for (int x = 0; x < kSize; ++x) {
            int c = cells[size_t(x)][size_t(y)];
            text += c == EMPTY ? '.' : char('0' + c);
        }
        text += '"';
    }
    text += "],\"drops\":" + std::to_string(drops);
    text += std::string(",\"over\":") + (over ? "true" : "false");
    text += ",\"preBest\":" + std::to_string(preBest);
    text += ",\"random\":";
    AppendQuoted(text, random);
    text += ",\"reviveTime\":" + std::to_string(reviveTime);
    text += ",\"score\":" + std::to_string(score);
    text += ",\"tray\":[";
    for (size_t i = 0; i < tray.size(); ++i) {
        const Piece& p = tray[i];
        text += i == 0 ? "{" : ",{";
        text += std::string("\"canInsert\":") + (p.canInsert ? "true" : "false");
        text += ",\"color\":" + std::to_string(p.color);
        text += ",\"slot\":" + std::to_string(p.slot);
        text += ",\"type\":" + std::to_string(int(p.type) + 1) + "}";
    }
    text += "],\"version\":" + std::to_string(VERSION) + "}";
    return text;
}

std::optional<SavedGame> SavedGame::FromText(const std::string& text, std::string& why) {
    try {
        SavedGame game = Read(text);
        why = game.Impossibility();
        if (!why.empty()) return std::nullopt;
        return game;
    } catch (const Unreadable& e) {
        why = e.why;
        return std::nullopt;
    }
}

std::string SavedGame::Impossibility() const {
    // Full lines clear within the drop that completes them.
    for (int i = 0; i < kSize; ++i) {
        bool column = true, row = true;
        for (int k = 0; k < kSize; ++k) {
            column = column && cells[size_t(i)][size_t(k)] != EMPTY;
            row = row && cells[size_t(k)][size_t(i)] != EMPTY;
        }
        if (column || row) return "a full line on the board";
    }
    bool anyFits = false;
    for (const Piece& p : tray) anyFits = anyFits || p.canInsert;
    // A game goes on only while a tray piece fits; an ended one has none that does.
    if (!over && !anyFits) return "a game going on with no piece to place";
    if (over && anyFits) return "an ended game with a piece that fits";
    return "";
}

}  // namespace gg
