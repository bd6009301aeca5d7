// "Daten lesen (Upload)": the firmware identity, the firmware date, the six
// parameter records and the 40 points of the device's motor curve.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/StatusWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The text of a reply between its STX and its ETX, one character per byte.
QString innererText(const QByteArray& puffer)
{
    return QString::fromLatin1(puffer.mid(1, puffer.size() - 2));
}

// Leading and trailing blanks off (only blanks, as the identity is compared).
QString ohneRandLeerzeichen(const QString& s)
{
    int a = 0, e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}
} // namespace

Spannungsueberwachung& Fahrtregler4_7::Akku()
{
    if (!m_akku) {
        Akkuanzeige a;
        a.typ = Combo3;
        a.zellen = Combo4;
        a.grenze1 = Text1(0);
        a.grenze2 = Text1(1);
        a.nennZelle = Label29;
        a.nennPack = Label22;
        a.ledOptionen = {Option2(1), Option2(2), Option2(3), Option2(4)};
        a.empfohlen = [this] { return Meldung(1); };
        m_akku = std::make_unique<Spannungsueberwachung>(records4_7::Akkutabelle4_7(),
                                                         static_cast<Akkudaten&>(*this), a);
    }
    return *m_akku;
}

void Fahrtregler4_7::verbindeUpload()
{
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Combo3's and Combo4's edit fields take the focus, so watch both.
    for (QComboBox* c : {Combo3, Combo4}) {
        const bool typ = c == Combo3;
        plat::onLostFocus(c, [this, typ] {
            if (typ)
                Akku().Combo3_LostFocus();
            else
                Akku().Combo4_LostFocus();
        });
    }
}

void Fahrtregler4_7::Command3_Click()
{
    DeviceLink& link = Link();
    DeviceLink::Kette kette(link);
    if (!kette)
        return; // another exchange of this window is waiting
    Halt halten(this);

    auto fehlschlag = [this] {
        Command4->setEnabled(false);
        ZeigeMeldung(Meldung(9));
    };

    // 1. Firmware identity. However the wait ended, no reply in time stops
    // the chain: a device whose identity was not checked is never read.
    {
        Schritt s;
        s.anfrage = DeviceLink::Abfrage('V');
        s.versionsabfrage = true;
        s.parser = [this](const QByteArray& p) {
            FirmwareVersion = innererText(p);
            Label2->setText(FirmwareVersion);
        };
        const Austausch e = link.abfrage(s);
        if (!e.komplett || e.fristAbgelaufen) {
            ZeigeMeldung(Meldung(4));
            fehlschlag();
            return;
        }
        const QString kennung = QString::fromLatin1(records4_7::Firmwarekennung);
        if (ohneRandLeerzeichen(FirmwareVersion.toUpper()) != kennung) {
            ZeigeMeldung(Meldung(5) + kennung + Meldung(6) + FirmwareVersion + Meldung(7));
            fehlschlag();
            return;
        }
    }

    // 2. Firmware date and level.
    {
        Schritt s;
        s.anfrage = DeviceLink::Abfrage('D');
        s.parser = [this](const QByteArray& p) {
            FirmwareDatum = innererText(p);
            Label3->setText(FirmwareDatum);
        };
        if (!link.abfrage(s).komplett) {
            fehlschlag();
            return;
        }
        FirmwareStufe = PruefeDatum(FirmwareDatum, QString::fromLatin1(records4_7::StufeZweiAb)) ? 2 : 1;
    }

    // 3. to 8. The records. Which replies are taken, kept unparsed or waited
    // past goes by length and letter, record by record.
    struct Satzschritt {
        char buchstabe;
        QString label;
        Annahme kurz;
        Annahme fremderBuchstabe;
    };
    const Satzschritt saetze[] = {
        {'P', QStringLiteral("Motoren: "), Annahme::Ablehnen, Annahme::Behalten},
        {'W', QStringLiteral("Waffenkanal: "), Annahme::Behalten, Annahme::Ablehnen},
        {'T', QStringLiteral("Waffen-Zeiten: "), Annahme::Behalten, Annahme::Ablehnen},
        {'Z', QStringLiteral("Waffen-Zeiten2: "), Annahme::Behalten, Annahme::Ablehnen},
        {'S', QString::fromUtf8("Spannungsüberwachung: "), Annahme::Behalten, Annahme::Parsen},
        {'G', QStringLiteral("Kreuzmischer: "), Annahme::Behalten, Annahme::Parsen},
    };
    constexpr int satzlaenge = 12;
    for (const Satzschritt& z : saetze) {
        const char b = z.buchstabe;
        Schritt s;
        s.anfrage = DeviceLink::Abfrage(b);
        s.volleLaenge = satzlaenge;
        s.statusLabel = z.label;
        s.statusLoeschen = b == 'P';
        const Laengenregel regel{satzlaenge, b, z.kurz, z.fremderBuchstabe};
        s.annahme = [this, regel, b](const QByteArray& p) {
            const Annahme a = regel(p);
            if (b == 'P' && p.size() < satzlaenge)
                Auslieferzustand = true; // a short motor record means factory state
            return a;
        };
        s.parser = [this, b](const QByteArray& p) {
            records4_7::parse(b, *this, p);
            if (b == 'S') {
                Akku().UeberfuehreAkkudaten();
                Akku().SelektAkkuspannungen();
            }
        };
        if (!link.abfrage(s).komplett) {
            fehlschlag();
            return;
        }
    }

    // 9. The motor curve: every point is asked; each reply is stored at its
    // own point number, so a lost point leaves a gap instead of moving the
    // later points.
    KennlinieGueltig = false;
    IstAnzahl = 0;
    IstKennlinie.fill(0);
    IstPunktErhalten.fill(false);
    Statusfenster().SetDataStatusfenster(false, QStringLiteral("Kennlinie: "), QByteArray());
    bool letzterPunkt = false;
    for (int n = 1; n <= records4_7::Kennlinienpunkte; ++n) {
        Schritt s;
        s.anfrage = DeviceLink::Kennlinienpunkt(n);
        s.volleLaenge = 4;
        s.annahme = [](const QByteArray& p) { return p.size() >= 4 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [this, n](const QByteArray& p) {
            ++IstAnzahl;
            IstKennlinie[size_t(n)] = short(static_cast<unsigned char>(p.at(2)));
            IstPunktErhalten[size_t(n)] = true;
            Statusfenster().AddDataStatusfenster(p.mid(2, 1));
        };
        const Austausch e = link.abfrage(s);
        if (e.abgebrochen && !e.komplett)
            break; // port closed or window gone: no point can come any more
        letzterPunkt = e.komplett;
    }

    // 10. Only the last point decides.
    if (!letzterPunkt) {
        ZeigeMeldung(Meldung(8));
        fehlschlag();
        return;
    }
    SetzeAnzeige();
    Command4->setEnabled(true);
}
