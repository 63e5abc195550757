#include "platform/cmdline/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace vandrel::cmdline {
namespace {

QCommandLineOption ToQt(const OptionDeclaration& declared) {
    QStringList names;
    for (const std::string& name : declared.names) {
        names << QString::fromStdString(name);
    }
    return QCommandLineOption(names, QString::fromStdString(declared.description),
                              QString::fromStdString(declared.valueName));
}

void AddOptions(QCommandLineParser& parser, std::span<const OptionDeclaration> options) {
    // Long options after a single dash, as screensaver hosts pass them; with
    // this, `-h` still finds the one-letter name `h`.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionDeclaration& declared : options) {
        parser.addOption(ToQt(declared));
    }
}

// The argument that named an unknown option, as typed: Qt reports only the
// name, without dashes or value.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) {
            break;
        }
        QString bare = argument;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare.section(QLatin1Char('='), 0, 0) == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    return name;
}

// Qt's messages are sentences ("Missing value after '-delay'."); ours are
// clauses that follow the program's name.
std::string AsClause(QString message) {
    if (message.endsWith(QLatin1Char('.'))) {
        message.chop(1);
    }
    if (!message.isEmpty()) {
        message[0] = message[0].toLower();
    }
    return message.toStdString();
}

std::string Quoted(const QString& text) {
    return "'" + text.toStdString() + "'";
}

}  // namespace

ParseResult ParseCommandLine(std::span<char* const> arguments,
                             std::span<const OptionDeclaration> options) {
    QStringList typed;
    for (const char* argument : arguments) {
        typed << QString::fromLocal8Bit(argument);
    }
    QCommandLineParser parser;
    AddOptions(parser, options);
    ParseResult result;
    if (!parser.parse(typed)) {
        const QStringList unknown = parser.unknownOptionNames();
        result.error = unknown.isEmpty()
                           ? AsClause(parser.errorText())
                           : "unknown option " + Quoted(AsTyped(typed, unknown.first()));
        return result;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        result.error = "unexpected argument " + Quoted(extra.first());
        return result;
    }
    GivenOptions given;
    for (const OptionDeclaration& declared : options) {
        const QString key = QString::fromStdString(declared.names.front());
        if (parser.isSet(key)) {
            given.values[declared.names.front()] =
                declared.valueName.empty() ? std::string() : parser.value(key).toStdString();
        }
    }
    result.given = std::move(given);
    return result;
}

std::string DescribeOptions(std::span<const OptionDeclaration> options) {
    QCommandLineParser parser;
    AddOptions(parser, options);
    // Qt's text opens with a usage line naming the program, which it can
    // only know from an application object; the program writes its own.
    const QString text = parser.helpText();
    const qsizetype list = text.indexOf(QLatin1String("\n\n"));
    return (list < 0 ? text : text.mid(list + 2)).toStdString();
}

}  // namespace vandrel::cmdline
