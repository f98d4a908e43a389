/*
 * Writes files through a temporary one that is flushed and then renamed over the target, and reads
 * files whole. Both forms of WriteFileAtomic end in the one taking pieces, which hands them to
 * WriteAll. ReadFile tells only success from failure, while ReadExistingFile examines the path,
 * opens it and examines what it opened, so that it can say why a file could not be read.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// Writes every piece to the file, as many at a time as one call takes, resuming after short
// writes and interruptions.
bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    std::vector<iovec> rest;
    rest.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        // Empty pieces add nothing and are dropped. writev only reads through these pointers,
        // though its type is not const.
        if (!piece.empty()) rest.push_back({const_cast<char*>(piece.data()), piece.size()});
    }
    size_t first = 0;
    while (first < rest.size()) {
        // writev refuses more than IOV_MAX pieces in a call, so a longer list goes in batches.
        const int count = static_cast<int>(std::min<size_t>(rest.size() - first, IOV_MAX));
        const ssize_t n = ::writev(fd, rest.data() + first, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Past the pieces written in full; the first one left may be written in part.
        auto left = static_cast<size_t>(n);
        while (first < rest.size() && left >= rest[first].iov_len) left -= rest[first++].iov_len;
        // With pieces of 5, 3 and 4 bytes and 10 written, the loop above passes the first two and
        // leaves 2, so the third resumes at its byte 2 with 2 to go.
        if (left > 0) {
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + left;
            rest[first].iov_len -= left;
        }
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view data) {
    return WriteFileAtomic(path, std::span<const std::string_view>(&data, 1));
}

bool WriteFileAtomic(const std::string& path, std::span<const std::string_view> pieces) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    // The error is not looked at: if the folder could not be made, the open below fails.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // In the same folder, because a rename cannot cross file systems. The process id keeps two
    // processes apart, and Prefs reads it back from the name when it clears leftovers.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (!WriteAll(fd, pieces)) {
        // close and unlink may change errno, which Prefs::Save reports after a failure.
        const int code = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = code;
        return false;
    }
    // The flush has to come before the rename, or a crash could leave the final name on data that
    // never reached the disk. close is checked because it can report a late write error.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // Failing to open the folder does not fail the write, as the new contents are already in
    // place.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

namespace {

bool IsMissing(int code) { return code == ENOENT || code == ENOTDIR; }

}  // namespace

FileRead ReadExistingFile(const std::string& path, std::string& out, std::string& why) {
    out.clear();
    why.clear();
    struct stat entry {};
    // lstat looks at a link itself. With stat alone, a link to nothing would look the same as an
    // empty path.
    if (::lstat(path.c_str(), &entry) != 0) {
        if (IsMissing(errno)) return FileRead::Missing;
        why = std::strerror(errno);
        return FileRead::Unreadable;
    }
    struct stat target = entry;
    if (S_ISLNK(entry.st_mode) && ::stat(path.c_str(), &target) != 0) {
        const int code = errno;
        if (!IsMissing(code)) {
            why = std::strerror(code);
            return FileRead::Unreadable;
        }
        std::error_code ec;
        const std::string to = std::filesystem::read_symlink(path, ec).string();
        why = "it is a link to '" + to + "', which does not exist";
        return FileRead::Unreadable;
    }
    if (S_ISDIR(target.st_mode)) {
        why = "it is a folder";
        return FileRead::Unreadable;
    }
    if (!S_ISREG(target.st_mode)) {
        why = "it is not a regular file";
        return FileRead::Unreadable;
    }
    // Not blocking, so a pipe put there between the check and the open cannot hang the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int code = errno;
        if (IsMissing(code)) return FileRead::Missing;  // removed since it was looked at
        why = std::strerror(code);
        return FileRead::Unreadable;
    }
    struct stat opened {};
    // The path may have changed hands since the first check, so the opened file itself is checked
    // again.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return FileRead::Unreadable;
    }
    // The size only saves reallocations; the loop reads until the end, whatever the size said.
    if (opened.st_size > 0) out.reserve(static_cast<size_t>(opened.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            // A read that fails midway hands out nothing rather than a part.
            out.clear();
            return FileRead::Unreadable;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return FileRead::Read;
}

}  // namespace engine
