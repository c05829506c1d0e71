// The save file on disk: replaced whole through a temporary file, and read whole with a limit.
#include "saveload/save_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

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

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target = FileBehindLinks(fs::path(path));
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    // A short name of its own, so that it fits wherever the target's name fits.
    std::string tmpl = (dir / ".inkmoor-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    bool ok = true;
    struct stat st {};
    ::fchmod(fd, ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmpl.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(tmpl.c_str());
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
