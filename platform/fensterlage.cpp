#include "platform/fensterlage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

QString Schluessel(const QWidget* fenster) {
    return QStringLiteral("Fenster/") + fenster->objectName();
}

// The free area of the screen that holds most of fenster's frame, else the primary one.
QRect Freie_Flaeche(const QWidget* fenster) {
    const QRect rahmen = fenster->frameGeometry();
    const QScreen* bester = QGuiApplication::primaryScreen();
    long long groesste = -1;
    for (const QScreen* schirm : QGuiApplication::screens()) {
        const QRect teil = schirm->availableGeometry().intersected(rahmen);
        const long long flaeche = teil.isEmpty() ? 0 : 1LL * teil.width() * teil.height();
        if (flaeche > groesste) {
            groesste = flaeche;
            bester = schirm;
        }
    }
    if (groesste <= 0) bester = QGuiApplication::primaryScreen();
    return bester ? bester->availableGeometry() : QRect();
}

// Shrinks fenster to fit frei and moves it inside.
void Einpassen(QWidget* fenster, const QRect& frei) {
    if (frei.isEmpty()) return;
    // The frame's size is known only once the window is shown; before, count it as nothing.
    const QSize rand = fenster->frameGeometry().size() - fenster->size();
    const QSize platz = frei.size() - rand;
    QSize groesse = fenster->size().boundedTo(platz).expandedTo(fenster->minimumSize());
    fenster->resize(groesse);
    const QSize aussen = groesse + rand;
    const QPoint ecke = fenster->frameGeometry().topLeft();
    const int x =
        std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width()));
    const int y =
        std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - aussen.height()));
    // move() places the frame; a window already inside keeps its place to the pixel.
    if (QPoint(x, y) != ecke) fenster->move(x, y);
}

// Fits the window once more when it is first shown: only then is its frame known, and a
// frame that pushes the window's lower edge off a small screen would hide what is there.
class Beim_Zeigen_Einpassen : public QObject {
public:
    explicit Beim_Zeigen_Einpassen(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && ereignis->type() == QEvent::Show) {
            fenster_->removeEventFilter(this);
            if (!(fenster_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                Einpassen(fenster_, Freie_Flaeche(fenster_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* fenster_;
};

} // namespace

void Lage_Wiederherstellen(QWidget* fenster, QSize standard) {
    new Beim_Zeigen_Einpassen(fenster);
    const QSettings einstellungen;
    const QRect gemerkt = einstellungen.value(Schluessel(fenster) + "/Lage").toRect();
    if (gemerkt.isValid()) {
        fenster->setGeometry(gemerkt);
        Einpassen(fenster, Freie_Flaeche(fenster));
        if (einstellungen.value(Schluessel(fenster) + "/Maximiert").toBool())
            fenster->setWindowState(fenster->windowState() | Qt::WindowMaximized);
        return;
    }
    fenster->resize(standard);
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return;
    const QRect frei = schirm->availableGeometry();
    fenster->move(frei.center() - QPoint(standard.width() / 2, standard.height() / 2));
    Einpassen(fenster, frei);
}

// The place of the window's inner area; a maximised window keeps the place it returns to.
void Lage_Merken(const QWidget* fenster) {
    QSettings einstellungen;
    const QRect lage = fenster->isMaximized() || fenster->isFullScreen() ? fenster->normalGeometry()
                                                                         : fenster->geometry();
    einstellungen.setValue(Schluessel(fenster) + "/Lage", lage);
    einstellungen.setValue(Schluessel(fenster) + "/Maximiert", fenster->isMaximized());
}
