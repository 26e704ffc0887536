/*
 * Lets the user take lines out of a QListWidget. Listentext builds the text in list order, and
 * both copy functions and Ergebnisse_Speichern go through it. Kopierbar_Machen sets a list up:
 * extended selection, the Kopier_Taste filter and two context-menu actions, all parented to the
 * list so they are deleted with it. Saving goes through QSaveFile, so the file on disk changes
 * only when the whole text was written and committed.
 */
#include "ui/ergebnisse_kopieren.h"

#include "platform/dateidialog.h"
#include "platform/meldung.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace {

// Takes Ctrl+C from the list before a window shortcut with the same keys (the menu's
// "Kopieren") could, so that the list copies its own selection wherever it is.
class Kopier_Taste : public QObject {
public:
    explicit Kopier_Taste(QListWidget* liste) : QObject(liste), liste_(liste) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        const auto typ = ereignis->type();
        // Accepting ShortcutOverride tells Qt the list wants the key itself, so no shortcut fires.
        // The copy runs only on the KeyPress that follows, once per press, and returning true
        // keeps both events from the list's own handling.
        if (ziel == liste_ && (typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
            ereignis->accept();
            if (typ == QEvent::KeyPress) Auswahl_Kopieren(liste_);
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    QListWidget* liste_;
};

} // namespace

QString Listentext(const QListWidget* liste, bool nur_ausgewaehlte) {
    QStringList zeilen;
    if (!nur_ausgewaehlte) {
        for (int i = 0; i < liste->count(); ++i)
            zeilen << liste->item(i)->text();
        return zeilen.join('\n');
    }
    // selectedItems() comes in the order of selecting; the text keeps the list's order.
    QList<int> reihen;
    for (const QListWidgetItem* eintrag : liste->selectedItems())
        reihen << liste->row(eintrag);
    // With nothing selected, the current line alone is taken; with neither, the text is empty.
    if (reihen.isEmpty() && liste->currentItem()) reihen << liste->currentRow();
    // Selecting row 5 and then row 2 gives [5, 2], sorted to [2, 5].
    std::sort(reihen.begin(), reihen.end());
    for (int reihe : reihen)
        zeilen << liste->item(reihe)->text();
    return zeilen.join('\n');
}

void Auswahl_Kopieren(const QListWidget* liste) {
    // Returning early keeps the clipboard as it was instead of filling it with an empty text.
    if (liste->selectedItems().isEmpty() && !liste->currentItem()) return;
    QGuiApplication::clipboard()->setText(Listentext(liste, true));
}

void Alles_Kopieren(const QListWidget* liste) {
    if (liste->count() == 0) return;
    QGuiApplication::clipboard()->setText(Listentext(liste, false));
}

void Kopierbar_Machen(QListWidget* liste) {
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->installEventFilter(new Kopier_Taste(liste));

    auto* kopieren = new QAction(QStringLiteral("Kopieren"), liste);
    // Shown in the menu only: the key itself is taken by Kopier_Taste.
    kopieren->setShortcut(QKeySequence::Copy);
    // The action's key only applies while the list itself has focus.
    kopieren->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(kopieren, &QAction::triggered, liste, [liste] { Auswahl_Kopieren(liste); });
    auto* alles = new QAction(QStringLiteral("Alles kopieren"), liste);
    QObject::connect(alles, &QAction::triggered, liste, [liste] { Alles_Kopieren(liste); });
    liste->addAction(kopieren);
    liste->addAction(alles);
    // The list's actions become its context menu, in the order they were added.
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool Ergebnisse_Speichern(QWidget* eltern, const QListWidget* liste, const QString& vorschlag) {
    const QString pfad =
        Speichern_Dialog(eltern, QStringLiteral("Ergebnisse speichern"),
                         QDir::home().filePath(vorschlag), QStringLiteral("Textdateien (*.txt)"));
    // An empty path means the dialog was cancelled: nothing is written and no message appears.
    if (pfad.isEmpty()) return false;
    QString text = Listentext(liste, false);
    // An empty list gives an empty file, without a newline.
    if (!text.isEmpty()) text += '\n';
    QSaveFile datei(pfad);
    // write returns -1 on failure; if any of the three steps fails, the file's errorString() is
    // shown.
    if (datei.open(QIODevice::WriteOnly) && datei.write(text.toUtf8()) >= 0 && datei.commit())
        return true;
    ShowMessage(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                    .arg(QDir::toNativeSeparators(pfad), datei.errorString()));
    return false;
}
