// How much memory loading a picture file takes, measured on a process of
// its own, the small real caller vandrel_load_picture: the largest block it
// allocates, decoders in Qt and libjpeg included (which allocate with
// malloc, unseen by the allocation watch of the other memory test), and its
// peak resident size against that of loading a tiny picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/pictures/hostile_files.h"

#if defined(__SANITIZE_ADDRESS__)
#define VANDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANDREL_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using namespace vandrel::testing;
namespace fs = std::filesystem;

// The decoders' budget of 60 MiB, and room for the rest: the strips a
// picture is converted in, the scaler's sums, leptonica's work.
constexpr long kMostExtraKiB = 80 * 1024;
// Below the fuzzers' malloc limit, which fails any single block of 64 MiB.
constexpr std::size_t kLargestBlock = std::size_t{64} << 20;

struct LoadRun {
    int status = -1;  // the exit status; -1 when it did not exit by itself
    long peakKiB = 0;
    std::size_t largestBlock = SIZE_MAX;
};

// Runs the caller on `path`; one that takes longer than a minute is killed.
LoadRun Load(const std::string& path) {
    int output[2];
    if (::pipe(output) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::execl(VANDREL_LOAD_PICTURE, VANDREL_LOAD_PICTURE, path.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    LoadRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    struct rusage usage {};
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            ::close(output[0]);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    char said[256] = {};
    const ssize_t got = ::read(output[0], said, sizeof said - 1);
    ::close(output[0]);
    unsigned long long largest = 0;
    if (got > 0 && std::sscanf(said, "largest allocation: %llu bytes", &largest) == 1) {
        run.largestBlock = largest;
    }
    return run;
}

class PictureFileMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef VANDREL_ADDRESS_SANITIZER
        GTEST_SKIP() << "resident sizes under the address sanitizer say nothing of the loader's";
#endif
        m_dir =
            fs::temp_directory_path() / ("vandrel_picture_memory_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        const LoadRun tiny = Load(detail::WriteBytes(
            m_dir / "tiny.png", detail::QtEncoded(detail::Rainbow(16, 16), "png")));
        ASSERT_EQ(tiny.status, 0);
        m_baselineKiB = tiny.peakKiB;
    }
    void TearDown() override {
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
    long m_baselineKiB = 0;
};

TEST_F(PictureFileMemoryTest, HostileFilesAreRefusedInBoundedMemoryWithoutHanging) {
    for (const HostileFile& hostile : HostileFiles()) {
        const fs::path dir = m_dir / hostile.what;
        fs::create_directories(dir);
        const LoadRun run = Load(hostile.make(dir));
        EXPECT_EQ(run.status, 1) << hostile.what;
        EXPECT_LT(run.largestBlock, kLargestBlock) << hostile.what;
        EXPECT_LE(run.peakKiB - m_baselineKiB, kMostExtraKiB) << hostile.what;
    }
}

// The largest pictures each way of decoding takes, loaded within the same
// bound: a PNG decoded whole, a JPEG decoded at a reduced size, and a
// progressive JPEG, which libjpeg buffers whole.
TEST_F(PictureFileMemoryTest, TheLargestPicturesLoadInBoundedMemory) {
    const struct {
        const char* what;
        int width;
        int height;
        const char* format;
        bool progressive;
    } cases[] = {
        {"a 14-megapixel PNG", 4320, 3240, "png", false},
        {"a 48-megapixel JPEG", 8000, 6000, "jpeg", false},
        {"a 12-megapixel progressive JPEG", 4000, 3000, "jpeg", true},
    };
    for (const auto& c : cases) {
        const std::string path = detail::WriteBytes(
            m_dir / "large",
            detail::QtEncoded(detail::Rainbow(c.width, c.height), c.format, c.progressive));
        const LoadRun run = Load(path);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_LT(run.largestBlock, kLargestBlock) << c.what;
        EXPECT_LE(run.peakKiB - m_baselineKiB, kMostExtraKiB) << c.what;
    }
}

}  // namespace
