// Sends one command id to the program's session-bus service COUNT times
// without waiting between calls, as a careless or hostile caller would, then
// waits for every answer and prints how many of each kind came back, a line
// each: "<count> <answer>", the answer "ok" or an error's name.
// Usage: bus_flood SERVICE ID COUNT
#include <QCoreApplication>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bus_flood SERVICE ID COUNT\n");
        return 2;
    }
    const QString service = QString::fromLocal8Bit(argv[1]);
    const uint id = static_cast<uint>(std::strtoul(argv[2], nullptr, 10));
    const int count = std::atoi(argv[3]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::vector<QDBusPendingCall> calls;
    calls.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/korvanth/Vandrel",
                                                           "org.korvanth.Vandrel", "PostCommand");
        call << id;
        calls.push_back(bus.asyncCall(call, 600000));
    }
    std::map<std::string, int> answers;
    for (QDBusPendingCall& call : calls) {
        call.waitForFinished();
        ++answers[call.isError() ? call.error().name().toStdString() : "ok"];
    }
    for (const auto& [answer, times] : answers) {
        std::printf("%d %s\n", times, answer.c_str());
    }
    return 0;
}
