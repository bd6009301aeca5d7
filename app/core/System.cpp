/*
 * Wraps the platform dialogs for messages and yes/no questions, drives the shared input window,
 * and offers a wait and a date check. Most of these let pending window events run afterwards.
 */
#include "app/core/System.h"

#include "app/core/Eingabefenster.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

void ZeigeMeldung(const QString& text)
{
    plat::dialogs().information(text, QStringLiteral("Meldung"));
    plat::DoEvents();
}

bool FrageJaNein(const QString& text)
{
    return plat::dialogs().question(text, QStringLiteral("Bitte wählen Sie"));
}

bool FrageBeenden()
{
    Grund::Meldungstext = QStringLiteral("Programm wirklich beenden ?");
    return FrageJaNein(Grund::Meldungstext);
}

bool FrageEingabe(const QString& aufforderung, QString& wert, bool verdeckt)
{
    Eingabefenster* f = plat::Forms::instance<Eingabefenster>();
    f->vorbereiten(aufforderung, wert, verdeckt);
    // The flag is cleared before the show, so a window left by any other path reads as a cancel.
    Grund::EingabeOK = false;
    f->showModal();
    bool ok = false;
    // If the window was unloaded while it was modal, no answer can be read and wert is emptied.
    if (plat::Forms::isLoaded<Eingabefenster>()) {
        ok = Grund::EingabeOK;
        wert = ok ? f->antwort() : QString();
        f->leeren();
    } else {
        wert.clear();
    }
    plat::DoEvents();
    return ok;
}

void Warte(short millisekunden)
{
    plat::waitMs(millisekunden < 0 ? 0 : millisekunden);
    plat::DoEvents();
}

void EntferneAnfuehrungszeichen(QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() != 34)
            out += c;
    text = out;
    plat::DoEvents();
}

bool PruefeDatum(const QString& datum, const QString& minimum)
{
    const QString t = datum.trimmed();
    bool ok = false;
    // Only the length 10 and a dot at index 2 are checked. For example, '05.11.2019' becomes
    // '20191105' and passes the minimum '20190101', because the text comparison runs year first.
    if (t.size() == 10 && t.at(2) == QChar('.')) {
        const QString jmt = t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
        ok = QString::compare(jmt, minimum, Qt::CaseSensitive) >= 0;
    }
    plat::DoEvents();
    return ok;
}
