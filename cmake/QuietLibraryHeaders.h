// Read first in every C++ file of ours by an optimising GCC build (CMakeLists.txt puts it in with
// -include). GCC 12's optimiser reports -Warray-bounds in std::map's tree and -Wrestrict in
// std::string's copy where that code is inlined into nlohmann::json's objects and strings and
// into "text" + std::string: false positives of that compiler, over a hundred a Release build, all
// placed in the standard library's own headers. Those headers are read here, first, with the two
// warnings off, so the warnings are off in their code alone: one that GCC places in our code still
// shows. Debug builds (the sanitizer build, warnings as errors) do not read this file.
#pragma once
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wrestrict"
#include <map>
#include <string>
#pragma GCC diagnostic pop
