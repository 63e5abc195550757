/*
 * Serves the program's D-Bus interface through one hand-written virtual object. handleMessage
 * takes PostCommand and GetPaneText on kInterfaceName, reads their single number, passes it to the
 * CommandHandlers given at start, and turns each PostResult or missing pane into a reply or a
 * named error. StartCommandService registers the object at kObjectPath and then the well-known
 * name, falling back to a name with the pid added; StopCommandService undoes both. The object and
 * name are kept in file-scope globals, and each start first stops any earlier service.
 */
#include "platform/ipc/command_service.h"

#include <QCoreApplication>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVirtualObject>

#include <cstdio>
#include <memory>
#include <utility>

namespace vandrel::ipc {
namespace {

// Handled by hand rather than through a generated adaptor: two methods do
// not justify a meta-object compiler step in the build.
class CommandObject final : public QDBusVirtualObject {
public:
    explicit CommandObject(CommandHandlers handlers) : m_handlers(std::move(handlers)) {}

    // This fragment is the declaration callers read to learn the argument types; the %1 is filled
    // with the interface name.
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
        // Returning false tells Qt this object did not handle the message; only the two named
        // members are taken.
        if (message.interface() != QLatin1String(kInterfaceName)) {
            return false;
        }
        const bool isPost = message.member() == QLatin1String("PostCommand");
        if (!isPost && message.member() != QLatin1String("GetPaneText")) {
            return false;
        }
        UINT argument = 0;
        if (!ReadArgument(message, &argument)) {
            // A wrong argument count or type still gets an InvalidArgs reply, so the caller is
            // answered; returning true marks the message handled.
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
        // Each accepted signature is exactly one argument, so at(0) exists whenever a test passes.
        // A negative signed number is refused rather than wrapped into a large id.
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
        // Each PostResult maps to one reply. Unknown, and any value outside the enum, falls out of
        // the switch to the unknown-command error.
        switch (m_handlers.postCommand(id)) {
            case PostResult::Posted:
                return message.createReply();
            case PostResult::DialogOpen:
                return message.createErrorReply(
                    QLatin1String(kDialogOpenError),
                    QStringLiteral("A dialog box is open: command %1 is refused; only exit is "
                                   "taken until the box is closed")
                        .arg(id));
            case PostResult::Busy:
                return message.createErrorReply(
                    QLatin1String(kBusyError),
                    QStringLiteral("Command %1 is refused: earlier commands still wait (a "
                                   "benchmark or a box of their own, or too many); send it "
                                   "again once they have run")
                        .arg(id));
            case PostResult::Unknown:
                break;
        }
        return message.createErrorReply(QLatin1String(kUnknownCommandError),
                                        QStringLiteral("No command has id %1").arg(id));
    }

    QDBusMessage PaneReply(const QDBusMessage& message, UINT pane) const {
        // An empty optional means there is no such pane; an empty string is still a pane's text
        // and is sent as it is.
        const auto text = m_handlers.paneText(pane);
        return text ? message.createReply(QString::fromStdString(*text))
                    : message.createErrorReply(
                          QLatin1String(kNoSuchPaneError),
                          QStringLiteral("The status bar has no pane %1").arg(pane));
    }

    CommandHandlers m_handlers;
};

// The object must outlive its registration, so it is owned here until StopCommandService
// unregisters it.
std::unique_ptr<CommandObject> g_object;
QString g_serviceName;

}  // namespace

std::optional<std::string> StartCommandService(CommandHandlers handlers) {
    // Any earlier registration is dropped first, so a second start replaces the first rather than
    // finding the path already in use.
    StopCommandService();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    auto object = std::make_unique<CommandObject>(std::move(handlers));
    // On failure nothing has been registered yet, and the unique_ptr frees the object on return.
    if (!bus.registerVirtualObject(QLatin1String(kObjectPath), object.get())) {
        return std::nullopt;
    }
    // A second copy that stayed silent would have its callers reach the
    // first one, exit included: it answers under a name of its own, as
    // other desktop programs that run more than once do.
    QString name = QLatin1String(kServiceName);
    if (!bus.registerService(name)) {
        // With the name taken and a pid of 4242, this becomes org.korvanth.Vandrel.instance4242.
        name += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus.registerService(name)) {
            // Both names were refused, so the path registered above is released and the failed
            // start leaves nothing behind.
            bus.unregisterObject(QLatin1String(kObjectPath));
            return std::nullopt;
        }
        std::fprintf(stderr, "vandrel: %s is taken by another copy; this one answers as %s\n",
                     kServiceName, name.toLocal8Bit().constData());
    }
    // Ownership passes to the global only after both registrations succeed.
    g_object = std::move(object);
    g_serviceName = name;
    return name.toStdString();
}

void StopCommandService() {
    // Nothing was started, or it has already been stopped.
    if (!g_object) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Releases the name actually taken, which is the pid-suffixed one when the plain name was
    // owned elsewhere.
    bus.unregisterService(g_serviceName);
    bus.unregisterObject(QLatin1String(kObjectPath));
    // The object is freed only after it is unregistered, so the bus keeps no pointer to it.
    g_object.reset();
    g_serviceName.clear();
}

}  // namespace vandrel::ipc
