/*
 * Tests the session-bus command service from outside, through the gdbus tool or raw Qt D-Bus
 * messages. Each fixture test starts the service with handlers that record posted command ids and
 * answer two pane texts. It then checks exit codes, error names and which ids reached the handler.
 * The service answers in this process, so every helper keeps the Qt event loop running while it
 * waits for a reply. Other tests cover a second copy that finds the well-known name taken, and a
 * start without a session bus.
 */
#include "platform/ipc/command_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>

#include <string>
#include <vector>

namespace {

// Runs `gdbus call` against our service, pumping events while it waits, as
// the program's own loop does. Returns gdbus's exit code and its output.
std::pair<int, std::string> CallWithGdbus(const char* method, const QString& argument,
                                          const QString& destination = vandrel::ipc::kServiceName) {
    QProcess gdbus;
    // Merging stderr into the output lets callers find gdbus's error names in the returned text.
    gdbus.setProcessChannelMode(QProcess::MergedChannels);
    gdbus.start("gdbus", {"call", "--session", "--dest", destination, "--object-path",
                          vandrel::ipc::kObjectPath, "--method",
                          QString("%1.%2").arg(vandrel::ipc::kInterfaceName, method), argument});
    // Each wait blocks only 10 ms so this process can answer the call. The state check ends the
    // loop if gdbus never started, where waitForFinished would keep returning false.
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
    // The value goes in with whatever D-Bus type QVariant gives it, a string or a signed int, not
    // the type the method declares.
    call << argument;
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 10000);
    // Waits at most 10 ms per round, so the service here can receive and answer its own call.
    while (!pending.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return pending.isError() ? pending.error().name().toStdString() : std::string();
}

class CommandServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        int argc = 1;
        // argv's storage is static so it outlives the application built from it. An application is
        // created only when none exists, and this fixture owns it.
        static char name[] = "command_service_test";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) {
            m_app = std::make_unique<QCoreApplication>(argc, argv);
        }
        // StartCommandService returns the bus name it answers under, which here must be the
        // well-known one.
        ASSERT_EQ(vandrel::ipc::StartCommandService(Handlers()), vandrel::ipc::kServiceName);
    }
    void TearDown() override { vandrel::ipc::StopCommandService(); }

    vandrel::ipc::CommandHandlers Handlers() {
        // Ids below 32768 are unknown, and the two chosen ids are refused as dialog-open and busy.
        // Every other id is recorded and reported as posted.
        return {[this](UINT id) {
                    if (id < 32768) {
                        return vandrel::ipc::PostResult::Unknown;
                    }
                    if (id == kRefusedWhileBoxOpen) {
                        return vandrel::ipc::PostResult::DialogOpen;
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
                }};
    }

    static constexpr UINT kRefusedWhileBoxOpen = 32784;
    static constexpr UINT kRefusedWhileBusy = 32783;

    std::unique_ptr<QCoreApplication> m_app;
    std::vector<UINT> m_posted;
};

TEST_F(CommandServiceTest, PostsDefinedCommandsAndRefusesOthersByName) {
    // gdbus sends 32820 as text typed from the declaration, and it must be the only id recorded.
    const auto [okStatus, okOutput] = CallWithGdbus("PostCommand", "32820");
    EXPECT_EQ(okStatus, 0) << okOutput;
    EXPECT_EQ(m_posted, std::vector<UINT>{32820});

    struct Refusal {
        const char* argument;
        const char* error;
    };
    // Each refusal must make gdbus exit non-zero with the error's name in its output; 5 fails the
    // id below 32768 rule.
    for (const Refusal& refusal : {
             Refusal{"5", vandrel::ipc::kUnknownCommandError},
             Refusal{"32784", vandrel::ipc::kDialogOpenError},
             Refusal{"32783", vandrel::ipc::kBusyError},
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
    // gdbus prints the reply as a one-element tuple.
    EXPECT_EQ(output, "('Rendered 100 frames in 1 second',)\n");
    const auto [missingStatus, missingOutput] = CallWithGdbus("GetPaneText", "7");
    EXPECT_NE(missingStatus, 0);
    EXPECT_NE(missingOutput.find("NoSuchPane"), std::string::npos) << missingOutput;
}

// Started while another copy owns the well-known name, the service answers
// under a name of its own and says which, rather than letting its callers
// reach the other copy.
TEST_F(CommandServiceTest, ASecondCopyAnswersUnderANameOfItsOwn) {
    // The fixture's service is stopped so that a separate connection can take the well-known name
    // first.
    vandrel::ipc::StopCommandService();
    QDBusConnection firstCopy =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "first copy");
    ASSERT_TRUE(firstCopy.registerService(vandrel::ipc::kServiceName));

    testing::internal::CaptureStderr();
    const auto name = vandrel::ipc::StartCommandService(Handlers());
    const std::string said = testing::internal::GetCapturedStderr();
    // The fallback name is the well-known name plus ".instance" and this process's id.
    const std::string own = std::string(vandrel::ipc::kServiceName) + ".instance" +
                            std::to_string(QCoreApplication::applicationPid());
    ASSERT_EQ(name, own);
    EXPECT_EQ(said, "vandrel: org.korvanth.Vandrel is taken by another copy; this one answers as " +
                        own + "\n");

    // Callers must be able to reach this copy by its own name.
    const auto [status, output] =
        CallWithGdbus("PostCommand", "32820", QString::fromStdString(own));
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(m_posted, std::vector<UINT>{32820});
    firstCopy.unregisterService(vandrel::ipc::kServiceName);
    QDBusConnection::disconnectFromBus("first copy");
}

TEST(CommandServiceWithoutBusTest, NoSessionBusMeansNoServiceAndNothingElse) {
    // The start's result must test false, and Stop is then called after the failed start.
    EXPECT_FALSE(
        vandrel::ipc::StartCommandService({[](UINT) { return vandrel::ipc::PostResult::Posted; },
                                           [](UINT) { return std::string(); }}));
    vandrel::ipc::StopCommandService();
}

}  // namespace
