#include "platform/ipc/command_service.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>

#include <memory>
#include <utility>

namespace vandrel::ipc {
namespace {

// Handled by hand rather than through a generated adaptor: two methods do
// not justify a meta-object compiler step in the build.
class CommandObject final : public QDBusVirtualObject {
public:
    explicit CommandObject(CommandHandlers handlers) : m_handlers(std::move(handlers)) {}

    QString introspect(const QString& /*path*/) const override {
        return QStringLiteral(
                   "<interface name=\"%1\">"
                   "<method name=\"PostCommand\"><arg name=\"id\" type=\"u\" direction=\"in\"/>"
                   "</method>"
                   "<method name=\"GetPaneText\"><arg name=\"pane\" type=\"u\" direction=\"in\"/>"
                   "<arg name=\"text\" type=\"s\" direction=\"out\"/></method>"
                   "</interface>")
            .arg(QLatin1String(kInterfaceName));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String(kInterfaceName)) {
            return false;
        }
        const bool isPost = message.member() == QLatin1String("PostCommand");
        if (!isPost && message.member() != QLatin1String("GetPaneText")) {
            return false;
        }
        UINT argument = 0;
        if (!ReadArgument(message, &argument)) {
            connection.send(message.createErrorReply(
                QDBusError::InvalidArgs, QStringLiteral("Expected one unsigned number")));
            return true;
        }
        connection.send(isPost ? PostReply(message, argument) : PaneReply(message, argument));
        return true;
    }

private:
    // The declared argument is unsigned; a caller that could not read the
    // declaration (gdbus without it sends a signed number) is served too.
    static bool ReadArgument(const QDBusMessage& message, UINT* argument) {
        if (message.signature() == QLatin1String("u")) {
            *argument = message.arguments().at(0).toUInt();
            return true;
        }
        if (message.signature() == QLatin1String("i") && message.arguments().at(0).toInt() >= 0) {
            *argument = static_cast<UINT>(message.arguments().at(0).toInt());
            return true;
        }
        return false;
    }

    QDBusMessage PostReply(const QDBusMessage& message, UINT id) const {
        switch (m_handlers.postCommand(id)) {
            case PostResult::Posted:
                return message.createReply();
            case PostResult::Busy:
                return message.createErrorReply(
                    QLatin1String(kBusyError),
                    QStringLiteral("A dialog box is open: command %1 is refused; only exit is "
                                   "taken until the box is closed")
                        .arg(id));
            case PostResult::Unknown:
                break;
        }
        return message.createErrorReply(QLatin1String(kUnknownCommandError),
                                        QStringLiteral("No command has id %1").arg(id));
    }

    QDBusMessage PaneReply(const QDBusMessage& message, UINT pane) const {
        const auto text = m_handlers.paneText(pane);
        return text ? message.createReply(QString::fromStdString(*text))
                    : message.createErrorReply(
                          QLatin1String(kNoSuchPaneError),
                          QStringLiteral("The status bar has no pane %1").arg(pane));
    }

    CommandHandlers m_handlers;
};

std::unique_ptr<CommandObject> g_object;

}  // namespace

bool StartCommandService(CommandHandlers handlers) {
    StopCommandService();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    auto object = std::make_unique<CommandObject>(std::move(handlers));
    if (!bus.registerVirtualObject(QLatin1String(kObjectPath), object.get())) {
        return false;
    }
    if (!bus.registerService(QLatin1String(kServiceName))) {
        bus.unregisterObject(QLatin1String(kObjectPath));
        return false;
    }
    g_object = std::move(object);
    return true;
}

void StopCommandService() {
    if (!g_object) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QLatin1String(kServiceName));
    bus.unregisterObject(QLatin1String(kObjectPath));
    g_object.reset();
}

}  // namespace vandrel::ipc
