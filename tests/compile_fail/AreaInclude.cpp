// Compiled with one area's include folders only (tests/CMakeLists.txt): HEADER is found when it is
// the area's own or a linked area's, and not found when it is the game's.
#include HEADER
