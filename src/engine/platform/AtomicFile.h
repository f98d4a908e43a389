#pragma once
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's contents so that a reader (or a crash at any moment) sees either the old
// file or the new one, never a mix: write a temporary file beside it, flush it to disk, rename.
bool WriteFileAtomic(const std::string& path, std::string_view data);
bool ReadFile(const std::string& path, std::string& out);

}  // namespace engine
