// "Daten übertragen (Download)": the controls are read back, then the records
// P, O, S and G, the file curve point by point (when it is to be sent) and
// the two wheel tables of the window's own mixer are written, each one
// acknowledged before the next. The first write without acknowledgement ends
// the download at once; nothing after it is written or logged.
//
// Every record is built from the variables before the first byte goes out:
// a field that cannot travel in one byte (or a box that could not be read)
// stops the download with a message naming it, and nothing is sent.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "app/core/System.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenschritte.h"

#include <QPushButton>

namespace {

// The texts that name the wheel table and index a write failed at; the same
// in every language.
QString Tabellenabbruch(char buchstabe, int index)
{
    const char* rad = buchstabe == 'I' ? "kurveninnere" : "kurvenäussere";
    return QString::fromUtf8("Übertragunsproblem: Abbruch bei der Übertragung der Kreuzmischer-Kennlinie für "
                             "das %1 Rad bei Index ")
               .arg(QString::fromUtf8(rad))
           + QString::number(index);
}

} // namespace

const kette::Download& FahrtreglerBeetle1::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    using kette::Text;
    auto d = kette::Stoppdownload(
        [this] { return LeseAnzeige(); },
        [this] { return rec::buildAll(recordsBeetle1::Downloadfolge(), static_cast<const ParameterBeetle1&>(*this)); },
        &Lesefehler);

    const std::pair<char, int> saetze[] = {{'P', 10}, {'O', 11}, {'S', 12}, {'G', 13}};
    for (const auto& [b, meldung] : saetze) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = Text::M(meldung);
        s.loeschen = b == 'P';
        s.baue = [this, b = b] { return recordsBeetle1::baue(b, *this); };
        d->schritte.push_back(s);
    }
    // G with the mixer boxes as they stand now.
    d->schritte.back().vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };

    // The file curve, point by point, and the wheel tables of the window's
    // own mixer; an entry without acknowledgement is named before the
    // failure message.
    d->schritte.push_back(kette::Dateikurvenschritt(*this, *this, Check5));
    d->schritte.push_back(kette::Radtabellenschritt(*this, *this, Check5, [this] { return KreuzmischerAktiv; }, 17,
                                                    [](char b, int i) { ZeigeMeldung(Tabellenabbruch(b, i)); }));

    m_download = std::move(d);
    return *m_download;
}

void FahrtreglerBeetle1::Command4_Click()
{
    plat::Form::Halt halten(this);
    Command4->setEnabled(false);
    kette::fuehreAus(*this, Downloadkette());
    if (verbunden())
        Command4->setEnabled(true);
}
