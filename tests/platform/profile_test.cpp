/*
 * Checks the settings-file functions declared in platform/kernel/profile.h: reading integers and
 * strings, rewriting one key while keeping the rest of the file, refusing bad files, values and
 * sizes, and writing through links and around whatever sits at the name of the write's temporary.
 * ProfileTest points VANDREL_PROFILE_DIR at a fresh folder named after the process and the test,
 * so each bare file name given to the functions lands there, and removes that folder afterwards.
 * StderrLines captures what a failed write prints, and ExpectOneFailureLine checks its form.
 * kStaleTemporaries is shared by two tests, and ProfileFolderTest saves and restores the three
 * environment variables that PathFor consults.
 */
#include "platform/kernel/profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test's name, so separate tests and
        // concurrent runs of the binary do not share one; remove_all clears what an earlier run
        // with the same pid left.
        m_dir = fs::temp_directory_path() /
                ("vandrel-profile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        // Only the path is set: the config folder is made by WriteText or by the code under test,
        // which lets WinIniAndStringsAndFolderCreation check the mode the code gives it.
        setenv("VANDREL_PROFILE_DIR", (m_dir / "config").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VANDREL_PROFILE_DIR");
        // Gives the owner full rights back first, since one test leaves the folder at 0500 and
        // remove_all could not empty it otherwise; the error_code overload keeps a missing config
        // folder from throwing.
        fs::permissions(m_dir / "config", fs::perms::owner_all, fs::perm_options::add, m_ignored);
        fs::remove_all(m_dir);
    }

    fs::path File(const char* name) const { return m_dir / "config" / name; }
    void WriteText(const char* name, const std::string& text) const {
        fs::create_directories(m_dir / "config");
        // The stream is a temporary, so it is flushed and closed by the end of the statement,
        // before any call reads the file.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    static std::string ReadPath(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // Copies the raw characters, zero bytes included; a missing file gives an empty string.
        text << in.rdbuf();
        return text.str();
    }
    std::string ReadText(const char* name) const { return ReadPath(File(name)); }
    std::vector<std::string> FolderEntries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        // Sorted, so comparisons do not depend on the order the directory lists its entries.
        std::sort(names.begin(), names.end());
        return names;
    }
    // lstat does not follow a link; the mask keeps the permission, setuid, setgid and sticky bits
    // and drops the file type, so st_mode 0100600 gives 0600.
    static unsigned Mode(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    fs::path m_dir;
    std::error_code m_ignored;
};

// The lines printed on standard error while it lives.
class StderrLines {
public:
    // Members are built in declaration order, so the tmpfile exists and descriptor 2 is saved
    // before the redirect; stdio's buffer is flushed first, so earlier text reaches the real
    // stderr and not the capture.
    StderrLines() : m_file(std::tmpfile()), m_saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(m_file), STDERR_FILENO);
    }
    // Not copyable: two copies would both close the same FILE and restore from the same saved
    // descriptor.
    StderrLines(const StderrLines&) = delete;
    StderrLines& operator=(const StderrLines&) = delete;
    ~StderrLines() {
        Restore();
        std::fclose(m_file);
    }
    // Restores stderr before reading, so nothing printed after Take lands in the capture; each
    // line keeps its newline, and a line over 4095 bytes comes back as several entries.
    std::vector<std::string> Take() {
        Restore();
        std::rewind(m_file);
        std::vector<std::string> lines;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, m_file) != nullptr) {
            lines.emplace_back(buffer);
        }
        return lines;
    }

private:
    // Runs once: m_saved becomes -1, so the destructor after a Take does not redirect or close
    // again.
    void Restore() {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
    }
    std::FILE* m_file;
    int m_saved;
};

// Expects exactly one line, saying that the key could not be saved in the
// file and why.
void ExpectOneFailureLine(const std::vector<std::string>& lines, const std::string& key,
                          const fs::path& file, const std::string& reason) {
    // ASSERT returns from this function on a wrong count, so lines[0] is read only when exactly
    // one line exists.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // The expected start looks like: vandrel: could not save "K" in /tmp/.../config/KORVANTH.INI:
    // , and the reason may appear anywhere after it.
    const std::string start = "vandrel: could not save \"" + key + "\" in " + file.string() + ": ";
    EXPECT_TRUE(lines[0].starts_with(start)) << lines[0];
    EXPECT_NE(lines[0].find(reason, start.size()), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\n")) << lines[0];
}

// A socket file at that path, left behind as a crashed server leaves one.
// It is bound under a short name first: socket addresses hold few bytes.
void MakeSocket(const fs::path& path) {
    // sun_path is a fixed array of about a hundred bytes, too few for some long test paths, so the
    // socket is bound under this short name and then renamed, which moves the socket file without
    // changing its type.
    const fs::path shortPath = fs::temp_directory_path() / ("vs" + std::to_string(::getpid()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most size - 1 bytes keeps the terminator, since the address was zeroed.
    std::strncpy(address.sun_path, shortPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Closing the descriptor leaves the socket file on disk, with nothing listening on it.
    close(fd);
    fs::rename(shortPath, path);
}

TEST_F(ProfileTest, IntegersReadLikeTheOriginal) {
    // Each value, and what a default of 77 reads it as.
    struct Case {
        const char* value;
        UINT expected;
    };
    // Digits are read after leading blanks and one optional sign and stop at the first non-digit,
    // so 0x10 reads as 0; with no digit at all the default 77 comes back; values past int's range
    // are held at INT_MAX or INT_MIN, and negatives come back wrapped, -5 as 4294967291.
    const Case cases[] = {
        {"12abc", 12},
        {"  7  ; comment", 7},
        {"007", 7},
        {"1 2", 1},
        {"+5", 5},
        {"-5", static_cast<UINT>(-5)},
        {"0x10", 0},
        {"abc", 77},
        {"", 77},
        {"-", 77},
        {"+x", 77},
        {"- 5", 77},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"4294967295", INT_MAX},
        {"4294967296", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", static_cast<UINT>(INT_MIN)},
        {"-2147483649", static_cast<UINT>(INT_MIN)},
        {"-99999999999999999999999999", static_cast<UINT>(INT_MIN)},
    };
    // Key i holds case i's value: K0, K1 and so on.
    std::string text = "[Vandrel]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        text += "K" + std::to_string(i) + "=" + cases[i].value + "\n";
    }
    // The extra section puts blanks around its key's '='.
    WriteText("KORVANTH.INI", text + "[WinG]\nDo Not Use = 1\n");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "K" + std::to_string(i);
        EXPECT_EQ(GetPrivateProfileIntA("Vandrel", key.c_str(), 77, "KORVANTH.INI"),
                  cases[i].expected)
            << "'" << cases[i].value << "'";
    }
    // Section and key match whatever their case, and the blanks around the key name are not part
    // of it.
    EXPECT_EQ(GetPrivateProfileIntA("wing", "DO NOT USE", 77, "KORVANTH.INI"), 1u);
    EXPECT_EQ(GetPrivateProfileIntA("Vandrel", "Missing", 77, "KORVANTH.INI"), 77u);
    EXPECT_EQ(GetPrivateProfileIntA("Elsewhere", "K0", 77, "KORVANTH.INI"), 77u);
    // A file that does not exist reads as the default.
    EXPECT_EQ(GetPrivateProfileIntA("WinG", "Do Not Use", 5, "ABSENT.INI"), 5u);
}

TEST_F(ProfileTest, WritesKeepTheRestOfTheFile) {
    WriteText("KORVANTH.INI", "; kept comment\n[WinG]\nDo Not Use=0\n\n[Other]\nx=1\n");
    // A section the file lacks is added at its end.
    ASSERT_TRUE(WritePrivateProfileStringA("Vandrel", "Num Runs", "1", "KORVANTH.INI"));
    // A new key in an existing section, matched here as wing, goes after that section's last key
    // and before its blank line, and the header keeps its own spelling.
    ASSERT_TRUE(WritePrivateProfileStringA("wing", "Force Orientation", "2", "KORVANTH.INI"));
    // Rewriting an existing key replaces its whole line, name included, so the file now spells it
    // as given.
    ASSERT_TRUE(WritePrivateProfileStringA("WinG", "do not use", "1", "KORVANTH.INI"));
    EXPECT_EQ(ReadText("KORVANTH.INI"),
              "; kept comment\n[WinG]\ndo not use=1\nForce Orientation=2\n\n[Other]\nx=1\n"
              "[Vandrel]\nNum Runs=1\n");

    // A null value removes the key; the section header stays with no keys under it.
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "x", nullptr, "KORVANTH.INI"));
    // A null key removes the section: the header, its keys and the blank line after them all go,
    // as the expected text shows.
    ASSERT_TRUE(WritePrivateProfileStringA("WinG", nullptr, nullptr, "KORVANTH.INI"));
    EXPECT_EQ(ReadText("KORVANTH.INI"), "; kept comment\n[Other]\n[Vandrel]\nNum Runs=1\n");
    EXPECT_EQ(FolderEntries(m_dir / "config"), std::vector<std::string>{"KORVANTH.INI"})
        << "no temporary file left behind";
}

TEST_F(ProfileTest, LineEndingsAndOddBytesSurviveAWrite) {
    // The file as found, and what it holds after "J=1" is added to [S]: the
    // last line counts whether or not a line break ends it, CRLF files get
    // CRLF lines, and zero bytes are kept as they were.
    struct Case {
        std::string before;
        std::string after;
    };
    // In the fourth case the unterminated K=5 gets a bare \n while the added line ends in CRLF.
    // The lengths are given because the values hold zero bytes, and in the last case the lone zero
    // byte after the final break counts as an unterminated line, so it gets its own \n before J=1.
    const Case cases[] = {
        {"[S]\nK=5", "[S]\nK=5\nJ=1\n"},
        {"[S]\nK=5\n", "[S]\nK=5\nJ=1\n"},
        {"[S]\r\nK=5\r\n", "[S]\r\nK=5\r\nJ=1\r\n"},
        {"[S]\r\nK=5", "[S]\r\nK=5\nJ=1\r\n"},
        {std::string("[S]\nZ=a\0b\nK=5", 13), std::string("[S]\nZ=a\0b\nK=5\nJ=1\n", 18)},
        {std::string("[S]\nK=5\n\0", 9), std::string("[S]\nK=5\n\0\nJ=1\n", 14)},
    };
    for (const Case& c : cases) {
        WriteText("KORVANTH.INI", c.before);
        // Read before and after the write: K must parse as 5 with the odd bytes around it both
        // times.
        EXPECT_EQ(GetPrivateProfileIntA("S", "K", 0, "KORVANTH.INI"), 5u) << c.before;
        ASSERT_TRUE(WritePrivateProfileStringA("S", "J", "1", "KORVANTH.INI"));
        EXPECT_EQ(ReadText("KORVANTH.INI"), c.after) << c.before;
        EXPECT_EQ(GetPrivateProfileIntA("S", "K", 0, "KORVANTH.INI"), 5u) << c.before;
    }
}

TEST_F(ProfileTest, WinIniAndStringsAndFolderCreation) {
    // WriteProfileStringA names no file: it writes WIN.INI in the profile folder, and this first
    // write also creates that folder.
    ASSERT_TRUE(WriteProfileStringA("WinG", "ProfileMessage", "busy"));
    ASSERT_TRUE(WriteProfileStringA("WinG", "ProfileMessage", ""));
    EXPECT_EQ(ReadText("WIN.INI"), "[WinG]\nProfileMessage=\n") << "empty, not removed";
    EXPECT_EQ(Mode(m_dir / "config"), 0700u) << "a new profile folder is private";

    char buffer[5];
    WritePrivateProfileStringA("S", "K", "longer than buffer", "A.INI");
    // A buffer of 5 holds four characters and the terminator: the value is cut to long, and the
    // count returned leaves the terminator out.
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, sizeof buffer, "A.INI"), 4u);
    EXPECT_STREQ(buffer, "long");
    // The default dflt fits exactly, so it comes back whole with the same count.
    EXPECT_EQ(GetPrivateProfileStringA("S", "Nope", "dflt", buffer, sizeof buffer, "A.INI"), 4u);
    EXPECT_STREQ(buffer, "dflt");
}

TEST_F(ProfileTest, BadFilesAndValuesLoseNothing) {
    // A folder where the file should be cannot be read: defaults, and no write.
    fs::create_directories(File("DIR.INI"));
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "DIR.INI"), 3u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1", "DIR.INI"));
    EXPECT_TRUE(fs::is_directory(File("DIR.INI")));

    // A FIFO would block a reader that opened it as a file.
    ASSERT_EQ(mkfifo(File("FIFO.INI").c_str(), 0600), 0);
    // Both calls return without waiting: the default comes back, and the FIFO stays a FIFO.
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "FIFO.INI"), 3u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1", "FIFO.INI"));
    EXPECT_TRUE(fs::is_fifo(File("FIFO.INI")));

    // Too large to be a settings file: read as defaults, left untouched.
    const std::string huge = "[S]\nK=9\n" + std::string(vandrel::profile::kLargestProfile, ';');
    // kLargestProfile semicolons after 8 bytes of text put the file 8 bytes over the limit; K=9
    // sits at its start, yet the whole file is refused, not read in part.
    WriteText("HUGE.INI", huge);
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "HUGE.INI"), 3u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1", "HUGE.INI"));
    EXPECT_EQ(ReadText("HUGE.INI"), huge);

    // Binary junk and empty section names parse as no keys at all.
    WriteText("JUNK.INI", std::string("\0\xff[\n=\n[S\nK", 11));
    // No complete line survives: [S lacks its closing bracket, the = line names no key and K has
    // no '='.
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "JUNK.INI"), 3u);
    // Headers holding nothing, a space or a tab all name the empty section, so K=4 belongs to it
    // and not to S.
    WriteText("EMPTY.INI", "[]\n[ ]\n[\t]\nK=4\n");
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "EMPTY.INI"), 3u);
    EXPECT_EQ(GetPrivateProfileIntA("", "K", 3, "EMPTY.INI"), 4u);
    EXPECT_TRUE(WritePrivateProfileStringA("S", "K", "5", "EMPTY.INI"));
    // The new [S] is appended at the end, and the three empty-named headers stay as they were.
    EXPECT_EQ(ReadText("EMPTY.INI"), "[]\n[ ]\n[\t]\nK=4\n[S]\nK=5\n");

    // Values that would inject lines are refused.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1\n[Evil]", "NEW.INI"));
    // Both refusals come before any file is made, so NEW.INI never appears.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K=1", "2", "NEW.INI"));
    EXPECT_FALSE(fs::exists(File("NEW.INI")));

    // Neither NEW.INI nor any .tmp is present.
    EXPECT_EQ(
        FolderEntries(m_dir / "config"),
        (std::vector<std::string>{"DIR.INI", "EMPTY.INI", "FIFO.INI", "HUGE.INI", "JUNK.INI"}))
        << "no temporary left beside a file that was not written";
}

TEST_F(ProfileTest, AFileAtTheSizeLimitWithALongSectionNameIsReadAndWritten) {
    // One section name as long as half the file over as many lines: a
    // parser that copied the name into every line would need gigabytes. The
    // write takes the file exactly to the limit, where it still reads.
    const std::string added = "[WinG]\nDo Not Use=1\n";
    // added is 20 bytes and tail 21, so name is half - 23 long and the file is 1 + (half - 23) + 1
    // + half + 21 = 2 * half bytes; the ASSERT below holds when the limit minus 20 is even, and
    // the 20 added bytes then reach the limit exactly.
    const std::size_t half = (vandrel::profile::kLargestProfile - added.size()) / 2;
    const std::string tail = "[Vandrel]\nNum Runs=4\n";
    const std::string name(half - 2 - tail.size(), 'S');
    WriteText("KORVANTH.INI", "[" + name + "]" + std::string(half, '\n') + tail);
    const std::string before = ReadText("KORVANTH.INI");
    ASSERT_EQ(before.size() + added.size(), vandrel::profile::kLargestProfile);
    // The key must be found past a header nearly a quarter of the limit long and half the limit in
    // blank lines.
    EXPECT_EQ(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, "KORVANTH.INI"), 4u);
    ASSERT_TRUE(WritePrivateProfileStringA("WinG", "Do Not Use", "1", "KORVANTH.INI"));
    // The key goes in a new [WinG] section appended at the end.
    EXPECT_EQ(ReadText("KORVANTH.INI"), before + added);
    EXPECT_EQ(GetPrivateProfileIntA("WinG", "Do Not Use", 0, "KORVANTH.INI"), 1u);
}

TEST_F(ProfileTest, AWriteThatWouldPassTheSizeLimitIsRefusedAndSaysWhy) {
    // Ten bytes short of the limit: the count's new section would take it
    // past, after which every run would read the file as defaults.
    const std::string text =
        "[WinG]\nDo Not Use=1\n" + std::string(vandrel::profile::kLargestProfile - 31, ';') + "\n";
    // 20 + (limit - 31) + 1 = limit - 10 bytes; a new [Vandrel] section holding Num Runs=1 adds
    // 21, 11 past the limit.
    WriteText("KORVANTH.INI", text);
    StderrLines errors;
    EXPECT_FALSE(WritePrivateProfileStringA("Vandrel", "Num Runs", "1", "KORVANTH.INI"));
    ExpectOneFailureLine(errors.Take(), "Num Runs", File("KORVANTH.INI"), "256 KiB");
    // EXPECT_TRUE rather than EXPECT_EQ, so a failure prints only the short message and not two
    // strings near the size limit.
    EXPECT_TRUE(ReadText("KORVANTH.INI") == text) << "the file was changed";
    EXPECT_EQ(GetPrivateProfileIntA("WinG", "Do Not Use", 0, "KORVANTH.INI"), 1u);
    EXPECT_EQ(FolderEntries(m_dir / "config"), std::vector<std::string>{"KORVANTH.INI"});
}

TEST_F(ProfileTest, WritesKeepPermissionsAndLinks) {
    // Under umask 022 a file opened with the usual 0666 comes out 0644, so 0600 shows the code
    // asks for the private mode itself.
    const mode_t oldMask = umask(022);
    // A new file is private; an existing one keeps its mode.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", "NEW.INI"));
    EXPECT_EQ(Mode(File("NEW.INI")), 0600u);
    // Each mode is set on the existing file before the rewrite and must survive it, group and
    // other bits included.
    for (const unsigned mode : {0600u, 0640u, 0604u}) {
        WriteText("KEPT.INI", "[S]\nK=1\n");
        fs::permissions(File("KEPT.INI"), static_cast<fs::perms>(mode));
        ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "2", "KEPT.INI"));
        EXPECT_EQ(Mode(File("KEPT.INI")), mode);
    }
    umask(oldMask);

    // A link, relative, into another folder: the target is replaced there
    // and the link stays a link.
    fs::create_directories(m_dir / "dotfiles");
    std::ofstream(m_dir / "dotfiles" / "real.ini") << "; mine\n[Vandrel]\nNum Runs=3\n";
    fs::permissions(m_dir / "dotfiles" / "real.ini", static_cast<fs::perms>(0600));
    // The link's target is relative to the config folder, so it resolves to dotfiles/real.ini
    // beside it.
    fs::create_symlink("../dotfiles/real.ini", File("KORVANTH.INI"));
    EXPECT_EQ(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, "KORVANTH.INI"), 3u);
    ASSERT_TRUE(WritePrivateProfileStringA("Vandrel", "Num Runs", "4", "KORVANTH.INI"));
    EXPECT_TRUE(fs::is_symlink(File("KORVANTH.INI")));
    EXPECT_EQ(ReadPath(m_dir / "dotfiles" / "real.ini"), "; mine\n[Vandrel]\nNum Runs=4\n");
    EXPECT_EQ(Mode(m_dir / "dotfiles" / "real.ini"), 0600u);
    // Only real.ini in dotfiles: the temporary made beside the target is gone.
    EXPECT_EQ(FolderEntries(m_dir / "dotfiles"), std::vector<std::string>{"real.ini"});

    // A dangling link: its target is created.
    fs::create_symlink(m_dir / "dotfiles" / "later.ini", File("LATER.INI"));
    // The link's target is absolute and does not exist yet; the write creates it as a file behind
    // the link, not in the link's place.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", "LATER.INI"));
    EXPECT_TRUE(fs::is_symlink(File("LATER.INI")));
    EXPECT_EQ(ReadPath(m_dir / "dotfiles" / "later.ini"), "[S]\nK=1\n");

    // A loop reads as defaults and is not written.
    fs::create_symlink("LOOP2.INI", File("LOOP1.INI"));
    fs::create_symlink("LOOP1.INI", File("LOOP2.INI"));
    // Two links pointing at each other never reach a file: the read gives the default, the write
    // fails, and LOOP1 still points to LOOP2.
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 3, "LOOP1.INI"), 3u);
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "1", "LOOP1.INI"));
    EXPECT_EQ(fs::read_symlink(File("LOOP1.INI")), "LOOP2.INI");
}

TEST_F(ProfileTest, ALinkedProfileFolderIsWrittenThrough) {
    fs::create_directories(m_dir / "real");
    // The whole config folder is a link, so the file is made through it in real, and the link is
    // not replaced by a folder.
    fs::create_symlink(m_dir / "real", m_dir / "config");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "1", "KORVANTH.INI"));
    EXPECT_EQ(ReadPath(m_dir / "real" / "KORVANTH.INI"), "[S]\nK=1\n");
    EXPECT_TRUE(fs::is_symlink(m_dir / "config"));
}

TEST_F(ProfileTest, AReadOnlyFolderRefusesTheWriteAndKeepsTheFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop root";
    }
    WriteText("KORVANTH.INI", "[S]\nK=1\n");
    // 0500 lets the file be read but nothing be created or renamed in the folder, so the write
    // cannot replace it; TearDown gives the write right back.
    fs::permissions(m_dir / "config", static_cast<fs::perms>(0500));
    StderrLines errors;
    EXPECT_FALSE(WritePrivateProfileStringA("S", "K", "2", "KORVANTH.INI"));
    // The reason is strerror's text for EACCES.
    ExpectOneFailureLine(errors.Take(), "K", File("KORVANTH.INI"), "Permission denied");
    EXPECT_EQ(GetPrivateProfileIntA("S", "K", 0, "KORVANTH.INI"), 1u);
}

TEST_F(ProfileTest, ATemporaryLeftByACrashIsReplacedAndConcurrentWritersLoseNothing) {
    WriteText("KORVANTH.INI", "[Vandrel]\nNum Runs=5\n");
    // A regular file, as an interrupted write would leave one, sits at the temporary's name.
    WriteText("KORVANTH.INI.tmp", "half of an earlier wri");
    ASSERT_TRUE(WritePrivateProfileStringA("Vandrel", "Num Runs", "6", "KORVANTH.INI"));
    EXPECT_EQ(ReadText("KORVANTH.INI"), "[Vandrel]\nNum Runs=6\n");
    // The stale file is gone afterwards, not left beside the settings file.
    EXPECT_EQ(FolderEntries(m_dir / "config"), std::vector<std::string>{"KORVANTH.INI"});

    // Writers that each own a key: every key's last value is there in the
    // end, so no writer's read-modify-write overlapped another's.
    constexpr int kWriters = 4;
    constexpr int kRounds = 25;
    std::vector<std::thread> writers;
    // One count per writer, each thread touching only its own element, so the vector needs no
    // lock.
    std::vector<int> failures(kWriters);
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w, &failures] {
            const std::string key = "W" + std::to_string(w);
            for (int round = 1; round <= kRounds; ++round) {
                const std::string value = std::to_string(round);
                // A false return counts as a failure; writer w writes W<w> with rounds 1 to 25, so
                // 25 must be there in the end.
                failures[static_cast<std::size_t>(w)] +=
                    WritePrivateProfileStringA("Race", key.c_str(), value.c_str(), "KORVANTH.INI")
                        ? 0
                        : 1;
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    for (int w = 0; w < kWriters; ++w) {
        EXPECT_EQ(failures[static_cast<std::size_t>(w)], 0);
        const std::string key = "W" + std::to_string(w);
        EXPECT_EQ(GetPrivateProfileIntA("Race", key.c_str(), 0, "KORVANTH.INI"),
                  static_cast<UINT>(kRounds));
    }
    // Num Runs, written before the threads, survives all their rewrites.
    EXPECT_EQ(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, "KORVANTH.INI"), 6u);
}

TEST_F(ProfileTest, ACountGoesUpFromWhatTheFileHoldsWhenItIsCounted) {
    // The value as found, and what it is after one more: read as
    // GetPrivateProfileIntA reads it, and held at the largest.
    struct Case {
        std::optional<std::string> before;
        const char* after;
    };
    // ' 7 ; runs' reads as 7 and the whole value is replaced, comment included; none reads as 0
    // and becomes 1; 2147483647 stays where it is, and 99999999999 reads as INT_MAX and stays
    // there too.
    const Case cases[] = {
        {std::nullopt, "1"},
        {"41", "42"},
        {" 7 ; runs", "8"},
        {"none", "1"},
        {"-3", "-2"},
        {"2147483646", "2147483647"},
        {"2147483647", "2147483647"},
        {"99999999999", "2147483647"},
    };
    for (const Case& c : cases) {
        // Without a before value there is no Num Runs line, and the count is added as the first
        // key of [Vandrel], ahead of [WinG].
        const std::string count = c.before ? "Num Runs=" + *c.before + "\n" : "";
        WriteText("KORVANTH.INI", "; mine\n[Vandrel]\n" + count + "[WinG]\nDo Not Use=1\n");
        ASSERT_TRUE(vandrel::profile::IncrementInt("Vandrel", "Num Runs", "KORVANTH.INI"));
        EXPECT_EQ(ReadText("KORVANTH.INI"), "; mine\n[Vandrel]\nNum Runs=" + std::string(c.after) +
                                                "\n[WinG]\nDo Not Use=1\n")
            << c.before.value_or("(missing)");
    }

    // Counters at work at the same time: none of their counts is lost.
    constexpr int kCounters = 4;
    constexpr int kRounds = 25;
    WriteText("KORVANTH.INI", "[Vandrel]\nNum Runs=10\n");
    std::vector<std::thread> counters;
    for (int i = 0; i < kCounters; ++i) {
        // The lambda captures nothing: kRounds is a constant and needs no capture.
        counters.emplace_back([] {
            for (int round = 0; round < kRounds; ++round) {
                // The result is not checked here; a lost or failed increment shows as a total
                // below 110.
                vandrel::profile::IncrementInt("Vandrel", "Num Runs", "KORVANTH.INI");
            }
        });
    }
    for (std::thread& counter : counters) {
        counter.join();
    }
    // 10 + 4 x 25 = 110.
    EXPECT_EQ(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, "KORVANTH.INI"),
              static_cast<UINT>(10 + kCounters * kRounds));
}

// What a crash, a hard-link backup or the user may leave at the name of the
// temporary, made at that path.
struct LeftAtTheTemporary {
    const char* what;
    std::function<void(const fs::path& at, const fs::path& other)> make;
};

// Writing through the hard link or following the symbolic link would change other, opening the
// FIFO for reading would wait for a writer, and the folder cannot be written as a file.
const LeftAtTheTemporary kStaleTemporaries[] = {
    {"a hard link to another file",
     [](const fs::path& at, const fs::path& other) { fs::create_hard_link(other, at); }},
    {"a symbolic link to another file",
     [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }},
    {"an empty folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    {"a FIFO",
     [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0) << at; }},
    {"a socket", [](const fs::path& at, const fs::path&) { MakeSocket(at); }},
};

TEST_F(ProfileTest, WhateverIsLeftAtTheTemporaryIsClearedAndNeverWrittenInto) {
    fs::create_directories(m_dir / "elsewhere");
    const fs::path other = m_dir / "elsewhere" / "precious.txt";
    for (const LeftAtTheTemporary& left : kStaleTemporaries) {
        // The same checks run for WIN.INI as for KORVANTH.INI.
        for (const char* name : {"KORVANTH.INI", "WIN.INI"}) {
            const std::string context = std::string(left.what) + " at " + name + ".tmp";
            std::ofstream(other) << "the user's own\n";
            WriteText(name, "[Vandrel]\nNum Runs=5\n");
            const fs::path temporary = File(name).string() + ".tmp";
            // Placed after the settings file is written, so only the temporary's name holds the
            // stale thing.
            left.make(temporary, other);
            StderrLines errors;
            EXPECT_TRUE(WritePrivateProfileStringA("Vandrel", "Num Runs", "6", name)) << context;
            // Clearing a stale temporary prints nothing.
            EXPECT_EQ(errors.Take(), std::vector<std::string>{}) << context;
            EXPECT_EQ(ReadText(name), "[Vandrel]\nNum Runs=6\n") << context;
            EXPECT_EQ(ReadPath(other), "the user's own\n") << context;
            // symlink_status, so a dangling link left at the name still counts as existing.
            EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << context;
            // Cleanup runs whatever the checks found, and the settings file goes too, so each pass
            // starts without one.
            fs::remove_all(temporary);
            fs::remove(File(name));
        }
    }
}

TEST_F(ProfileTest, WritersThatFindTheSameStaleTemporaryAllGetThrough) {
    // Each round leaves something at the temporary's name and lets four
    // writers at it at once: each must clear only what is stale, never
    // another writer's temporary, so every key ends with its last value.
    constexpr int kWriters = 4;
    constexpr int kRounds = 40;
    fs::create_directories(m_dir / "elsewhere");
    fs::create_directories(m_dir / "config");
    const fs::path other = m_dir / "elsewhere" / "precious.txt";
    std::ofstream(other) << "the user's own\n";
    const fs::path temporary = File("KORVANTH.INI").string() + ".tmp";
    int failures = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // round % 5 cycles through the five kinds, each appearing eight times in 40 rounds.
        kStaleTemporaries[round % std::size(kStaleTemporaries)].make(temporary, other);
        // The latch holds each writer until all four have arrived, so their calls start together
        // against the same stale thing.
        std::latch start(kWriters);
        std::vector<std::thread> writers;
        std::vector<int> written(kWriters);
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([w, round, &start, &written] {
                const std::string key = "W" + std::to_string(w);
                const std::string value = std::to_string(round);
                start.arrive_and_wait();
                written[static_cast<std::size_t>(w)] =
                    WritePrivateProfileStringA("Race", key.c_str(), value.c_str(), "KORVANTH.INI");
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
        for (int w = 0; w < kWriters; ++w) {
            const std::string key = "W" + std::to_string(w);
            const UINT value = GetPrivateProfileIntA("Race", key.c_str(), 0, "KORVANTH.INI");
            // One failure for each writer whose write returned false or whose key does not read
            // back as this round's value.
            failures += written[static_cast<std::size_t>(w)] && value == UINT(round) ? 0 : 1;
        }
        // ASSERT stops at the first leftover, since the next round's maker could not place its
        // thing where something already is.
        ASSERT_FALSE(fs::exists(fs::symlink_status(temporary))) << "round " << round;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ReadPath(other), "the user's own\n");
}

TEST_F(ProfileTest, ATemporaryThatCannotBeClearedFailsTheWriteAndSaysWhy) {
    // Each keeps the write from happening: the settings file and the thing in
    // the way stay as they were, and one line says what happened.
    struct Case {
        const char* what;
        std::function<std::optional<int>(const fs::path& at)> make;  // a descriptor to close
        const char* reason;
    };
    std::vector<Case> cases = {
        {"a folder that is not empty",
         [](const fs::path& at) {
             fs::create_directories(at / "inside");
             return std::nullopt;
         },
         "not empty"},
        {"a temporary another writer holds locked",
         [](const fs::path& at) {
             // The descriptor is returned so the exclusive lock lasts through the write; the loop
             // closes it afterwards.
             const int fd = open(at.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             EXPECT_EQ(flock(fd, LOCK_EX), 0);
             return std::optional(fd);
         },
         "locked"},
    };
    if (geteuid() == 0) {
        // Only root can give a file away; other users are skipped this case.
        cases.push_back({"another user's file",
                         [](const fs::path& at) {
                             std::ofstream(at) << "theirs\n";
                             // A uid and gid other than root's, so the file no longer belongs to
                             // the runner.
                             EXPECT_EQ(chown(at.c_str(), 65534, 65534), 0);
                             return std::nullopt;
                         },
                         "belongs to another user"});
    }
    for (const Case& c : cases) {
        WriteText("KORVANTH.INI", "[Vandrel]\nNum Runs=5\n");
        const fs::path temporary = File("KORVANTH.INI").string() + ".tmp";
        const std::optional<int> held = c.make(temporary);
        // The type before the write, compared afterwards to show the thing was neither removed nor
        // replaced.
        const auto before = fs::symlink_status(temporary).type();
        StderrLines errors;
        EXPECT_FALSE(WritePrivateProfileStringA("Vandrel", "Num Runs", "6", "KORVANTH.INI"))
            << c.what;
        ExpectOneFailureLine(errors.Take(), "Num Runs", File("KORVANTH.INI"), c.reason);
        EXPECT_EQ(ReadText("KORVANTH.INI"), "[Vandrel]\nNum Runs=5\n") << c.what;
        EXPECT_EQ(fs::symlink_status(temporary).type(), before) << c.what;
        if (held) {
            close(*held);
        }
        // Cleared so the next case starts with nothing at the name.
        fs::remove_all(temporary);
    }
}

TEST_F(ProfileTest, AFullOrReadOnlyDiskFailsTheWriteAndSaysWhy) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system of our own needs root";
    }
    // In a mount namespace of this process's own, so that nothing is left
    // mounted whatever becomes of the test.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        GTEST_SKIP() << "no mount namespace of our own: " << std::strerror(errno);
    }
    const fs::path folder = m_dir / "config";
    const std::string text = "[Vandrel]\nNum Runs=5\n";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"a full disk",
         [&] {
             // Writes 4 KiB blocks until the 64 KiB tmpfs refuses one.
             std::ofstream filler(folder / "filler", std::ios::binary);
             const std::string block(4096, 'x');
             while (filler.write(block.data(), block.size())) {
             }
         },
         "No space left on device"},
        {"a read-only disk",
         [&] {
             // Remounts this folder's tmpfs read-only after the file was written, so it can be
             // read but not replaced.
             ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
                 << std::strerror(errno);
         },
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        fs::create_directories(folder);
        // A fresh 64 KiB tmpfs over the config folder for each case, its root at mode 0700.
        ASSERT_EQ(mount("vandrel-test", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700"), 0)
            << std::strerror(errno);
        WriteText("KORVANTH.INI", text);
        c.spoil();
        StderrLines errors;
        EXPECT_FALSE(WritePrivateProfileStringA("Vandrel", "Num Runs", "6", "KORVANTH.INI"))
            << c.what;
        ExpectOneFailureLine(errors.Take(), "Num Runs", File("KORVANTH.INI"), c.reason);
        EXPECT_EQ(ReadText("KORVANTH.INI"), text) << c.what;
        // A failed write leaves no temporary behind.
        EXPECT_FALSE(fs::exists(File("KORVANTH.INI.tmp"))) << c.what;
        // MNT_DETACH unmounts even while something still uses the mount; the tmpfs goes with all
        // that was written to it, and the empty folder beneath is back for the next case.
        ASSERT_EQ(umount2(folder.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
}

// The environment variables that choose the profile folder, set or unset
// for one case and restored after.
class ProfileFolderTest : public ::testing::Test {
protected:
    // m_saved[i] holds the value kNames[i] had at SetUp, or nullopt when it was unset.
    static constexpr const char* kNames[] = {"VANDREL_PROFILE_DIR", "XDG_CONFIG_HOME", "HOME"};
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(value != nullptr ? std::optional<std::string>(value)
                                                  : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            Put(kNames[i], m_saved[i]);
        }
    }
    // nullopt unsets the variable, so unset and empty stay distinct cases.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::vector<std::optional<std::string>> m_saved;
};

TEST_F(ProfileFolderTest, EnvironmentChoosesTheFolderButNeverTheCurrentOne) {
    const passwd* user = getpwuid(getuid());
    // An empty expected path stands for a user with no password-database entry; those cases are
    // skipped below.
    const std::string fromPasswd =
        user != nullptr ? std::string(user->pw_dir) + "/.config/vandrel/K.INI" : "";
    struct Case {
        std::optional<std::string> profileDir, configHome, home;
        std::string expected;
    };
    const std::optional<std::string> unset;
    // An absolute VANDREL_PROFILE_DIR is used as it is; otherwise an absolute XDG_CONFIG_HOME
    // gives <it>/vandrel, then an absolute HOME gives <it>/.config/vandrel, and with neither the
    // password database's home is used; empty and relative values count as unset.
    const Case cases[] = {
        {"/p", "/x", "/h", "/p/K.INI"},
        {"", "/x", "/h", "/x/vandrel/K.INI"},
        {unset, "/x", "/h", "/x/vandrel/K.INI"},
        {unset, "", "/h", "/h/.config/vandrel/K.INI"},
        {unset, "relative", "/h", "/h/.config/vandrel/K.INI"},
        {unset, unset, "/h", "/h/.config/vandrel/K.INI"},
        {unset, unset, unset, fromPasswd},
        {unset, unset, "", fromPasswd},
        {unset, "x", "relative", fromPasswd},
        // A relative folder would be the current one, wherever that is.
        {".", "/x", "/h", "/x/vandrel/K.INI"},
        {"sub", unset, "/h", "/h/.config/vandrel/K.INI"},
        {"../up", "relative", unset, fromPasswd},
    };
    for (const Case& c : cases) {
        Put("VANDREL_PROFILE_DIR", c.profileDir);
        Put("XDG_CONFIG_HOME", c.configHome);
        Put("HOME", c.home);
        // The variables are set before the skip, and TearDown restores them.
        if (c.expected.empty()) {
            continue;  // this user has no entry in the password database
        }
        EXPECT_EQ(vandrel::profile::PathFor("K.INI"), c.expected)
            << c.profileDir.value_or("(unset)") << " " << c.configHome.value_or("(unset)") << " "
            << c.home.value_or("(unset)");
    }
    // An absolute file name is returned as it is, whatever environment the last case left.
    EXPECT_EQ(vandrel::profile::PathFor("/abs/x.ini"), "/abs/x.ini");
}

}  // namespace
