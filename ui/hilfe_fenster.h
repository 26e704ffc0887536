#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the learners' guide and the formula language, from the program's own
// resources (nothing is fetched). Not modal; closing it only hides it.
class Hilfe_Fenster : public QDialog {
    Q_OBJECT
public:
    explicit Hilfe_Fenster(QWidget* parent = nullptr);

    // The help text as Markdown, as it is built into the program.
    static QString Text();

    QTextBrowser* Hilfe_Browser;
};

// The text of "Über Verantis": version, licence, and that it needs no network.
QString Ueber_Text();
