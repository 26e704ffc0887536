#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string>

// Small helpers the pages share for building and reading their controls.

// A push button at its designed place and size.
inline QPushButton* Knopf(QWidget* eltern, const QString& text, int links, int oben, int breite,
                          int hoehe) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setGeometry(links, oben, breite, hoehe);
    return knopf;
}

// The text of an edit as UTF-8, as the conversions and the formula engine take it.
inline std::string Text_Von(const QLineEdit* edit) {
    return edit->text().toStdString();
}
