// "Daten übertragen (Download)": the controls are read back, then the records
// P, W, T, Z, S and G, the motor curve point by point, the two wheel tables
// entry by entry and the F record are written, each one acknowledged before
// the next. The first write without acknowledgement stops every later one;
// the records after it leave their "Fail" lines in the status window.
//
// Every record is built from the variables before the first byte goes out:
// a field that cannot travel in one byte (or a box that could not be read)
// stops the download with a message naming it, and nothing is sent.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/StatusWindow.h"

void Fahrtregler4_7::Command4_Click()
{
    DeviceLink& link = Link();
    DeviceLink::Kette kette(link);
    if (!kette)
        return; // another exchange of this window is waiting
    Halt halten(this);
    StatusWindow& status = Statusfenster();

    auto nichtsGesendet = [this](const QString& meldung) {
        Label7->setText(Meldung(20));
        ZeigeMeldung(meldung);
    };

    // 1. Read the controls back; refuse what cannot be sent.
    if (!LeseAnzeige()) {
        nichtsGesendet(Meldung(21));
        return;
    }
    std::optional<rec::FieldError> fehler = Lesefehler;
    if (!fehler)
        fehler = rec::buildAll(records4_7::Downloadfolge(), static_cast<const Parameter4_7&>(*this));
    if (fehler) {
        nichtsGesendet(rec::Meldungstext(*fehler));
        return;
    }

    bool quittiert = false;
    bool abgebrochen = false;

    // One write: log, send, wait for the acknowledgement.
    auto schreibe = [&](const rec::Built& b, const std::function<void(const QByteArray&)>& log) {
        if (!b.ok()) {
            // Only possible when the variables changed during a wait.
            quittiert = false;
            abgebrochen = true;
            ZeigeMeldung(rec::Meldungstext(*b.error));
            return;
        }
        log(b.frame);
        quittiert = link.schreiben(b.frame).komplett;
    };
    auto satz = [&](char buchstabe, const QString& label, bool loeschen) {
        schreibe(records4_7::baue(buchstabe, *this),
                 [&](const QByteArray& f) { status.SetDataStatusfenster(loeschen, label, f); });
    };
    auto punkt = [&](const rec::Built& b) {
        schreibe(b, [&](const QByteArray& f) { status.AddDataStatusfenster(f.mid(2, 2)); });
    };
    auto ausgelassen = [&](const QString& label, const QByteArray& bytes) {
        status.SetDataStatusfenster(false, label, bytes);
    };
    const QString fail = QStringLiteral(": Fail");
    const QByteArray blank(" ");

    // 2. P, always.
    satz('P', Meldung(10), true);
    if (abgebrochen)
        return;

    // 3. W, T, Z, S.
    const struct {
        char buchstabe;
        int meldung;
        QString ausgelassen;
        QByteArray bytes;
    } saetze[] = {
        {'W', 11, Meldung(11) + QStringLiteral(" Fail"), blank},
        {'T', 24, Meldung(24) + fail, QByteArray()},
        {'Z', 24, Meldung(24) + fail, QByteArray()},
        {'S', 12, Meldung(12) + fail, blank},
    };
    for (const auto& s : saetze) {
        if (quittiert)
            satz(s.buchstabe, Meldung(s.meldung), false);
        else
            ausgelassen(s.ausgelassen, s.bytes);
        if (abgebrochen)
            return;
    }

    // 4. G, with the mixer boxes as they stand now.
    if (quittiert) {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
        satz('G', Meldung(13), false);
        if (abgebrochen)
            return;
    } else {
        ausgelassen(Meldung(13) + fail, blank);
    }

    // 5. The file curve, point by point.
    if (quittiert && Check5->isChecked()) {
        if (!KennlinieGeladen) {
            ZeigeMeldung(Meldung(16));
        } else if (SollAnzahl < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(15));
        } else {
            for (int n = 1;; ++n) {
                punkt(records4_7::KennlinienTelegramm(n, SollKennlinie[size_t(n)]));
                if (abgebrochen)
                    return;
                if (quittiert) {
                    // The device now holds points 1..n of the file curve.
                    IstAnzahl = short(n);
                    IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
                    IstPunktErhalten[size_t(n)] = true;
                    for (size_t k = size_t(n) + 1; k < IstPunktErhalten.size(); ++k)
                        IstPunktErhalten[k] = false;
                    if (IstAnzahl >= kennlinie::MinSendbar)
                        KennlinieGueltig = true;
                }
                if (!(n < SollAnzahl && quittiert))
                    break;
            }
            SetzeAnzeige();
        }
    }

    // 6. The wheel tables of the window's own mixer.
    if (quittiert && KreuzmischerAktiv) {
        auto anzahl = [this]() -> int { return Check5->isChecked() ? SollAnzahl : IstAnzahl; };
        if (anzahl() < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(17));
        } else {
            const struct {
                char buchstabe;
                const kreuzmischer::Tabelle* tabelle;
            } tabellen[] = {{'I', &Innen}, {'A', &Aussen}};
            for (const auto& t : tabellen) {
                for (int i = 0; quittiert && i <= anzahl() && i < kreuzmischer::Tabellengroesse; ++i) {
                    punkt(records4_7::TabellenTelegramm(t.buchstabe, i, (*t.tabelle)[size_t(i)]));
                    if (abgebrochen)
                        return;
                }
            }
        }
    }

    // 7. F.
    if (quittiert) {
        satz('F', Meldung(25), false);
        if (abgebrochen)
            return;
    } else {
        ausgelassen(Meldung(25) + fail, QByteArray());
    }

    // 8. The outcome.
    if (quittiert)
        Label7->setText(Label7->text() + Meldung(18));
    else
        ZeigeMeldung(Meldung(19));
}
