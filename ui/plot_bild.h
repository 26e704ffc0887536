#pragma once

#include "platform/leinwand.h"

#include <QPoint>
#include <QWidget>

#include <optional>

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
    // The wheel turned by achtel eighths of a degree (120 a notch, forward positive) with the
    // cursor at (x, y).
    void Rad(int x, int y, int achtel);
    // The cursor moved by (dx, dy) pixels since the last report while the left button is held.
    void Gezogen(int dx, int dy);
    void Doppelklick();

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void Skala_Pruefen();

    // Where the left button's drag was last reported, in widget pixels; none without a drag.
    std::optional<QPoint> zug_;
};
