#pragma once

#include <QDialog>

class QLineEdit;
class TTimer;

// The integral dialog. (Shell: its controls and handlers follow.)
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLineEdit* Xu_Edit;
    QLineEdit* Xo_Edit;
    TTimer* AusgabeIntegral;
};
