#pragma once

#include "platform/leinwand.h"

#include <QWidget>

// The plot image: shows its surface at its own size and reports where the mouse moves over
// it (in surface pixels) and when the mouse leaves it.
class Plot_Bild : public QWidget {
    Q_OBJECT
public:
    Plot_Bild(int breite, int hoehe, QWidget* parent);

    Leinwand Flaeche;

signals:
    void Maus_Bewegt(int x, int y);
    void Maus_Verlassen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
};
