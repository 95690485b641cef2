/*
 * Writes JSON text by appending to one string, without building JSON values on the common path.
 * The array helper places brackets and commas and leaves each element to its caller's lambda,
 * while the string and double writers handle plain cases themselves and hand the rest to the JSON
 * library. The resulting fields have no outer braces, so they can be joined into a larger object.
 */
#include "app/BriefText.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "game/core/VantorAct.h"

namespace app {
namespace {

void AppendInt(std::string& out, long long value) {
    char digits[24];
    // to_chars writes no terminating NUL, so the end pointer it returns bounds the append.
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

template <typename Item, typename Write>
void AppendArray(std::string& out, const std::vector<Item>& items, Write write) {
    out += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        write(items[i]);
    }
    out += ']';
}

}  // namespace

void BriefText::AppendString(std::string& out, std::string_view text) {
    for (char c : text) {
        // Anything the library would escape, and any byte past ASCII, goes through it.
        auto byte = static_cast<unsigned char>(c);
        // The whole text is scanned before the opening quote is written, so the library path
        // starts with nothing of this string in out.
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            out += GameSnapshot::Json(std::string(text)).dump();
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void BriefText::AppendWholeDouble(std::string& out, double value) {
    // Past 2^53 not every whole number is a double, and the library turns to exponents.
    constexpr double kExact = 9007199254740992.0;
    // 360.5, infinities and NaN take the library path; 360 is written as "360" and then ".0".
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) >= kExact) {
        out += GameSnapshot::Json(value).dump();
        return;
    }
    // The cast to an integer loses the sign of negative zero, so it is written first: "-0.0".
    if (value == 0 && std::signbit(value)) out += '-';
    AppendInt(out, static_cast<long long>(value));
    out += ".0";
}

std::optional<std::string> BriefText::Fields(const GameSnapshot::ToWindow& toWindow) {
    gg::VantorAct* act = gg::VantorAct::Ins;
    if (act == nullptr) return std::nullopt;
    std::string out;
    out.reserve(512);
    out += "\"board\":";
    AppendArray(out, GameSnapshot::BoardRows(),
                [&](const std::string& row) { AppendString(out, row); });
    out += ",\"tray\":";
    AppendArray(out, GameSnapshot::TrayEntries(toWindow), [&](const GameSnapshot::TrayEntry& p) {
        out += "{\"slot\":";
        AppendInt(out, p.slot);
        out += ",\"type\":";
        AppendInt(out, p.type);
        out += ",\"color\":";
        AppendInt(out, p.color);
        out +=
            p.canInsert ? ",\"canInsert\":true,\"screen\":[" : ",\"canInsert\":false,\"screen\":[";
        AppendWholeDouble(out, p.screen.x);
        out += ',';
        AppendWholeDouble(out, p.screen.y);
        out += "]}";
    });
    out += act->isOver() ? ",\"isOver\":true,\"dialogs\":" : ",\"isOver\":false,\"dialogs\":";
    AppendArray(out, GameSnapshot::ShowingDialogs(),
                [&](const std::string& name) { AppendString(out, name); });
    return out;
}

}  // namespace app
