// "Daten übertragen (Download)": the controls are read back, then P, W, T,
// S and G, the file curve point by point and the two wheel tables entry by
// entry are written, each acknowledged before the next. After the first
// record without acknowledgement the later records leave their "Fail" lines.
//
// Every record is built before the first byte goes out: a field that cannot
// travel in one byte stops the download with a message naming it.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"

const kette::Download& Fahrtregler4_4::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] {
        m_gGesendet = false;
        return LeseAnzeige();
    };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return records4_4::Saetze().pruefeAlle(*this);
    };
    d->schritte = basis44::Satzschritte("PWTSG", [this](char b) { return records4_4::baue(b, *this); });

    // G: the mixer boxes as they stand now; the default form goes out only
    // while the device is known to hold its own values.
    Downloadschritt& g = d->schritte.back();
    g.vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    g.bedingung = [this] { return records4_4::GWirdGesendet(*this); };
    g.baue = [this] {
        m_gGesendet = true;
        return records4_4::baue('G', *this);
    };
    // Reached only while every write so far was acknowledged: the G that
    // went out is now what the device holds. Sends nothing.
    Downloadschritt gQuittiert;
    gQuittiert.art = Downloadschritt::Art::Punkte;
    gQuittiert.bedingung = [this] {
        if (m_gGesendet)
            records4_4::GQuittiert(*this, records4_4::baue('G', *this).frame);
        return false;
    };
    d->schritte.push_back(gQuittiert);

    // The file curve, then the wheel tables of the window's own mixer up to
    // the point count of the curve in use.
    d->schritte.push_back(kette::Dateikurvenschritt(*this, *this, Check5));
    d->schritte.push_back(kette::Radtabellenschritt(*this, *this, Check5, [this] { return KreuzmischerAktiv; }));

    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_4::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}
