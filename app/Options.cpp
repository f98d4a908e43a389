/*
 * Turns the command line into an AppOptions in one pass from left to right, and holds the usage
 * text. Each option either sets a flag or takes the next argument as its value; numbers and dates
 * go through the strict parsers below, which accept a text only as a whole. The first bad argument
 * ends the pass with a message that names the option. Whether files, folders and scenes exist is
 * left to the caller.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

namespace {
// True only when the whole text is one number that fits T. from_chars skips no leading spaces and
// takes no plus sign, and the end check refuses leftovers, so "12x" fails although 12 was read. On
// such a failure `out` may already be changed, so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "inf" and "nan" as numbers. A NaN would slip through the callers' range
        // checks, since every comparison with it is false.
        if (!std::isfinite(out)) return false;
    }
    return ec == std::errc() && ptr == end;
}

// "YYYY-MM-DDTHH:MM:SSZ", a real date and time of day.
std::optional<std::chrono::system_clock::time_point> ParseUtc(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
    // %n stores the characters read so far and is not counted among the 6 fields. It is reached
    // only after the Z has matched, so `used` stays 0 without one. The length check refuses
    // shortened fields: 2026-1-31T08:00:00Z has 19 characters.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &sec, &used) != 6 ||
        used != static_cast<int>(text.size()) || text.size() != 20) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    // ok() knows the length of each month, so 2026-02-30 is refused. A leap second written as
    // 23:59:60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || sec > 59 || y < 1970) return std::nullopt;
    // 1970-01-02T01:00:00Z gives 86400 + 3600 = 90000 seconds after the epoch.
    return std::chrono::sys_days(date) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(sec);
}
}  // namespace

// Nothing ties this text to ParseOptions: an option added, renamed or given another default there
// has to be changed here by hand.
const char* UsageText() {
    return "usage: hearth [options]\n"
           "  --headless        run without a window (the default when there is no display)\n"
           "  --window          open a window\n"
           "  --frames N        run N frames, then quit\n"
           "  --seconds S       run S seconds of frames (S x 50 frames), then quit\n"
           "  --seed N          seed of the game's random numbers (default 1)\n"
           "  --data-dir DIR    where saves and prefs go (default: the user data folder)\n"
           "  --content DIR     the game's content folder (default: ./content)\n"
           "  --log-level L     debug, info, warning, error or off (default info)\n"
           "  --screenshot FILE render offscreen and write the last frame as a PNG\n"
           "  --stats           print frame times (mean, median, 95th percentile, worst) at the end,\n"
           "                    also for the frames after the last scene load settled\n"
           "  --services MODE   sim (simulated outside services, the default) or null (none)\n"
           "  --remote-config FILE  remote-configuration values the simulated service serves\n"
           "  --analytics-log FILE  write every simulated analytics event to FILE as JSON lines\n"
           "  --script FILE     play the input script in FILE\n"
           "  --start-time T    start the calendar at T (UTC, YYYY-MM-DDTHH:MM:SSZ) and move it with the frames\n"
           "  --random-input N  play seeded random input (walk, look, buttons, taps, drags) for soak runs\n"
           "  --scene PATH      start in this content scene, not the build list's first\n"
           "  --msaa N          anti-aliasing in a window: 0 (off), 2, 4 (the default) or 8 samples a pixel\n"
           "  --help            print this text\n";
}

// Options before a bad one have already been written to `out`, so on false it is only partly
// filled and should not be used. When an option is repeated, the last one wins. --help does not
// stop the pass, so a bad argument after it is still an error.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value as an option. The value is taken
            // whatever it looks like: "--scene --stats" asks for a scene named "--stats". `a`
            // still refers to the option's own name, which the messages need.
            v = args[++i];
            // An empty path would quietly mean "the default" (or the current folder).
            if (v.empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--window") {
            out.window = true;
        } else if (a == "--stats") {
            out.stats = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) return false;
            // 0 is allowed and gives a run that ends before its first frame.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            double s = 0;
            if (!ParseNumber(v, s) || s < 0 || s > kMaxSeconds) {
                // The cast prints the limit as 31536000; to_string of the double would add six
                // decimals.
                error = "--seconds takes a number of seconds from 0 to " + std::to_string(int64_t(kMaxSeconds)) +
                        ", not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--msaa") {
            if (!value(v)) return false;
            int64_t n = 0;
            if (!ParseNumber(v, n) || (n != 0 && n != 2 && n != 4 && n != 8)) {
                error = "--msaa takes 0, 2, 4 or 8, not '" + v + "'";
                return false;
            }
            // The check above leaves nothing larger than 8, so narrowing to int loses nothing.
            out.msaa = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The seed is unsigned, so from_chars refuses a minus sign: "-1" is an error and does
            // not wrap to a huge seed.
            if (!ParseNumber(v, out.seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir") {
            // Text options hand their own field to value(), which fills it directly.
            if (!value(out.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--log-level") {
            // Any non-empty text passes here; main checks the level's name when it sets up the
            // log.
            if (!value(out.logLevel)) return false;
        } else if (a == "--services") {
            if (!value(out.services)) return false;
            if (out.services != "sim" && out.services != "null") {
                error = "--services takes sim or null, not '" + out.services + "'";
                return false;
            }
        } else if (a == "--remote-config") {
            if (!value(out.remoteConfigFixture)) return false;
        } else if (a == "--analytics-log") {
            if (!value(out.analyticsLog)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--start-time") {
            std::string v;
            if (!value(v)) return false;
            const auto t = ParseUtc(v);
            if (!t) {
                error = "--start-time takes a UTC time like 2026-01-31T08:00:00Z, not '" + v + "'";
                return false;
            }
            out.startTime = *t;
        } else if (a == "--random-input") {
            std::string v;
            if (!value(v)) return false;
            uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--random-input takes a whole number, not '" + v + "'";
                return false;
            }
            // The optional tells a seed of 0 from no option at all, so "--random-input 0" still
            // turns random input on.
            out.randomInput = seed;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Checked after the loop, so the two clash in whichever order they were given.
    if (out.randomInput && !out.script.empty()) {
        error = "--random-input and --script cannot both drive the input";
        return false;
    }
    return true;
}
