// The save file on disk: replaced whole through a temporary file, and read whole with a limit.
#include "saveload/save_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ink::save {

namespace {

// The file a path names, through any symbolic links, so that a save over a link replaces the file
// it points to and the link stays. A link that goes round in circles is left as it is.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return path;
}

// The temporary file's name beside the target: one per target name, short enough wherever the
// target's name fits, and hidden.
std::string TemporaryName(const std::string& targetName) {
    uint64_t h = 14695981039346656037ull; // FNV-1a: the same name from one run of the game to the next
    for (unsigned char c : targetName) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, ".inkmoor-%016llx.tmp", static_cast<unsigned long long>(h));
    return name;
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target = FileBehindLinks(fs::path(path));
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    // A file the player may not write is not replaced, as writing it directly would not be: its
    // write bits decide for a process that may write anything, too.
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
        return false;
    const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
    const fs::path named = dir / TemporaryName(target.filename().string());

    auto writeAll = [&](int fd) {
        if (::fchmod(fd, mode) != 0) return false;
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        return ::fsync(fd) == 0;
    };
    // The file has no name until it is whole, so a save killed while writing leaves nothing; only
    // the moment between naming and renaming leaves the temporary name, which the next save of the
    // same file takes over.
    bool ok = false;
    if (const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); fd >= 0) {
        ok = writeAll(fd);
        if (ok) {
            ::unlink(named.c_str()); // left by a save killed between naming and renaming
            const std::string self = "/proc/self/fd/" + std::to_string(fd);
            ok = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0;
        }
        if (::close(fd) != 0 && ok) {
            ::unlink(named.c_str());
            return false;
        }
    }
    if (!ok) {
        // A file system without unnamed files, or no way to name one: the temporary name from the
        // start.
        ::unlink(named.c_str());
        const int fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return false;
        ok = writeAll(fd);
        if (::close(fd) != 0) ok = false;
    }
    if (ok && std::rename(named.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(named.c_str());
    return ok;
}

std::optional<std::string> ReadSaveFileInto(const std::string& path, std::string& buffer, std::size_t& size) {
    size = 0;
    const std::string cannotOpen = "无法打开文件“" + path + "”。";
    // Non-blocking, so that a pipe without a writer cannot hold the game at the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return cannotOpen;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return cannotOpen;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::string(kNotASaveFile);
    }
    std::optional<std::string> fault;
    if (static_cast<std::uintmax_t>(st.st_size) > kLargestSaveFile) fault = kTooLarge;
    // Straight into the buffer, with room for the file's size and a byte more. The limit holds while
    // reading too: a file may grow, or report no size at all.
    const std::size_t limit = kLargestSaveFile;
    auto makeRoom = [&](std::size_t room) {
        if (buffer.size() < room) buffer.resize(room);
        return std::min(buffer.size(), limit + 1);
    };
    std::size_t room = 0;
    if (!fault) room = makeRoom(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t used = 0;
    while (!fault) {
        if (used == room) room = makeRoom(std::min(std::max<std::size_t>(2 * used, 65536), limit + 1));
        const ssize_t n = ::read(fd, buffer.data() + used, room - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            fault = cannotOpen;
        } else if (n == 0) {
            break;
        } else {
            used += static_cast<std::size_t>(n);
            if (used > limit) fault = kTooLarge;
        }
    }
    ::close(fd);
    if (fault) return fault;
    size = used;
    return std::nullopt;
}

std::optional<std::string> ReadSaveFileBytes(const std::string& path, std::string& bytes) {
    // Into memory of the file's size, as the bytes are handed over whole.
    std::string read;
    std::size_t size = 0;
    auto fault = ReadSaveFileInto(path, read, size);
    read.resize(size);
    bytes = std::move(read);
    return fault;
}

} // namespace ink::save
