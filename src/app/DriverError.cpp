#include "app/DriverError.h"

namespace app {

std::string DriverError::Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    if (text.size() <= kMaxQuoted) {
        quoted += text;
    } else {
        size_t cut = kMaxQuoted;
        // Not inside a UTF-8 sequence: the answer must stay valid JSON text.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        quoted += text.substr(0, cut);
        quoted += "...";
    }
    quoted += '\'';
    return quoted;
}

}  // namespace app
