#pragma once

// The integral dialog's edits by the names the data tables use.
#include "ui/formulare.h"
#include "ui/tform2.h"

#include <QLineEdit>
#include <QString>

// "G1", "G2", "Xu", "Xo"; any other name gives the Xp edit.
inline QLineEdit* Dialog_Edit(const QString& name) {
    return name == "G1"   ? Form2->G1_Edit
           : name == "G2" ? Form2->G2_Edit
           : name == "Xu" ? Form2->Xu_Edit
           : name == "Xo" ? Form2->Xo_Edit
                          : Form2->Xp_Edit;
}
