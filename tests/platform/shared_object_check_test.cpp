/*
 * Checks that IsCompleteSharedObject accepts the intact test component and refuses truncated
 * files, headers for another target, headers that reach past the end of the file, random bytes, a
 * directory and a fifo, and that LoadLibraryA then loads nothing. Each test builds its bytes from
 * the copy that SetUp reads, often edited in place through Image. Write puts them in a per-test
 * scratch folder under the one name the loader looks for, and Check opens that file and asks the
 * check. Tests that load call SetLibraryFolder first, and TearDown clears that folder before
 * deleting it.
 */
#include "platform/kernel/shared_object_check.h"

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/kernel/library.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Header = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);

const std::filesystem::path kComponent =
    std::filesystem::path(VANDREL_TEST_COMPONENT_DIR) / "libtestcomponent.so";

// A file that cannot be opened yields an empty vector, which the size assertion in SetUp then
// reports.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Views into a copy of the component, for editing its headers in place.
struct Image {
    // Every view below points into this vector, so resizing it would leave earlier references
    // dangling.
    Bytes bytes;
    Header& header() { return *reinterpret_cast<Header*>(bytes.data()); }
    SegmentHeader& segment(std::size_t i) {
        // The offset is reread from the header on each call, so editing e_phoff moves every later
        // view; i must stay below e_phnum with the table inside bytes.
        return reinterpret_cast<SegmentHeader*>(bytes.data() + header().e_phoff)[i];
    }
    SectionHeader& section(std::size_t i) {
        return reinterpret_cast<SectionHeader*>(bytes.data() + header().e_shoff)[i];
    }
    // Returns the first match in table order; with no match the exception fails the current test.
    SegmentHeader& firstOfType(std::uint32_t type) {
        for (std::size_t i = 0; i < header().e_phnum; ++i) {
            if (segment(i).p_type == type) {
                return segment(i);
            }
        }
        throw std::runtime_error("the component has no such segment");
    }
    SectionHeader& firstWithBits() {
        // Starts at 1 because section 0 is ELF's null entry; SHT_NOBITS sections take no file
        // bytes, so only a section with contents makes a too-large sh_size overrun the file.
        for (std::size_t i = 1; i < header().e_shnum; ++i) {
            if (section(i).sh_type != SHT_NOBITS && section(i).sh_size > 0) {
                return section(i);
            }
        }
        throw std::runtime_error("the component has no section with contents");
    }
};

class SharedObjectCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vandrel-elf-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        original_ = ReadAll(kComponent);
        // Above 8192 bytes, the cuts at 4096, half the size and size minus one are all distinct
        // and all shorter than the file.
        ASSERT_GT(original_.size(), 8192u) << "the truncation points below need a larger file";
    }
    void TearDown() override {
        // Cleared before the folder goes, so no later test loads from a deleted path.
        vandrel::hooks::SetLibraryFolder({});
        std::filesystem::remove_all(folder_);
    }

    // Writes `bytes` as libtestcomponent.so in the scratch folder.
    std::filesystem::path Write(const Bytes& bytes) {
        // A fixed name lets each Write replace the last one, truncating it, where the loader
        // expects to find it.
        const auto path = folder_ / "libtestcomponent.so";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static bool Check(const std::filesystem::path& path) {
        // O_NONBLOCK lets opening a fifo with no writer return at once instead of waiting for one.
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0) << path;
        // The result is taken before close, so the descriptor is released whatever the check
        // returns.
        const bool complete = vandrel::library::IsCompleteSharedObject(fd);
        close(fd);
        return complete;
    }

    std::filesystem::path folder_;
    Bytes original_;
};

TEST_F(SharedObjectCheckTest, AcceptsTheIntactLibraryAndItLoads) {
    EXPECT_TRUE(Check(Write(original_)));
    vandrel::hooks::SetLibraryFolder(folder_.string());
    HMODULE module = LoadLibraryA("TESTCOMPONENT.DLL");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(FreeLibrary(module));
}

// Each cut leaves part of what the headers promise outside the file: the
// header itself, the segment table, a segment's contents, the section table.
TEST_F(SharedObjectCheckTest, RefusesEveryTruncationAndLoadsNone) {
    vandrel::hooks::SetLibraryFolder(folder_.string());
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{16}, sizeof(Header),
                                   std::size_t{4096}, original_.size() / 2, original_.size() - 1}) {
        // The size is cast to ptrdiff_t for iterator arithmetic; no cut is longer than original_.
        const Bytes cut(original_.begin(), original_.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(Check(Write(cut))) << "cut at " << size;
        // Before the check, this faulted inside the loader.
        EXPECT_EQ(LoadLibraryA("TESTCOMPONENT.DLL"), nullptr) << "cut at " << size;
    }
}

TEST_F(SharedObjectCheckTest, RefusesHeadersForAnotherMachineOrKind) {
    struct Case {
        const char* what;
        std::function<void(Image&)> damage;
    };
    const Case cases[] = {
        {"not ELF", [](Image& i) { i.header().e_ident[EI_MAG1] = 'X'; }},
        {"other class",
         [](Image& i) {
             // Each damage flips a field to a value other than its current one, so it changes the
             // header whatever the component was built for: a 64-bit image becomes ELFCLASS32, and
             // a 32-bit one becomes ELFCLASS64.
             i.header().e_ident[EI_CLASS] =
                 i.header().e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
         }},
        {"other byte order",
         [](Image& i) {
             i.header().e_ident[EI_DATA] =
                 i.header().e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
         }},
        {"other machine",
         [](Image& i) { i.header().e_machine = i.header().e_machine == EM_386 ? EM_ARM : EM_386; }},
        {"executable", [](Image& i) { i.header().e_type = ET_EXEC; }},
        {"object file", [](Image& i) { i.header().e_type = ET_REL; }},
        {"other version", [](Image& i) { i.header().e_ident[EI_VERSION] = EV_CURRENT + 1; }},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one damage from carrying over into the next.
        Image image{original_};
        c.damage(image);
        EXPECT_FALSE(Check(Write(image.bytes))) << c.what;
    }
}

// Headers that claim more than the file holds, including values chosen so
// that offset + size wraps around.
TEST_F(SharedObjectCheckTest, RefusesHeadersThatReachPastTheEnd) {
    // All bits set: for a 64-bit image, e_phoff = kHuge - 8 plus a 56-byte entry gives 2^64 + 47,
    // which wraps to 47.
    constexpr auto kHuge = ~std::uint64_t{0};
    const auto size = [this] { return static_cast<std::uint64_t>(original_.size()); };
    struct Case {
        const char* what;
        std::function<void(Image&)> damage;
    };
    const Case cases[] = {
        {"segment table past the end", [&](Image& i) { i.header().e_phoff = size(); }},
        {"segment table offset wraps", [&](Image& i) { i.header().e_phoff = kHuge - 8; }},
        {"too many segments", [](Image& i) { i.header().e_phnum = PN_XNUM - 1; }},
        {"no segments", [](Image& i) { i.header().e_phnum = 0; }},
        {"odd segment entry size", [](Image& i) { i.header().e_phentsize += 8; }},
        {"loaded segment past the end",
         [&](Image& i) { i.firstOfType(PT_LOAD).p_offset = size(); }},
        {"loaded segment size wraps",
         [&](Image& i) {
             // Both sizes are set so the file size stays no larger than the memory size, leaving
             // the wrap as the only thing wrong.
             i.firstOfType(PT_LOAD).p_filesz = kHuge;
             i.firstOfType(PT_LOAD).p_memsz = kHuge;
         }},
        {"loaded segment longer in the file than in memory",
         [](Image& i) { i.firstOfType(PT_LOAD).p_memsz = i.firstOfType(PT_LOAD).p_filesz - 1; }},
        {"dynamic segment size wraps",
         [&](Image& i) {
             SegmentHeader& dynamic = i.firstOfType(PT_DYNAMIC);
             // The offset plus this size is kHuge + 2, that is 2^64 + 1, which wraps to 1 and
             // looks tiny unless the sum is checked for overflow.
             dynamic.p_filesz = kHuge - dynamic.p_offset + 2;
         }},
        {"dynamic segment past the end",
         [&](Image& i) { i.firstOfType(PT_DYNAMIC).p_filesz = size(); }},
        {"no dynamic segment", [](Image& i) { i.firstOfType(PT_DYNAMIC).p_type = PT_NULL; }},
        {"section table past the end", [&](Image& i) { i.header().e_shoff = size(); }},
        {"too many sections", [](Image& i) { i.header().e_shnum = 0xfff0; }},
        {"section contents past the end", [&](Image& i) { i.firstWithBits().sh_size = size(); }},
    };
    for (const Case& c : cases) {
        Image image{original_};
        c.damage(image);
        EXPECT_FALSE(Check(Write(image.bytes))) << c.what;
    }
}

TEST_F(SharedObjectCheckTest, RefusesRandomBytesAndWhatIsNotAFile) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes noise(original_.size());
    for (auto& byte : noise) {
        byte = static_cast<unsigned char>(random());
    }
    EXPECT_FALSE(Check(Write(noise)));
    // Random bytes behind a valid header: the tables point anywhere.
    std::memcpy(noise.data(), original_.data(), 16);
    EXPECT_FALSE(Check(Write(noise)));

    // A directory can be opened read-only, so the check itself must refuse it.
    EXPECT_FALSE(Check(folder_));
    const auto fifo = folder_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Check(fifo));
    std::filesystem::remove(folder_ / "libtestcomponent.so");
    // The fifo takes the library's name, so the load below meets a fifo instead of a regular file.
    std::filesystem::rename(fifo, folder_ / "libtestcomponent.so");
    vandrel::hooks::SetLibraryFolder(folder_.string());
    EXPECT_EQ(LoadLibraryA("TESTCOMPONENT.DLL"), nullptr);
}

}  // namespace
