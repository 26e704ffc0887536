#include "ui/plot_bild.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

Plot_Bild::Plot_Bild(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), Flaeche(breite, hoehe) {
    setFixedSize(breite, hoehe);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Every pixel is painted from the surface: no background fill underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Plot_Bild::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    // Rectangle by rectangle: the bounding rectangle of a cursor cross is the whole surface.
    for (const QRect& bereich : ereignis->region())
        maler.drawImage(bereich, Flaeche.Bild(), bereich);
}

void Plot_Bild::mouseMoveEvent(QMouseEvent* ereignis) {
    // The pixel under the cursor, also for fractional positions of scaled screens.
    const QPointF ort = ereignis->position();
    emit Maus_Bewegt(static_cast<int>(std::floor(ort.x())), static_cast<int>(std::floor(ort.y())));
    QWidget::mouseMoveEvent(ereignis);
}

void Plot_Bild::leaveEvent(QEvent* ereignis) {
    emit Maus_Verlassen();
    QWidget::leaveEvent(ereignis);
}
