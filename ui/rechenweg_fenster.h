#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The way to a system's solution as it is done in class: the elimination in fractions, step
// by step, with the table after each. Not modal; the text can be selected and copied.
class Rechenweg_Fenster : public QDialog {
    Q_OBJECT
public:
    explicit Rechenweg_Fenster(QWidget* parent = nullptr);

    // Shows text (UTF-8 lines) and brings the window to the front.
    void Zeigen(const QString& text);

    QPlainTextEdit* Rechenweg_Text;
    QPushButton* Kopieren_Button;
    QPushButton* Schliessen_Button;
};
