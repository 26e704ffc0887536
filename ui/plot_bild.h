#pragma once

#include "platform/leinwand.h"

#include <QWidget>

// The plot image: shows its surface at its own size and reports where the mouse moves over
// it (in surface pixels) and when the mouse leaves it. The surface is shown device pixel for
// device pixel where its scale is the screen's; when the screen's is another (on the first
// showing, after a move to another screen or a change of the screen's scale), the image reports
// it, so that the surface can be given that scale and drawn anew.
class Plot_Bild : public QWidget {
    Q_OBJECT
public:
    Plot_Bild(int breite, int hoehe, QWidget* parent);

    Leinwand Flaeche;

signals:
    void Maus_Bewegt(int x, int y);
    void Maus_Verlassen();
    // The device pixel ratio of the screen now showing the image, when it differs from the
    // surface's scale.
    void Skala_Geaendert(qreal skala);

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    void Skala_Pruefen();
};
