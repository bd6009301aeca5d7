// The exchange of the Ant 2 window, described as chain tables.
//
// Upload: identity ("?V", messages), date ("?D": level 2 from 23.04.2013,
// level 3 from 07.06.2014), P, and G from level 3 on (a reply of 8
// characters or fewer is shown, not read), the display, then the 40 curve
// points. A failing date or record ends the upload silently with the download
// withdrawn.
//
// Download: the controls are read back and every record is built before the
// first byte goes out; P, then at level 3 G (the mixer computed once more),
// the file curve when Check5 is ticked, then at level 3 with the own mixer
// the wheel tables I and A over the curve in use. The first write without
// acknowledgement stops everything after it.
//
// Live status: one "?R" per click; the receiver inputs and both motors in
// percent.
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"

#include "app/core/System.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"
#include "devices/windows/fahrtregler_ant2/TexteAnt2.h"
#include "platform/Numbers.h"


namespace {

constexpr int StatusMindestlaenge = 9; // STX "R" six values ETX
constexpr short StufeKreuzmischer = 3;

} // namespace

const kette::Upload& FahrtreglerAnt2::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>(
        familie7::upload(recordsAnt2::Firmwarekennung, {recordsAnt2::StufeZweiAb, recordsAnt2::StufeDreiAb}));
    u->saetze.push_back(familie7::satz('P', Meldung(texteAnt2::Parameter),
                                       [this](const QByteArray& p) { recordsAnt2::parse('P', *this, p); }));
    kette::Satzlesen g = familie7::satz('G', Meldung(texteAnt2::Kreuzmischer),
                                        [this](const QByteArray& p) { recordsAnt2::parse('G', *this, p); });
    g.bedingung = [this] { return FirmwareStufe >= StufeKreuzmischer; };
    u->saetze.push_back(g);
    m_upload = std::move(u);
    return *m_upload;
}

void FahrtreglerAnt2::Command3_Click()
{
    // The curve read last is drawn at the next display, not at once.
    familie7::hochladen(*this, Uploadkette());
}

const kette::Download& FahrtreglerAnt2::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = kette::Stoppdownload([this] { return LeseAnzeige(); },
                                  [this] { return recordsAnt2::Saetze().pruefeAlle(*this); });

    Downloadschritt p;
    p.buchstabe = 'P';
    p.label = kette::Text::M(texteAnt2::ParameterSenden);
    p.baue = [this] { return recordsAnt2::baue('P', *this); };
    d->schritte.push_back(p);

    Downloadschritt g;
    g.buchstabe = 'G';
    g.label = kette::Text::M(texteAnt2::Download);
    g.bedingung = [this] { return FirmwareStufe >= StufeKreuzmischer; };
    g.vorher = [this] {
        if (Option1(5)->isChecked() && Check8->checkState() == Qt::Unchecked)
            BerechneKreuzmischer();
    };
    g.baue = [this] { return recordsAnt2::baue('G', *this); };
    d->schritte.push_back(g);

    d->schritte.push_back(familie7::kurvensenden(*this, *this, Check5, texteAnt2::KeineKurve));

    // The wheel tables over the curve in use (read again after every entry).
    d->schritte.push_back(kette::Radtabellenschritt(
        *this, *this, Check5, [this] { return FirmwareStufe >= StufeKreuzmischer && KreuzmischerAktiv; },
        texteAnt2::ZuWenigPunkte));

    m_download = std::move(d);
    return *m_download;
}

void FahrtreglerAnt2::Command4_Click() { kette::fuehreAus(*this, Downloadkette()); }

kette::Statusabfrage FahrtreglerAnt2::Statuskette()
{
    kette::Statusabfrage a;
    a.fuellbyte = -1;
    a.label = Meldung(texteAnt2::Statuszeile);
    a.knopf = Command10;
    // Anything framed is logged; only an "R" frame of every byte read is the
    // reply. The first motor group is the right motor, the second the left one.
    a.mindestlaenge = StatusMindestlaenge;
    a.leeren = kette::Labels({&Label20});
    kette::StatusZweiMotoren(a, Label20);
    return a;
}

void FahrtreglerAnt2::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}
