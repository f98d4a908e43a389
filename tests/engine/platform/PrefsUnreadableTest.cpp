/*
 * Checks what Prefs does when prefs.json holds something unusable, or cannot be read at all. Text
 * that is no JSON object is moved to a numbered .unreadable copy and saving goes on; a path that
 * is there but cannot be read blocks saving and is left as it is. Reading happens in the Prefs
 * constructor, so each test first prepares the folder, then starts a LogCapture where it checks
 * the log, and then builds the Prefs. Tests that depend on file permissions run their body in a
 * child process, because root passes over them.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The stream is a temporary that closes at the end of the statement, so the whole text is in the
// file on return.
void WriteTo(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A failed read is recorded with its path, but the test goes on with whatever text holds.
std::string Slurp(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadFile(path, text)) << path;
    return text;
}

// Root reads every file whatever its permissions: a child that has become nobody (65534) meets
// them as a player does. Returns the child's exit code, or -1 when it could not become nobody.
int AsNobody(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // The groups and the group id have to go first: once setuid has given up root, the process
        // may no longer change them. A process that is not root skips all this and runs the body
        // as itself.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            _exit(100);
        }
        // _exit leaves without running the exit handlers and buffered output inherited from the
        // parent. A gtest failure recorded in the child would not reach the parent either, so the
        // body answers through its exit code.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal also counts as -1. The code 100 is taken by the failed switch of
    // user, so a body must not return it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100) return -1;
    return WEXITSTATUS(status);
}

// Runs the same folder through two broken files in turn. The first has to survive both the save
// that replaces prefs.json and the arrival of the second broken file.
TEST(PrefsUnreadableTest, AnUnreadableFileIsKeptAsideOnceBeforeItIsReplaced) {
    test::TempDir dir;
    dir.Write("prefs.json", "{\"GameData\": \"{...");
    {
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("GameData"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json.unreadable"));
        // A file whose text was broken does not block saving, since its content is already kept
        // aside.
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::string kept;
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable", kept));
    EXPECT_EQ(kept, "{\"GameData\": \"{...");

    dir.Write("prefs.json", "also broken");
    LogCapture log;
    Prefs again(dir.Path());
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable", kept));
    EXPECT_EQ(kept, "{\"GameData\": \"{...");  // the first one stays
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable.2", kept));
    EXPECT_EQ(kept, "also broken");  // and the second is kept beside it
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as " + dir.Path() + "/prefs.json.unreadable.2"));
}

// Each row: what prefs.json holds; every unreadable one is kept, up to the limit, the oldest going.
TEST(PrefsUnreadableTest, EveryUnreadableFileIsKeptUpToTheLimit) {
    test::TempDir dir;
    // Brackets one level deeper than kMaxDepth: the text is well-formed JSON, so its depth is what
    // makes it unreadable.
    const std::string deep = std::string(Prefs::kMaxDepth + 1, '[') + std::string(Prefs::kMaxDepth + 1, ']');
    // Broken for different reasons: no JSON at all, valid JSON that is not an object, nesting past
    // the limit, text cut short, and a number too large for a double.
    const std::vector<std::string> files = {"nope", "[1]", "\"text\"", deep, "{\"a\":", "1e400", "{"};
    for (size_t i = 0; i < files.size(); ++i) {
        dir.Write("prefs.json", files[i]);
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not readable")) << files[i];
        // By round i, i files have been kept already. With a limit of 5, rounds 5 and 6 find it
        // full and push out "nope" and "[1]".
        if (i >= static_cast<size_t>(Prefs::kMaxUnreadableKept)) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "the oldest kept copy")) << files[i];
        }
    }
    // The last five are kept, oldest first.
    for (int n = 1; n <= Prefs::kMaxUnreadableKept; ++n) {
        std::string kept;
        const std::string name = dir.Path() + "/prefs.json.unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        ASSERT_TRUE(ReadFile(name, kept)) << name;
        // With 7 files and a limit of 5, the copy without a number (n = 1) holds files[2], the
        // "text" string, and copy 5 holds files[6], the last one written.
        EXPECT_EQ(kept, files[files.size() - Prefs::kMaxUnreadableKept + n - 1]) << name;
    }
}

// Each row: what is at the path, and what ReadExistingFile says of it.
TEST(PrefsUnreadableTest, AFileThatIsMissingIsToldFromOneThatCannotBeRead) {
    test::TempDir dir;
    const std::string file = dir.Write("save.json", "{\"a\":1}");
    dir.Write("folder/inner.json", "{}");
    fs::create_symlink(dir.Path() + "/gone.json", dir.Path() + "/dangling.json");
    fs::create_symlink(file, dir.Path() + "/link.json");
    // Two links that point at each other, so following either never reaches a file.
    fs::create_symlink(dir.Path() + "/loop-b", dir.Path() + "/loop-a");
    fs::create_symlink(dir.Path() + "/loop-a", dir.Path() + "/loop-b");
    // A plain open of a pipe for reading waits for a writer, and this one has none; the call has
    // to answer without hanging.
    ASSERT_EQ(::mkfifo((dir.Path() + "/pipe").c_str(), 0644), 0);
    struct Case {
        std::string path;
        FileRead result;
        std::string why;  // contained in the reason; the text read when Read
    };
    const Case cases[] = {
        {file, FileRead::Read, "{\"a\":1}"},
        {dir.Path() + "/link.json", FileRead::Read, "{\"a\":1}"},
        {dir.Path() + "/none.json", FileRead::Missing, ""},
        {dir.Path() + "/no-folder/save.json", FileRead::Missing, ""},
        {file + "/save.json", FileRead::Missing, ""},  // a file where a folder should be
        {dir.Path() + "/dangling.json", FileRead::Unreadable,
         "it is a link to '" + dir.Path() + "/gone.json', which does not exist"},
        {dir.Path() + "/folder", FileRead::Unreadable, "it is a folder"},
        {dir.Path() + "/loop-a", FileRead::Unreadable, "Too many levels of symbolic links"},
        {dir.Path() + "/pipe", FileRead::Unreadable, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The text starts as "old" so that the unreadable rows show it being emptied. For a
        // missing file the result alone is checked.
        std::string text = "old", why;
        EXPECT_EQ(ReadExistingFile(c.path, text, why), c.result);
        if (c.result == FileRead::Read) {
            EXPECT_EQ(text, c.why);
            EXPECT_EQ(why, "");
        } else if (c.result == FileRead::Unreadable) {
            EXPECT_EQ(why, c.why);
            EXPECT_EQ(text, "");
        }
    }
    // A file the reader has no permission for.
    ::chmod(file.c_str(), 0);
    // The captured strings and file name live in the child's copy of memory; the comparison is
    // made there and comes back as 0 or 1.
    const int code = AsNobody([&] {
        std::string text, why;
        return ReadExistingFile(file, text, why) == FileRead::Unreadable && why == "Permission denied" ? 0 : 1;
    });
    if (code < 0) GTEST_SKIP() << "the permission row needs a user the file's permissions apply to";
    EXPECT_EQ(code, 0);
}

// Each row: something at the path of prefs.json that cannot be read. The prefs say so, naming the
// file and why, never save over it and leave it exactly as it was; once it is readable it is read.
TEST(PrefsUnreadableTest, AFileThatIsThereButCannotBeReadIsNeverSavedOver) {
    const std::string saved = R"({"GameData":{"user":{"money":40}},"volume":0.5})";
    struct Case {
        // spoil puts the obstacle at prefs.json and mend turns it into a readable file holding the
        // saved text. For the link, mend creates the target, so the link itself stays in place.
        const char* name;
        std::function<void(const std::string& dir)> spoil;
        std::function<void(const std::string& dir)> mend;
        const char* why;
    };
    const Case cases[] = {
        {"a link to nothing",
         [](const std::string& d) { fs::create_symlink(d + "/elsewhere.json", d + "/prefs.json"); },
         [&](const std::string& d) { WriteTo(d + "/elsewhere.json", saved); }, "it is a link to '"},
        {"a folder", [](const std::string& d) { fs::create_directories(d + "/prefs.json/inside"); },
         [&](const std::string& d) {
             fs::remove_all(d + "/prefs.json");
             WriteTo(d + "/prefs.json", saved);
         },
         "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.spoil(dir.Path());
        // symlink_status looks at the link itself. A status that follows links would report a link
        // to nothing as not found, and the later comparison could not tell it from a deleted one.
        const auto before = fs::symlink_status(dir.Path() + "/prefs.json").type();
        {
            LogCapture log;
            Prefs prefs(dir.Path());
            EXPECT_TRUE(prefs.Unreadable());
            const std::string expected = dir.Path() + "/prefs.json is there but cannot be read (" + c.why;
            EXPECT_NE(prefs.ReadError().find(expected), std::string::npos) << prefs.ReadError();
            EXPECT_TRUE(log.Contains(LogLevel::Error, expected));
            prefs.SetInt("a", 1);
            // The save is refused because the read failed at construction, and this refusal does
            // not add to FailedSaves.
            EXPECT_FALSE(prefs.Save());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
            EXPECT_EQ(prefs.FailedSaves(), 0);
        }
        EXPECT_EQ(fs::symlink_status(dir.Path() + "/prefs.json").type(), before);
        // No copy is set aside here, unlike for broken text: the thing at the path stays where it
        // is.
        EXPECT_FALSE(fs::exists(dir.Path() + "/prefs.json.unreadable"));
        c.mend(dir.Path());
        // A new object is needed to see the mended file, since the contents are read at
        // construction.
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.Unreadable());
        EXPECT_EQ(prefs.GetDocument("GameData"), R"({"user":{"money":40}})");
        EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
    }
}

// The child makes the attempt to read and save; the parent then checks mode and text from outside.
// Exit code 1 means a wrong read error, 2 a save that went through, 0 the expected refusal.
TEST(PrefsUnreadableTest, AFileWithoutReadPermissionIsNeverSavedOver) {
    test::TempDir dir;
    const std::string saved = R"({"GameData":{"user":{"money":40}}})";
    const std::string file = dir.Write("prefs.json", saved);
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    const int code = AsNobody([&] {
        LogCapture log;
        Prefs prefs(dir.Path());
        if (prefs.ReadError() != "prefs: " + file + " is there but cannot be read (Permission denied)") return 1;
        prefs.SetInt("a", 1);
        return prefs.Save() ? 2 : 0;
    });
    if (code < 0) GTEST_SKIP() << "needs a user the file's permissions apply to (root ignores them)";
    EXPECT_EQ(code, 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // stat needs no read permission on the file itself. The mask 07777 drops the file type bits,
    // leaving the permissions, which must still be the 0 set above.
    EXPECT_EQ(st.st_mode & 07777, 0u);
    ::chmod(file.c_str(), 0644);
    // Readable again after the chmod, the file must hold the same bytes as before the attempted
    // save.
    EXPECT_EQ(Slurp(file), saved);
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetDocument("GameData"), R"({"user":{"money":40}})");
}

// The name after .tmp is taken as a process id. A leftover goes when no such process runs or when
// the rest is not a number; it stays when the process is alive, or when the name belongs to
// another file.
TEST(PrefsUnreadableTest, TemporariesOfWritesThatWereCutShortAreRemovedAtStart) {
    test::TempDir dir;
    dir.Write("prefs.json", "{\"a\":1}");
    // The number is far above the highest process id Linux gives out, so no running process can
    // hold it.
    const std::string stale = dir.Write("prefs.json.tmp999999999", "{\"a\":");
    const std::string mine = dir.Write("prefs.json.tmpjunk", "x");
    const std::string live = dir.Write("prefs.json.tmp1", "held by a running process");  // pid 1 is alive
    const std::string other = dir.Write("other.json.tmp5", "not ours");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(PrefsUnreadableTest, ValuesOfEveryKindSurviveALoadAndSave) {
    test::TempDir dir;
    // Written without spaces and with its top-level keys in alphabetical order, so that the saved
    // file can be compared byte for byte at the end.
    const std::string text = R"({"d":{"z":1,"a":[true,null]},"f":1.5,"flag":true,"i":3,"n":null,"s":"x\"y"})";
    dir.Write("prefs.json", text);
    {
        Prefs prefs(dir.Path());
        EXPECT_EQ(prefs.GetDocument("d"), R"({"z":1,"a":[true,null]})");  // members keep their order
        EXPECT_EQ(prefs.GetJsonText("flag"), "true");
        // GetJsonText gives the value as JSON, with its quotes and escapes; GetString on the next
        // line gives the decoded characters.
        EXPECT_EQ(prefs.GetJsonText("s"), R"("x\"y")");
        EXPECT_EQ(prefs.GetString("s"), "x\"y");
        ASSERT_TRUE(prefs.Save());
    }
    std::string saved;
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json", saved));
    EXPECT_EQ(saved, text);
}

}  // namespace
