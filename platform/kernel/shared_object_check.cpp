#include "platform/kernel/shared_object_check.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Header = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);

// The ELF header of this very library as the loader mapped it: the class,
// byte order and machine any library loaded beside it must share. Null only
// if the loader cannot say where we are, and then nothing matches.
const Header* OwnHeader() {
    static const Header* const header = [] {
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(&OwnHeader), &info) == 0) {
            return static_cast<const Header*>(nullptr);
        }
        return static_cast<const Header*>(info.dli_fbase);
    }();
    return header;
}

// Exactly `size` bytes at `offset`, or false: a short read means the file
// ends before what its headers promise.
bool ReadExactly(int fd, std::uint64_t offset, void* into, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(into);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// [offset, offset + length) inside a file of `fileSize` bytes, without
// overflow for lying values near the top of the range.
bool InsideFile(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
    return offset <= fileSize && length <= fileSize - offset;
}

bool HeaderMatchesThisProcess(const Header& header) {
    const Header* own = OwnHeader();
    return own != nullptr && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == own->e_ident[EI_CLASS] &&
           header.e_ident[EI_DATA] == own->e_ident[EI_DATA] &&
           header.e_ident[EI_VERSION] == EV_CURRENT && header.e_version == EV_CURRENT &&
           header.e_machine == own->e_machine && header.e_type == ET_DYN &&
           header.e_ehsize == sizeof(Header);
}

// Reads `count` table entries of type T at `offset` once their whole range
// is known to lie inside the file.
template <typename T>
bool ReadTable(int fd, std::uint64_t offset, std::size_t count, std::uint64_t fileSize,
               std::vector<T>* table) {
    if (!InsideFile(offset, static_cast<std::uint64_t>(count) * sizeof(T), fileSize)) {
        return false;
    }
    table->resize(count);
    return ReadExactly(fd, offset, table->data(), count * sizeof(T));
}

bool SegmentsInsideFile(int fd, const Header& header, std::uint64_t fileSize) {
    // A library with no segments, or more than fit the field (the extended
    // count of PN_XNUM), is nothing the loader should be given.
    if (header.e_phentsize != sizeof(SegmentHeader) || header.e_phnum == 0 ||
        header.e_phnum == PN_XNUM) {
        return false;
    }
    std::vector<SegmentHeader> segments;
    if (!ReadTable(fd, header.e_phoff, header.e_phnum, fileSize, &segments)) {
        return false;
    }
    bool loadable = false;
    bool dynamic = false;
    for (const SegmentHeader& segment : segments) {
        if (!InsideFile(segment.p_offset, segment.p_filesz, fileSize)) {
            return false;
        }
        if (segment.p_type == PT_LOAD) {
            loadable = true;
            if (segment.p_filesz > segment.p_memsz) {
                return false;
            }
        }
        dynamic = dynamic || segment.p_type == PT_DYNAMIC;
    }
    // Nothing to map, or no dynamic section to find the entry points by.
    return loadable && dynamic;
}

bool SectionsInsideFile(int fd, const Header& header, std::uint64_t fileSize) {
    if (header.e_shoff == 0 && header.e_shnum == 0) {
        return true;  // stripped of its section table: the loader never needs it
    }
    if (header.e_shentsize != sizeof(SectionHeader) || header.e_shnum == 0) {
        return false;  // includes the extended count, which no library of ours uses
    }
    std::vector<SectionHeader> sections;
    if (!ReadTable(fd, header.e_shoff, header.e_shnum, fileSize, &sections)) {
        return false;
    }
    for (const SectionHeader& section : sections) {
        if (section.sh_type != SHT_NOBITS &&
            !InsideFile(section.sh_offset, section.sh_size, fileSize)) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace vandrel::library {

bool IsCompleteSharedObject(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    Header header{};
    return ReadExactly(fd, 0, &header, sizeof(header)) && HeaderMatchesThisProcess(header) &&
           SegmentsInsideFile(fd, header, fileSize) && SectionsInsideFile(fd, header, fileSize);
}

}  // namespace vandrel::library
