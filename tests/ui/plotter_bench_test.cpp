// Cost of a full draw and of a mouse move on the plotter page, beside the formula evaluations
// that a draw of the six default formulas needs alone.
#include "engine/auswertung/formel.h"
#include "support/ui_fixture.h"
#include "ui/formulare.h"
#include "ui/plot_bild.h"
#include "ui/plotter_seite.h"
#include "ui/start.h"
#include "ui/tform1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QtTest>

#include <string>

namespace {

Plotter_Seite* Seite() {
    return Form1->Plotter;
}

void Maus_Bewegen(int x, int y) {
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Seite()->Plot_Image, &bewegung);
}

// Counts the paint events of a widget.
class Mal_Zaehler : public QObject {
public:
    explicit Mal_Zaehler(QWidget* ziel) : ziel_(ziel) { ziel_->installEventFilter(this); }
    ~Mal_Zaehler() override { ziel_->removeEventFilter(this); }

    int Anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == ziel_ && ereignis->type() == QEvent::Paint) ++Anzahl;
        return false;
    }

private:
    QWidget* ziel_;
};

// Paints now what the handlers asked to repaint, as the event loop would next.
void Malen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Kept apart from the page's own formula; global so that the compiler cannot drop the work.
Formel Mess_Formel{};
long double Summe = 0;

} // namespace

class Plotter_Bench_Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Fenster_Erzeugen();
        Form1->show();
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i)
            Seite()->Formel_CheckBox[i]->setChecked(true);
    }

    // Zeichnen_ButtonClick with the six default formulas at scale 30; then with the repaint
    // of the visible part that it asks for.
    void zeichnen() {
        QVERIFY(Seite()->Massstab == 30);
        QBENCHMARK {
            Seite()->Zeichnen_ButtonClick();
        }
    }
    void zeichnen_und_malen() {
        Mal_Zaehler zaehler(Seite()->Plot_Image);
        QBENCHMARK {
            Seite()->Zeichnen_ButtonClick();
            Malen();
        }
        QVERIFY(zaehler.Anzahl > 0);
    }

    // Its fixed parts: clearing (the surface and its backup) and the axes with their 136
    // labels, as the first draw at a scale draws them.
    void loeschen() {
        QBENCHMARK {
            Seite()->Clr_ButtonClick();
        }
    }
    void achsen() {
        QBENCHMARK {
            Seite()->Achsen_Zeichnen(30);
        }
    }

    // The 6 x 2051 evaluations of that draw, without drawing.
    void nur_auswertungen() {
        std::string texte[Plotter_Seite::Formel_Anzahl + 1];
        for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i)
            texte[i] = Seite()->Formel_Edit[i]->text().toStdString();
        const long double schritt = 1 / Seite()->Massstab;
        QBENCHMARK {
            for (int i = 1; i <= Plotter_Seite::Formel_Anzahl; ++i) {
                Mess_Formel.Text_Setzen(texte[i].c_str());
                Mess_Formel.Uebersetzen();
                for (int j = -Plotter_Seite::Ursprung; j <= Plotter_Seite::Ursprung; ++j) {
                    Mess_Formel.X = j * schritt;
                    Summe += Mess_Formel.Auswerten();
                }
            }
        }
    }

    // One mouse move over the finished plot: the handler, then the repaint it asked for.
    void mausbewegung() {
        Seite()->Zeichnen_ButtonClick();
        Malen();
        Mal_Zaehler zaehler(Seite()->Plot_Image);
        int x = 1000;
        QBENCHMARK {
            x = x == 1000 ? 1001 : 1000;
            Maus_Bewegen(x, 1000);
            Malen();
        }
        QVERIFY(zaehler.Anzahl > 0);
        QVERIFY(!Seite()->StaticText1->text().isEmpty());
    }

    // The handler, then a repaint of the whole visible part of the surface.
    void mausbewegung_ganz_gemalt() {
        Seite()->Zeichnen_ButtonClick();
        int x = 1000;
        QBENCHMARK {
            x = x == 1000 ? 1001 : 1000;
            Maus_Bewegen(x, 1000);
            Seite()->Plot_Image->repaint();
        }
        QVERIFY(!Seite()->StaticText1->text().isEmpty());
    }
};

VERANTIS_UI_TEST_MAIN(Plotter_Bench_Test)
#include "plotter_bench_test.moc"
