#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's contents so that a reader (or a crash at any moment) sees either the old
// file or the new one, never a mix: write a temporary file beside it, flush it to disk, rename.
bool WriteFileAtomic(const std::string& path, std::string_view data);
// The same with the contents given in pieces, written one after another as they stand (no copy
// of them is put together first).
bool WriteFileAtomic(const std::string& path, std::span<const std::string_view> pieces);
bool ReadFile(const std::string& path, std::string& out);

enum class FileRead {
    Read,        // the whole file is in `out`
    Missing,     // nothing is at the path (a folder on the way is missing, or is a file)
    Unreadable,  // something is there that cannot be read; `why` says what
};

// Reads a whole regular file, telling "there is no file" from "there is one I cannot read":
// permission denied, an I/O error, a link to nothing, a folder or a device at the path are each
// Unreadable, with the reason in `why` ("Permission denied", "it is a folder", ...).
FileRead ReadExistingFile(const std::string& path, std::string& out, std::string& why);

}  // namespace engine
