/*
 * Turns the argument list into an Options value, reading from left to right. Each name is looked
 * up first among the flags, which set a bool, and then among the options with a value, whose
 * setters check the text and store it. The first failure ends the parse with an error, and rules
 * that involve two options are checked only after the loop, so argument order doesn't matter to
 * them. An option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

using Setter = std::function<bool(Options&, const std::string&)>;

// Succeeds only when the number uses up the whole text: "540" passes, while "540px", " 540",
// "+540" and an empty text fail.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseWindow(Options& o, const std::string& v) {
    // The split is at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
    // as the height, which ParseInt refuses.
    size_t x = v.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h)) return false;
    // The range check comes before either field is stored, so width and height change together or
    // not at all.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    o.width = w;
    o.height = h;
    return true;
}

bool ParseSeed(Options& o, const std::string& v) {
    std::uint64_t seed = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
    // Parsing into an unsigned type refuses a minus sign, and a number past 64 bits reports an
    // error instead of wrapping round.
    if (ec != std::errc() || end != v.data() + v.size()) return false;
    o.seed = seed;
    return true;
}

bool ParseAfter(Options& o, const std::string& v) {
    double seconds = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seconds);
    // from_chars accepts "inf" and "nan" as doubles, so finiteness is tested separately; a NaN
    // would slip past the comparison with zero.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(seconds) || seconds < 0)
        return false;
    o.after = seconds;
    return true;
}

bool ParseHost(Options& o, const std::string& v) {
    o.host = v;
    // Kept apart from host because its default is already "sim": the flag tells a typed "sim" from
    // no option at all.
    o.hostGiven = true;
    // The fields are stored before the check, which works because Parse drops the whole Options
    // when a setter returns false.
    return v == "sim" || v == "record";
}

bool ParseStore(Options& o, const std::string& v) {
    o.store = v;
    return v == "disk" || v == "memory";
}

// A non-empty text into one field.
Setter TextInto(std::string Options::*field) {
    // The member pointer is captured by value, so the setter stays usable after TextInto has
    // returned. An empty text, as in "--data-dir=", is refused.
    return [field](Options& o, const std::string& v) {
        o.*field = v;
        return !v.empty();
    };
}

const std::map<std::string, Setter>& ValueOptions() {
    // Built once, on the first call. Parse compares an iterator from one call with end() from
    // another, so both calls must return the same map.
    static const std::map<std::string, Setter> options = {
        {"--window", ParseWindow},
        {"--data-dir", TextInto(&Options::dataDir)},
        {"--app-id", TextInto(&Options::appId)},
        {"--seed", ParseSeed},
        {"--host", ParseHost},
        {"--store", ParseStore},
        {"--screenshot", TextInto(&Options::screenshot)},
        {"--after", ParseAfter},
    };
    return options;
}

const std::map<std::string, bool Options::*>& FlagOptions() {
    static const std::map<std::string, bool Options::*> flags = {{"--driver", &Options::driver},
                                                                 {"--help", &Options::help},
                                                                 {"--version", &Options::version}};
    return flags;
}

}  // namespace

std::optional<Options> CommandLine::Parse(const std::vector<std::string>& args,
                                          std::string& error) {
    Options options;
    bool afterGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits, so "--data-dir=/a=b" keeps "/a=b" as its value.
        if (size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // A flag written with a value, such as "--help=1", isn't matched here; it falls through to
        // the value table and is reported as unknown.
        if (auto flag = FlagOptions().find(name); flag != FlagOptions().end() && !value) {
            options.*(flag->second) = true;
            continue;
        }
        auto setter = ValueOptions().find(name);
        if (setter == ValueOptions().end()) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--seed --driver" hands "--driver" to
        // ParseSeed, which refuses it. The increment keeps the loop from reading the value again
        // as an option.
        if (!value && i + 1 < args.size()) value = args[++i];
        if (!value || !setter->second(options, *value)) {
            error = "bad value for " + name + (value ? " '" + *value + "'" : " (missing)");
            return std::nullopt;
        }
        // Tracked separately because an after of 0 is both the default and a valid input.
        afterGiven = afterGiven || name == "--after";
    }
    if (afterGiven && options.screenshot.empty()) {
        error = "--after needs --screenshot PATH";
        return std::nullopt;
    }
    if (options.driver && !options.screenshot.empty()) {
        error = "--driver and --screenshot cannot be combined";
        return std::nullopt;
    }
    return options;
}

std::string CommandLine::Usage() {
    return "usage: gemgrid [--window WxH] [--data-dir DIR] [--app-id ID] [--seed N]\n"
           "               [--host sim|record] [--store disk|memory] [--driver]\n"
           "               [--screenshot PATH --after SECONDS] [--help] [--version]\n"
           "  --window WxH        window size in pixels (default 540x960; headless 720x1280)\n"
           "  --data-dir DIR      where the store and the log live (default "
           "~/.local/share/gemgrid)\n"
           "  --app-id ID         application identifier (default com.gemgrid.desktop)\n"
           "  --seed N            seeds the shared random generator\n"
           "  --host sim|record   the host SDK stand-in: the simulator (default) or the\n"
           "                      recording host (the default with --driver)\n"
           "  --store disk|memory where progress is kept: the data folder (default) or\n"
           "                      memory only, gone at exit (for simulations)\n"
           "  --driver            headless, JSON-lines commands on stdin, answers on stdout\n"
           "  --screenshot PATH   headless: render one frame after --after SECONDS into PATH\n"
           "  --help, --version   print this text or the version and exit\n";
}

}  // namespace app
