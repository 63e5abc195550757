#include "platform/ipc/command_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>

#include <vector>

namespace {

// Runs `gdbus call` against our service, pumping events while it waits, as
// the program's own loop does. Returns gdbus's exit code and its output.
std::pair<int, std::string> CallWithGdbus(const char* method, const QString& argument) {
    QProcess gdbus;
    gdbus.setProcessChannelMode(QProcess::MergedChannels);
    gdbus.start("gdbus", {"call", "--session", "--dest", vandrel::ipc::kServiceName,
                          "--object-path", vandrel::ipc::kObjectPath, "--method",
                          QString("%1.%2").arg(vandrel::ipc::kInterfaceName, method), argument});
    while (!gdbus.waitForFinished(10)) {
        if (gdbus.state() == QProcess::NotRunning) {
            break;
        }
        QCoreApplication::processEvents();
    }
    return {gdbus.exitCode(), gdbus.readAll().toStdString()};
}

// Calls with a raw argument of any type, as a caller that ignores the
// declaration would: the error's name, empty on success.
std::string ErrorOfRawCall(const QVariant& argument) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(vandrel::ipc::kServiceName, vandrel::ipc::kObjectPath,
                                       vandrel::ipc::kInterfaceName, "PostCommand");
    call << argument;
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 10000);
    while (!pending.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return pending.isError() ? pending.error().name().toStdString() : std::string();
}

class CommandServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        int argc = 1;
        static char name[] = "command_service_test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            m_app = std::make_unique<QCoreApplication>(argc, argv);
        }
        ASSERT_TRUE(vandrel::ipc::StartCommandService(
            {[this](UINT id) {
                 if (id < 32768) {
                     return vandrel::ipc::PostResult::Unknown;
                 }
                 if (id == kRefusedWhileBusy) {
                     return vandrel::ipc::PostResult::Busy;
                 }
                 m_posted.push_back(id);
                 return vandrel::ipc::PostResult::Posted;
             },
             [](UINT pane) -> std::optional<std::string> {
                 if (pane > 1) {
                     return std::nullopt;
                 }
                 return pane == 0 ? "Rendered 100 frames in 1 second" : "Fps = 60";
             }}));
    }
    void TearDown() override { vandrel::ipc::StopCommandService(); }

    static constexpr UINT kRefusedWhileBusy = 32784;

    std::unique_ptr<QCoreApplication> m_app;
    std::vector<UINT> m_posted;
};

TEST_F(CommandServiceTest, PostsDefinedCommandsAndRefusesOthersByName) {
    const auto [okStatus, okOutput] = CallWithGdbus("PostCommand", "32820");
    EXPECT_EQ(okStatus, 0) << okOutput;
    EXPECT_EQ(m_posted, std::vector<UINT>{32820});

    struct Refusal {
        const char* argument;
        const char* error;
    };
    for (const Refusal& refusal : {
             Refusal{"5", vandrel::ipc::kUnknownCommandError},
             Refusal{"32784", vandrel::ipc::kBusyError},
         }) {
        const auto [status, output] = CallWithGdbus("PostCommand", refusal.argument);
        EXPECT_NE(status, 0) << refusal.argument;
        EXPECT_NE(output.find(refusal.error), std::string::npos) << refusal.argument << output;
    }
    EXPECT_EQ(m_posted.size(), 1u);

    // Not a number at all, and a negative one: the caller's mistake, named as
    // such rather than as an unknown object.
    EXPECT_EQ(ErrorOfRawCall(QString("32820")), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(ErrorOfRawCall(-1), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(m_posted.size(), 1u);
    // gdbus sends a signed number when it cannot read the declaration.
    EXPECT_EQ(ErrorOfRawCall(32821), "");
    EXPECT_EQ(m_posted, (std::vector<UINT>{32820, 32821}));
}

TEST_F(CommandServiceTest, ReadsPaneTexts) {
    const auto [status, output] = CallWithGdbus("GetPaneText", "0");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "('Rendered 100 frames in 1 second',)\n");
    const auto [missingStatus, missingOutput] = CallWithGdbus("GetPaneText", "7");
    EXPECT_NE(missingStatus, 0);
    EXPECT_NE(missingOutput.find("NoSuchPane"), std::string::npos) << missingOutput;
}

TEST(CommandServiceWithoutBusTest, NoSessionBusMeansNoServiceAndNothingElse) {
    EXPECT_FALSE(
        vandrel::ipc::StartCommandService({[](UINT) { return vandrel::ipc::PostResult::Posted; },
                                           [](UINT) { return std::string(); }}));
    vandrel::ipc::StopCommandService();
}

}  // namespace
