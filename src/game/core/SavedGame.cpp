#include "game/core/SavedGame.h"

#include <nlohmann/json.hpp>
#include <set>

#include "game/core/Config.h"
#include "platform/core/Random.h"

namespace gg {
namespace {

using Json = nlohmann::json;

constexpr int kSize = 9;
constexpr int kColours = 6;

// One text per board row from the top, one character per cell from the
// left: '.' empty, '0'-'5' a colour; the driver's picture of the board.
Json BoardRows(const std::array<std::array<int, 9>, 9>& cells) {
    Json rows = Json::array();
    for (int y = 0; y < kSize; ++y) {
        std::string row;
        for (int x = 0; x < kSize; ++x) {
            int c = cells[size_t(x)][size_t(y)];
            row += c == SavedGame::EMPTY ? '.' : char('0' + c);
        }
        rows.push_back(row);
    }
    return rows;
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

std::string SavedGame::ToText() const {
    Json pieces = Json::array();
    for (const Piece& p : tray) {
        pieces.push_back({{"slot", p.slot},
                          {"type", int(p.type) + 1},
                          {"color", p.color},
                          {"canInsert", p.canInsert}});
    }
    Json doc = {
        {"version", VERSION}, {"board", BoardRows(cells)}, {"tray", pieces}, {"score", score},
        {"preBest", preBest}, {"reviveTime", reviveTime},  {"over", over},   {"drops", drops},
        {"random", random}};
    return doc.dump();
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
