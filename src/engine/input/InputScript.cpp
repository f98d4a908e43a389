#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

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

bool Number(std::string_view word, float& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads words[first..] as numbers into `out`; false names the first bad word in `error`.
bool Numbers(const std::vector<std::string_view>& words, size_t first, std::vector<float>& out, std::string& error) {
    for (size_t i = first; i < words.size(); ++i) {
        float v = 0;
        if (!Number(words[i], v)) {
            error = "'" + std::string(words[i]) + "' is not a number";
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Parses one line's words into commands; the message says what was wrong.
bool ParseLine(const std::vector<std::string_view>& w, std::vector<ScriptCommand>& out, std::string& error) {
    const std::string_view verb = w[0];
    ScriptCommand c;
    std::vector<float> n;
    if (verb == "wait") {
        if (w.size() == 3 && (w[2] == "frames" || w[2] == "frame")) {
            int frames = 0;
            auto [ptr, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), frames);
            if (ec != std::errc() || ptr != w[1].data() + w[1].size() || frames < 0) {
                error = "'" + std::string(w[1]) + "' is not a whole number of frames";
                return false;
            }
            c.kind = ScriptCommand::Kind::WaitFrames;
            c.frames = frames;
        } else {
            if (w.size() != 2) {
                error = "'wait' takes SECONDS or N frames";
                return false;
            }
            if (!Numbers(w, 1, n, error)) return false;
            c.kind = ScriptCommand::Kind::Wait;
            c.seconds = n[0];
        }
        if (c.seconds < 0) {
            error = "a wait cannot be negative";
            return false;
        }
        out.push_back(c);
        return true;
    }
    if (verb == "set") {
        if (w.size() != 3 && w.size() != 4) {
            error = "'set' takes ACTION X [Y]";
            return false;
        }
        if (!Numbers(w, 2, n, error)) return false;
        c.kind = ScriptCommand::Kind::Set;
        c.action = w[1];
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
        if (!Numbers(w, 2, n, error)) return false;
        if (!n.empty() && n[0] < 0) {
            error = "a hold cannot be negative";
            return false;
        }
        c.kind = ScriptCommand::Kind::Set;
        c.action = w[1];
        c.value = Vec2(hold ? 1.0f : 0.0f, 0);
        out.push_back(c);
        if (!n.empty()) {
            ScriptCommand wait;
            wait.kind = ScriptCommand::Kind::Wait;
            wait.seconds = n[0];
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
        if (!Numbers(w, 1, n, error)) return false;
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
        c.from = Vec2(n[0], n[1]);
        c.to = Vec2(n[2], n[3]);
        c.seconds = n.size() > 4 ? n[4] : 0.25f;
        if (c.seconds < 0 || c.seconds > InputScript::kMaxDragSeconds) {
            error = "a drag takes from 0 to " + std::to_string(static_cast<int>(InputScript::kMaxDragSeconds)) +
                    " seconds, not " + std::string(w[5]);
            return false;
        }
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
    error = "unknown command '" + std::string(verb) + "'";
    return false;
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    out.commands_.clear();
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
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

bool InputScript::CheckActions(const std::function<bool(std::string_view)>& known, std::string& error) const {
    for (const ScriptCommand& c : commands_) {
        if (c.kind == ScriptCommand::Kind::Set && !known(c.action)) {
            error = "line " + std::to_string(c.line) + ": no action '" + c.action + "' in the action map";
            return false;
        }
    }
    return true;
}

}  // namespace engine
