// The exchanges of the window with its device, on the shared chain runners:
//
//   Upload    "?V" identity, "?D" date (shown only), "?P", "?W", "?S": every
//             complete reply replaces the status window, one longer than 8
//             bytes is decoded. A failing step ends the upload with the
//             download withdrawn (messages only from the identity). Then the
//             display, the download button, and the 40 curve points, a lost
//             one skipped silently;
//   Download  P, W, S, each entered in the status window before it is sent;
//             the first one without acknowledgement stops every later one;
//             then the file curve when Check5 is ticked.
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Ketten.h"

namespace {
constexpr char Satzfolge[] = {'P', 'W', 'S'};
constexpr int MeldungKeineKurve = 16;
} // namespace

const kette::Upload& Fahrtregler4_3::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    // No firmware levels; the curve is read after the display in the
    // family's way (second and third byte of each point logged).
    auto u = std::make_unique<kette::Upload>(familie7::upload(records4_3::Firmwarekennung, {}));
    for (const char b : Satzfolge)
        u->saetze.push_back(
            familie7::satz(b, QString(), [this, b](const QByteArray& p) { records4_3::parse(b, *this, p); }));
    m_upload = std::move(u);
    return *m_upload;
}

void Fahrtregler4_3::Command3_Click()
{
    // The curve read last is drawn at the next display, not at once.
    familie7::hochladen(*this, Uploadkette());
}

const kette::Download& Fahrtregler4_3::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = kette::Stoppdownload([this] { return LeseAnzeige(); },
                                  [this] { return records4_3::Saetze().pruefeAlle(*this); }, &Lesefehler);
    for (const char b : Satzfolge) {
        kette::Downloadschritt s;
        s.buchstabe = b;
        s.label = kette::Text(QStringLiteral(""));
        s.baue = [this, b] { return records4_3::baue(b, *this); };
        d->schritte.push_back(s);
    }
    d->schritte.push_back(familie7::kurvensenden(*this, *this, Check5, MeldungKeineKurve));
    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_3::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}
