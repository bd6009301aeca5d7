// "Daten übertragen (Download)": the controls are read back, then the records
// P, W, T, Z, S and G, the motor curve point by point, the two wheel tables
// entry by entry and the F record are written, each one acknowledged before
// the next. The first write without acknowledgement stops every later one;
// the records after it leave their "Fail" lines in the status window.
//
// Every record is built from the variables before the first byte goes out:
// a field that cannot travel in one byte (or a box that could not be read)
// stops the download with a message naming it, and nothing is sent.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/System.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"

const kette::Download& Fahrtregler4_7::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    using kette::Text;
    auto d = std::make_unique<kette::Download>();
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return rec::buildAll(records4_7::Downloadfolge(), static_cast<const Parameter4_7&>(*this));
    };

    auto satz = [this](char b, Text label, Text auslassen, QByteArray bytes) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = label;
        s.loeschen = b == 'P';
        s.baue = [this, b] { return records4_7::baue(b, *this); };
        s.auslassLabel = auslassen;
        s.auslassBytes = bytes;
        return s;
    };
    const QByteArray blank(" ");
    d->schritte.push_back(satz('P', Text::M(10), Text(), QByteArray()));
    d->schritte.push_back(satz('W', Text::M(11), Text::M(11, " Fail"), blank));
    d->schritte.push_back(satz('T', Text::M(24), Text::M(24, ": Fail"), QByteArray()));
    d->schritte.push_back(satz('Z', Text::M(24), Text::M(24, ": Fail"), QByteArray()));
    d->schritte.push_back(satz('S', Text::M(12), Text::M(12, ": Fail"), blank));
    // G, with the mixer boxes as they stand now.
    Downloadschritt g = satz('G', Text::M(13), Text::M(13, ": Fail"), blank);
    g.vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    d->schritte.push_back(g);

    // The file curve, point by point, and the wheel tables of the window's own mixer.
    d->schritte.push_back(kette::Dateikurvenschritt(*this, *this, Check5));
    d->schritte.push_back(kette::Radtabellenschritt(*this, *this, Check5, [this] { return KreuzmischerAktiv; }));

    d->schritte.push_back(satz('F', Text::M(25), Text::M(25, ": Fail"), QByteArray()));
    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler4_7::Command4_Click()
{
    kette::fuehreAus(*this, Downloadkette());
}
