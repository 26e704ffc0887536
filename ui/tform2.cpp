#include "ui/tform2.h"

#include "platform/ttimer.h"

#include <QLineEdit>

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    Xu_Edit = new QLineEdit("-2", this);
    Xo_Edit = new QLineEdit("3", this);
    AusgabeIntegral = new TTimer(this);
}
