/*
 * Turns script text into a flat list of commands and checks their action names against an action
 * map. Parse cuts the text into lines and words, ParseLine turns the words of one line into one or
 * more commands, and Parse stamps these with their line number. CheckActions is a separate pass
 * over the parsed commands, because it needs a lookup of the actions, and it uses the stamped
 * numbers in its messages. Both stop at the first error and return it as text.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The views point into the text of the line, which must outlive them. Carriage returns count as
// blanks, so Windows line ends leave nothing on the last word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A word of the script as a message shows it: cut to kMaxQuoted characters (never inside a UTF-8
// sequence), so a line of garbage does not flood the terminal.
std::string Cut(std::string_view word) {
    if (word.size() <= InputScript::kMaxQuoted) return std::string(word);
    // word[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut
    // moves back, so a limit that falls on the third byte of a character moves back two and drops
    // the whole character.
    size_t cut = InputScript::kMaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
    return std::string(word.substr(0, cut)) + "...";
}
std::string Quote(std::string_view word) { return "'" + Cut(word) + "'"; }

bool Number(std::string_view word, float& out) {
    // from_chars does not accept a leading plus sign, so it is removed here.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // The whole word must be used up, so "1.5x" fails; isfinite turns away "inf" and "nan", which
    // from_chars reads as numbers.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads words[first..] as numbers into `out`; false names the first bad word in `error`.
bool Numbers(const std::vector<std::string_view>& words, size_t first, std::vector<float>& out, std::string& error) {
    for (size_t i = first; i < words.size(); ++i) {
        float v = 0;
        if (!Number(words[i], v)) {
            error = Quote(words[i]) + " is not a number";
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Checks the first `count` numbers, read from words[first..], against -limit..limit; false names
// the first out of range, saying what it is.
bool Within(const std::vector<std::string_view>& words, size_t first, const std::vector<float>& n, size_t count,
            const char* what, float limit, std::string& error) {
    for (size_t i = 0; i < count && i < n.size(); ++i) {
        // The limit itself is allowed, on both sides of zero.
        if (std::fabs(n[i]) <= limit) continue;
        const std::string l = std::to_string(static_cast<long long>(limit));
        error = std::string(what) + " takes from -" + l + " to " + l + ", not " + Cut(words[first + i]);
        return false;
    }
    return true;
}

// A wait or hold of SECONDS in words[index]: from 0 to a year.
bool Seconds(const std::vector<std::string_view>& words, size_t index, float& out, const char* what,
             std::string& error) {
    // Numbers reads to the end of the line, so a caller checks the word count first and passes the
    // index of the last word; that also guarantees n[0].
    std::vector<float> n;
    if (!Numbers(words, index, n, error)) return false;
    out = n[0];
    if (out < 0) {
        error = std::string("a ") + what + " cannot be negative";
        return false;
    }
    if (out > InputScript::kMaxWaitSeconds) {
        error = std::string("a ") + what + " takes at most " +
                std::to_string(static_cast<long long>(InputScript::kMaxWaitSeconds)) + " seconds (a year), not " +
                Cut(words[index]);
        return false;
    }
    return true;
}

// Parses one line's words into commands; the message says what was wrong.
bool ParseLine(const std::vector<std::string_view>& w, std::vector<ScriptCommand>& out, std::string& error) {
    // Parse skips lines without words, so w[0] exists.
    const std::string_view verb = w[0];
    ScriptCommand c;
    std::vector<float> n;
    if (verb == "wait") {
        if (w.size() == 3 && (w[2] == "frames" || w[2] == "frame")) {
            int frames = 0;
            // Reading into an int refuses "2.5", where the parse stops at the point, and counts
            // too large for an int.
            auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), frames);
            if (ec != std::errc() || ptr != w[1].data() + w[1].size() || frames < 0) {
                error = Quote(w[1]) + " is not a whole number of frames";
                return false;
            }
            c.kind = ScriptCommand::Kind::WaitFrames;
            c.frames = frames;
        } else {
            // "wait 3 seconds" ends up here too: a third word is accepted only when it is "frames"
            // or "frame".
            if (w.size() != 2) {
                error = "'wait' takes SECONDS or N frames";
                return false;
            }
            c.kind = ScriptCommand::Kind::Wait;
            if (!Seconds(w, 1, c.seconds, "wait", error)) return false;
        }
        out.push_back(c);
        return true;
    }
    if (verb == "set") {
        if (w.size() != 3 && w.size() != 4) {
            error = "'set' takes ACTION X [Y]";
            return false;
        }
        if (!Numbers(w, 2, n, error) || !Within(w, 2, n, n.size(), "a value", InputScript::kMaxValue, error))
            return false;
        c.kind = ScriptCommand::Kind::Set;
        c.action = w[1];
        // A missing Y becomes 0, so "set move 1" gives (1, 0).
        c.value = Vec2(n[0], n.size() > 1 ? n[1] : 0.0f);
        out.push_back(c);
        return true;
    }
    if (verb == "hold" || verb == "release") {
        const bool hold = verb == "hold";
        if (w.size() != 2 && !(hold && w.size() == 3)) {
            error = hold ? "'hold' takes ACTION [SECONDS]" : "'release' takes ACTION";
            return false;
        }
        float seconds = 0;
        if (w.size() == 3 && !Seconds(w, 2, seconds, "hold", error)) return false;
        c.kind = ScriptCommand::Kind::Set;
        // Marks the command as coming from 'hold' or 'release'. Its kind is the same as that of
        // 'set', so CheckActions needs this flag to tell them apart.
        c.press = true;
        c.action = w[1];
        c.value = Vec2(hold ? 1.0f : 0.0f, 0);
        out.push_back(c);
        // A timed hold becomes three commands: "hold jump 0.5" gives jump at 1, a wait of 0.5 and
        // jump at 0. The first was copied into the list, so c can be changed and used again for
        // the release.
        if (w.size() == 3) {
            ScriptCommand wait;
            wait.kind = ScriptCommand::Kind::Wait;
            wait.seconds = seconds;
            out.push_back(wait);
            c.value = Vec2(0, 0);
            out.push_back(c);
        }
        return true;
    }
    if (verb == "tap") {
        if (w.size() != 3) {
            error = "'tap' takes X Y";
            return false;
        }
        if (!Numbers(w, 1, n, error) || !Within(w, 1, n, 2, "a screen point", InputScript::kMaxValue, error))
            return false;
        c.kind = ScriptCommand::Kind::Tap;
        c.from = Vec2(n[0], n[1]);
        out.push_back(c);
        return true;
    }
    if (verb == "drag") {
        if (w.size() != 5 && w.size() != 6) {
            error = "'drag' takes X1 Y1 X2 Y2 [SECONDS]";
            return false;
        }
        if (!Numbers(w, 1, n, error)) return false;
        c.kind = ScriptCommand::Kind::Drag;
        // The fifth number is the optional duration; without it a drag takes a quarter of a
        // second.
        c.seconds = n.size() > 4 ? n[4] : 0.25f;
        if (c.seconds < 0 || c.seconds > InputScript::kMaxDragSeconds) {
            error = "a drag takes from 0 to " + std::to_string(static_cast<int>(InputScript::kMaxDragSeconds)) +
                    " seconds, not " + Cut(w[5]);
            return false;
        }
        // Just the four coordinates are checked here, as the duration has its own limit above.
        if (!Within(w, 1, n, 4, "a screen point", InputScript::kMaxValue, error)) return false;
        c.from = Vec2(n[0], n[1]);
        c.to = Vec2(n[2], n[3]);
        out.push_back(c);
        return true;
    }
    if (verb == "mouse" || verb == "click") {
        if (w.size() != 3) {
            error = "'" + std::string(verb) + (verb == "mouse" ? "' takes DX DY" : "' takes X Y");
            return false;
        }
        if (!Numbers(w, 1, n, error)) return false;
        c.kind = verb == "mouse" ? ScriptCommand::Kind::Mouse : ScriptCommand::Kind::Click;
        c.value = c.from = Vec2(n[0], n[1]);
        out.push_back(c);
        return true;
    }
    if (verb == "key") {
        if (w.size() != 2) {
            error = "'key' takes NAME";
            return false;
        }
        // Checks the characters alone, so a well-formed name that matches no key still passes.
        for (const char ch : w[1]) {
            if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) {
                error = "'" + std::string(w[1]) + "' is not a key name (lower case, such as escape or e)";
                return false;
            }
        }
        c.kind = ScriptCommand::Kind::Key;
        c.action = w[1];
        out.push_back(c);
        return true;
    }
    if (verb == "quit" || verb == "close") {
        if (w.size() != 1) {
            error = "'" + std::string(verb) + "' takes nothing";
            return false;
        }
        c.kind = verb == "quit" ? ScriptCommand::Kind::Quit : ScriptCommand::Kind::Close;
        out.push_back(c);
        return true;
    }
    error = "unknown command " + Quote(verb);
    return false;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    // Cleared here and again on failure, so the caller gets either the whole script or no
    // commands.
    out.commands_.clear();
    // A byte-order mark, as some editors write at the start of a UTF-8 file.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps over the newline. On the last line end is the text's size, so pos goes past it and
        // the loop stops.
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so messages show the line number an
        // editor shows.
        ++lineNumber;
        // A '#' starts a comment even inside a word: "hold jump#2" is read as "hold jump".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        // One line can add several commands; all those from this index on get its number.
        const size_t before = out.commands_.size();
        std::string message;
        if (!ParseLine(words, out.commands_, message)) {
            error = "line " + std::to_string(lineNumber) + ": " + message;
            out.commands_.clear();
            return false;
        }
        for (size_t i = before; i < out.commands_.size(); ++i) out.commands_[i].line = lineNumber;
    }
    return true;
}

bool InputScript::CheckActions(const std::function<std::optional<InputActionType>(std::string_view)>& find,
                               std::string& error) const {
    for (const ScriptCommand& c : commands_) {
        // A key command also keeps its name in action, but that is not an action of the map and is
        // not looked up.
        if (c.kind != ScriptCommand::Kind::Set) continue;
        const std::optional<InputActionType> type = find(c.action);
        const std::string line = "line " + std::to_string(c.line) + ": ";
        if (!type) {
            error = line + "no action " + Quote(c.action) + " in the action map";
            return false;
        }
        // This check and the next mirror each other: 'hold' and 'release' are for buttons, 'set'
        // for value actions. The parser cannot decide this, as it does not know the type behind a
        // name.
        if (c.press && *type != InputActionType::Button) {
            error = line + Quote(c.action) + " is a value action: give it a value with 'set', not 'hold' or 'release'";
            return false;
        }
        if (!c.press && *type == InputActionType::Button) {
            error = line + Quote(c.action) + " is a button: press it with 'hold' and 'release', not 'set'";
            return false;
        }
    }
    return true;
}

}  // namespace engine
