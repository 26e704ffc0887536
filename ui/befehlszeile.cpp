/*
 * Reads the command line with QCommandLineParser through Lesen. Aufruf_Lesen chooses between help,
 * version and the window. Befehlszeile_Fehler, given the list once Qt's options are gone, reports
 * the first unknown option or stray argument. Ohne_Qt_Optionen drops Qt's options by matching
 * names against Qt_Optionen, together with a value where the table says one follows. Each function
 * builds its own Optionen and parser, so the calls share no state.
 */
#include "ui/befehlszeile.h"

#include "ui/fassung.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <iterator>

namespace {

// The program's only two options; Hilfe_Text lists them in this order.
struct Optionen {
    QCommandLineOption hilfe{{"h", "help"}, "Zeigt diese Hilfe an."};
    QCommandLineOption version{{"v", "version"}, "Zeigt die Version an."};
};

// Unknown options and arguments are only recorded. A word after one dash is one option, as
// Qt's own are: -reverse is not -r -e -v.
void Lesen(QCommandLineParser& parser, const Optionen& optionen, const QStringList& argumente) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(optionen.hilfe);
    parser.addOption(optionen.version);
    parser.parse(argumente);
}

QString Mit_Strichen(const QString& name) {
    // One letter takes one dash, longer names two: "h" gives "-h", "version" gives "--version".
    return (name.size() == 1 ? "-" : "--") + name;
}

// The unknown option as it was typed (-name, --name or --name=wert).
QString Wie_Getippt(const QString& name, const QStringList& argumente) {
    // The program's name is skipped, and section drops everything from the first "=", so "--foo=3"
    // matches the name "foo" and is returned whole; without a match the name gets its usual
    // dashes.
    for (const QString& argument : argumente.mid(1)) {
        const QString ohne_wert = argument.section('=', 0, 0);
        if (ohne_wert == "-" + name || ohne_wert == "--" + name) return argument;
    }
    return Mit_Strichen(name);
}

struct Qt_Option {
    const char* name;
    bool mit_wert;
};

// Those of the application object and of the platforms shipped with Qt. One dash or two alike;
// a value follows as the next argument, or after "=" where Qt accepts that.
constexpr Qt_Option Qt_Optionen[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"qdevel", false},         {"qdebug", false},
};
// Only these three may carry their value after "=", as in "--style=fusion"; Ohne_Qt_Optionen
// matches them by the prefix "name=".
constexpr const char* Qt_Optionen_mit_Gleich[] = {"style", "stylesheet", "qmljsdebugger"};

QString Optionszeile(const QCommandLineOption& option) {
    QStringList namen;
    for (const QString& name : option.names())
        namen << Mit_Strichen(name);
    // The names are padded to 15 characters so the descriptions line up: "-h, --help" has 10 and
    // gets five spaces; longer names are not cut.
    return "  " + namen.join(", ").leftJustified(15) + option.description() + '\n';
}

} // namespace

Aufruf Aufruf_Lesen(const QStringList& argumente) {
    const Optionen optionen;
    QCommandLineParser parser;
    // Unknown options may still be Qt's; Befehlszeile_Fehler judges them later.
    Lesen(parser, optionen, argumente);
    // Help wins when both --help and --version are given.
    if (parser.isSet(optionen.hilfe)) return Aufruf::Hilfe;
    if (parser.isSet(optionen.version)) return Aufruf::Version;
    return Aufruf::Fenster;
}

QString Hilfe_Text() {
    const Optionen optionen;
    return "Aufruf: verantis [Option]\n"
           "\n"
           "Verantis ist ein Mathematikprogramm für Lernende: es löst Gleichungen in x,\n"
           "zeichnet Formeln, löst lineare Gleichungssysteme und berechnet Flächen zwischen\n"
           "Graphen. Ohne Option öffnet es sein Fenster.\n"
           "\n"
           "Optionen:\n" +
           Optionszeile(optionen.hilfe) + Optionszeile(optionen.version);
}

QString Versions_Text() {
    return QString("Verantis %1\n").arg(Verantis_Fassung);
}

QStringList Ohne_Qt_Optionen(const QStringList& argumente) {
    // The program's name stays the first entry.
    QStringList rest = argumente.mid(0, 1);
    // Qt reads every argument, also those after "--".
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& argument = argumente[i];
        // Strips one or two dashes; an argument without a dash never matches, because both lambdas
        // also demand the leading '-'.
        const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
        const auto ist_qts = [&](const Qt_Option& option) {
            return argument.startsWith('-') && name == QLatin1String(option.name);
        };
        const auto mit_gleich = [&](const char* option) {
            return argument.startsWith('-') && name.startsWith(QString::fromLatin1(option) + '=');
        };
        const Qt_Option* option =
            std::find_if(std::begin(Qt_Optionen), std::end(Qt_Optionen), ist_qts);
        if (option != std::end(Qt_Optionen)) {
            // The value is the next argument and goes with the option: "-style fusion" loses both
            // words. An option that takes a value and comes last just ends the loop.
            if (option->mit_wert) ++i;
        } else if (std::none_of(std::begin(Qt_Optionen_mit_Gleich),
                                std::end(Qt_Optionen_mit_Gleich), mit_gleich)) {
            // Everything unmatched stays, "--" itself included.
            rest << argument;
        }
    }
    return rest;
}

QString Befehlszeile_Fehler(const QStringList& argumente) {
    const Optionen optionen;
    QCommandLineParser parser;
    Lesen(parser, optionen, argumente);
    QString fehler;
    // Only the first problem is reported, and an unknown option comes before any positional
    // argument.
    if (!parser.unknownOptionNames().isEmpty())
        fehler = "Unbekannte Option „" +
                 Wie_Getippt(parser.unknownOptionNames().first(), argumente) + "“.";
    else if (!parser.positionalArguments().isEmpty())
        fehler = "Unerwartetes Argument „" + parser.positionalArguments().first() + "“.";
    // An empty QString means every argument was understood.
    if (fehler.isEmpty()) return {};
    return "verantis: " + fehler + "\n„verantis --help“ zeigt, was Verantis annimmt.\n";
}
