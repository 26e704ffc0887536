#include "ui/plot_bild.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

Plot_Bild::Plot_Bild(int breite, int hoehe, QWidget* parent)
    : QWidget(parent), Flaeche(breite, hoehe) {
    setFixedSize(breite, hoehe);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Every pixel is painted from the surface: no background fill underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Plot_Bild::event(QEvent* ereignis) {
    const bool behandelt = QWidget::event(ereignis);
    switch (ereignis->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        Skala_Pruefen();
        break;
    default:
        break;
    }
    return behandelt;
}

void Plot_Bild::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    Skala_Pruefen();
}

void Plot_Bild::Skala_Pruefen() {
    const qreal skala = devicePixelRatioF();
    if (skala != Flaeche.Skala()) emit Skala_Geaendert(skala);
}

void Plot_Bild::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(this);
    const qreal skala = Flaeche.Skala();
    // Rectangle by rectangle: the bounding rectangle of a cursor cross is the whole surface.
    // The source is in the picture's device pixels; at the screen's scale they are copied one
    // to one.
    for (const QRect& bereich : ereignis->region())
        maler.drawImage(QRectF(bereich), Flaeche.Bild(),
                        QRectF(bereich.x() * skala, bereich.y() * skala, bereich.width() * skala,
                               bereich.height() * skala));
}

void Plot_Bild::mouseMoveEvent(QMouseEvent* ereignis) {
    // The pixel under the cursor, also for fractional positions of scaled screens.
    const QPointF ort = ereignis->position();
    if (zug_ && (ereignis->buttons() & Qt::LeftButton)) {
        const QPoint jetzt = ort.toPoint();
        const QPoint weg = jetzt - *zug_;
        zug_ = jetzt;
        if (!weg.isNull()) emit Gezogen(weg.x(), weg.y());
    }
    emit Maus_Bewegt(static_cast<int>(std::floor(ort.x())), static_cast<int>(std::floor(ort.y())));
    QWidget::mouseMoveEvent(ereignis);
}

void Plot_Bild::wheelEvent(QWheelEvent* ereignis) {
    const QPointF ort = ereignis->position();
    const int achtel = ereignis->angleDelta().y();
    // Taken here: the scroll area around the image would scroll it instead.
    ereignis->accept();
    if (achtel != 0)
        emit Rad(static_cast<int>(std::floor(ort.x())), static_cast<int>(std::floor(ort.y())),
                 achtel);
}

void Plot_Bild::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        zug_ = ereignis->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(ereignis);
}

void Plot_Bild::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        zug_.reset();
        setCursor(Qt::CrossCursor);
    }
    QWidget::mouseReleaseEvent(ereignis);
}

void Plot_Bild::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) emit Doppelklick();
    QWidget::mouseDoubleClickEvent(ereignis);
}

void Plot_Bild::leaveEvent(QEvent* ereignis) {
    emit Maus_Verlassen();
    QWidget::leaveEvent(ereignis);
}
