#include "ui/befehlszeile.h"

#include "ui/fassung.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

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
    return (name.size() == 1 ? "-" : "--") + name;
}

// The unknown option as it was typed (-name, --name or --name=wert).
QString Wie_Getippt(const QString& name, const QStringList& argumente) {
    for (const QString& argument : argumente.mid(1)) {
        const QString ohne_wert = argument.section('=', 0, 0);
        if (ohne_wert == "-" + name || ohne_wert == "--" + name) return argument;
    }
    return Mit_Strichen(name);
}

QString Optionszeile(const QCommandLineOption& option) {
    QStringList namen;
    for (const QString& name : option.names())
        namen << Mit_Strichen(name);
    return "  " + namen.join(", ").leftJustified(15) + option.description() + '\n';
}

} // namespace

Aufruf Aufruf_Lesen(const QStringList& argumente) {
    const Optionen optionen;
    QCommandLineParser parser;
    // Unknown options may still be Qt's; Befehlszeile_Fehler judges them later.
    Lesen(parser, optionen, argumente);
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

QString Befehlszeile_Fehler(const QStringList& argumente) {
    const Optionen optionen;
    QCommandLineParser parser;
    Lesen(parser, optionen, argumente);
    QString fehler;
    if (!parser.unknownOptionNames().isEmpty())
        fehler = "Unbekannte Option „" +
                 Wie_Getippt(parser.unknownOptionNames().first(), argumente) + "“.";
    else if (!parser.positionalArguments().isEmpty())
        fehler = "Unerwartetes Argument „" + parser.positionalArguments().first() + "“.";
    if (fehler.isEmpty()) return {};
    return "verantis: " + fehler + "\n„verantis --help“ zeigt, was Verantis annimmt.\n";
}
