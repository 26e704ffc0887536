#pragma once

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string>

// Small helpers the pages share for building and reading their controls.

// A push button at least as wide as designed; a layout places it.
inline QPushButton* Knopf(QWidget* eltern, const QString& text, int breite) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setMinimumWidth(breite);
    return knopf;
}

// A row of widgets in the order given; a null entry is a stretch between them.
inline QHBoxLayout* Zeile(std::initializer_list<QWidget*> widgets) {
    auto* zeile = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            zeile->addWidget(widget);
        else
            zeile->addStretch(1);
    }
    return zeile;
}

// The same row centred in the room it is given.
inline QHBoxLayout* Mittig(std::initializer_list<QWidget*> widgets) {
    QHBoxLayout* zeile = Zeile(widgets);
    zeile->insertStretch(0, 1);
    zeile->addStretch(1);
    return zeile;
}

// A widget that keeps its room in the layout while it is hidden, so nothing jumps when it
// appears.
inline void Platz_Halten(QWidget* widget) {
    QSizePolicy politik = widget->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politik);
}

// The text of an edit as UTF-8, as the conversions and the formula engine take it.
inline std::string Text_Von(const QLineEdit* edit) {
    return edit->text().toStdString();
}
