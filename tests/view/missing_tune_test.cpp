// A program built without the second tune: choosing it must leave silence
// and say so in the menu, never play stale or foreign bytes, and the other
// tunes must still play.
#include "platform/base/instance.h"
#include "platform/kernel/resources.h"
#include "res/resource.h"
#include "tests/view/view_fixture.h"

namespace {

constexpr UINT kTuneItems[] = {ID_AUDIO_TUNE1, ID_AUDIO_TUNE2, ID_AUDIO_TUNE3, ID_AUDIO_TUNE4,
                               ID_AUDIO_NOSOUND};

class MissingTuneTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_EQ(FindResourceA(AfxGetInstanceHandle(), "RIFF2", "WAVE"), nullptr)
            << "this program is built without the second tune";
        ASSERT_TRUE(Start());
    }
    void Activate() const { Frame()->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0); }
    void Deactivate() const { Frame()->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0); }
    // The tune the device plays now, from its start, or "" when silent.
    std::string Playing() {
        if (!m_sound.running) {
            return "";
        }
        const std::vector<BYTE> heard = m_sound.Pull(64);
        for (const char* name : {"RIFF1", "RIFF3"}) {
            HMODULE module = AfxGetInstanceHandle();
            const auto* image = static_cast<const BYTE*>(
                LockResource(LoadResource(module, FindResourceA(module, name, "WAVE"))));
            if (heard == std::vector<BYTE>(image + 44, image + 44 + 64)) {
                return name;
            }
        }
        return "something else";
    }
};

TEST_F(MissingTuneTest, ChoosingItLeavesSilenceWithNoSoundChecked) {
    Activate();
    ASSERT_EQ(Playing(), "RIFF1");
    Command(ID_AUDIO_TUNE2);
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(CheckedAmong(kTuneItems), ID_AUDIO_NOSOUND);
    EXPECT_TRUE(m_boxes.empty()) << "nothing is said about it";

    // No tune is current any more, so activation has nothing to resume.
    Deactivate();
    Activate();
    EXPECT_EQ(Playing(), "");

    Command(ID_AUDIO_TUNE3);
    EXPECT_EQ(Playing(), "RIFF3");
    Command(ID_AUDIO_NEXTTUNE);
    EXPECT_EQ(Playing(), "RIFF1") << "after the third comes the first";
    Command(ID_AUDIO_NEXTTUNE);
    EXPECT_EQ(Playing(), "") << "after the first, the missing second";
    EXPECT_EQ(CheckedAmong(kTuneItems), ID_AUDIO_NOSOUND);
    Command(ID_AUDIO_NEXTTUNE);
    EXPECT_EQ(Playing(), "RIFF1") << "from silence, the first again";
}

}  // namespace
