/*
 * Checks the CFile wrapper against real files in a folder made for each test, where SetUp writes a
 * ten-byte file and TearDown deletes the whole folder. The tests cover seeking and short reads,
 * and how a failed open or seek reports its cause, either through a CFileException passed in or by
 * throwing one. They also check that anything but a regular file is refused at once.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/afx/file.h"

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir =
            std::filesystem::temp_directory_path() / ("vandrel_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // The temporary stream is closed at the end of this statement, so all ten bytes are on
        // disk before a test opens the file.
        std::ofstream(m_dir / "ten.bin", std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

TEST_F(FileTest, SeeksAndReadsFromEveryOrigin) {
    CFile file(Path("ten.bin").c_str(), CFile::modeRead | CFile::typeBinary);
    EXPECT_EQ(file.GetLength(), 10u);
    // Traced positions: begin+2 gives 2, then current+3 gives 5. The 3-byte read returns "567" and
    // leaves the position at 8, and end-2 on the ten-byte file gives 8 again.
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    EXPECT_EQ(file.Seek(3, CFile::current), 5);
    char bytes[8] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "567");
    EXPECT_EQ(file.Seek(-2, CFile::end), 8);
    EXPECT_EQ(file.Read(bytes, 8), 2u);  // short at the end
    EXPECT_EQ(std::string(bytes, 2), "89");
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
}

TEST_F(FileTest, FailuresCarryTheirCause) {
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(Path("missing.bin").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(m_dir.string().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_THROW(CFile(Path("missing.bin").c_str(), CFile::modeRead), CFileException);

    ASSERT_TRUE(file.Open(Path("ten.bin").c_str(), CFile::modeRead));
    try {
        // Eleven bytes back from the end of the ten-byte file would be position -1.
        file.Seek(-11, CFile::end);
        ADD_FAILURE() << "seek before the start succeeded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
}

// A FIFO or a device is refused as a folder is, at once: a reading open
// that blocked would wait for a writer for ever, and the program with it.
TEST_F(FileTest, OnlyARegularFileOpens) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    for (const std::string& path : {Path("fifo"), std::string("/dev/null")}) {
        // The open runs on its own thread, so an open that blocks shows up as a timeout instead of
        // hanging the whole test run.
        auto opening = std::async(std::launch::async, [&path] {
            CFile file;
            CFileException error;
            const BOOL opened = file.Open(path.c_str(), CFile::modeRead, &error);
            return std::pair(opened, error.m_cause);
        });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "opening " << path << " blocked";
            // Lets the blocked open go on, so that the test can end.
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            opening.wait();
            ::close(writer);
            continue;
        }
        const auto [opened, cause] = opening.get();
        EXPECT_FALSE(opened) << path;
        EXPECT_EQ(cause, CFileException::accessDenied) << path;
    }
}

}  // namespace
