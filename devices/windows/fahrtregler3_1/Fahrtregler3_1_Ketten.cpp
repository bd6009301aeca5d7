// The exchange of the 3_1 window, described as chain tables.
//
// Upload: identity ("?V", messages), date ("?D", level 3 from 26.04.2013),
// the records P, W, E and S (a reply of 8 characters or fewer is shown, not
// read), the display, then the 40 curve points. A failing date or record
// ends the upload silently with the download withdrawn. In the demonstration
// mode the window shows fixed values without any traffic.
//
// Download: the controls are read back and every record is built before the
// first byte goes out; P, W, E, S, then the file curve when Check5 is ticked;
// the first record without acknowledgement stops everything after it.
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"

#include "app/core/Grund.h"
#include "devices/chassis/Ketten.h"
#include "devices/designs/first_generation/ErsteGeneration.h"

const kette::Upload& Fahrtregler3_1::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    // The same date twice: the level is 1 before it and 3 from it on.
    auto u = std::make_unique<kette::Upload>(
        familie7::upload(records3_1::Firmwarekennung, {records3_1::StufeDreiAb, records3_1::StufeDreiAb}));
    for (const char b : {'P', 'W', 'E', 'S'})
        u->saetze.push_back(
            familie7::satz(b, QString(), [this, b](const QByteArray& p) { records3_1::parse(b, *this, p); }));
    m_upload = std::move(u);
    return *m_upload;
}

void Fahrtregler3_1::Vorfuehrupload()
{
    records3_1::Vorfuehrwerte(*this);
    SetzeAnzeige();
    Command4->setEnabled(true);
}

void Fahrtregler3_1::Command3_Click()
{
    if (Grund::DemoModus) {
        Vorfuehrupload();
        return;
    }
    // The curve read last is drawn at the next display, not at once.
    familie7::hochladen(*this, Uploadkette(), [] { return !Grund::DemoModus; });
}

const kette::Download& Fahrtregler3_1::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = kette::Stoppdownload([this] { return LeseAnzeige(); },
                                  [this] { return records3_1::Saetze().pruefeAlle(*this); }, &Lesefehler);
    for (const char b : {'P', 'W', 'E', 'S'}) {
        kette::Downloadschritt s;
        s.buchstabe = b;
        s.label = kette::Text(QStringLiteral(""));
        s.baue = [this, b] { return records3_1::baue(b, *this); };
        d->schritte.push_back(s);
    }
    d->schritte.push_back(familie7::kurvensenden(*this, *this, Check5, 16));
    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler3_1::Command4_Click() { kette::fuehreAus(*this, Downloadkette()); }
