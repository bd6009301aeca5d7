#pragma once
// Every device window for the fuzz targets, one row each: how its record
// replies are framed (its family), and the window's own chains, from which
// the targets take the acceptance rules, the parsers, the read-back and the
// record builders. The first byte of an input picks the row.
#include "app/core/Grund.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/Ketten.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "devices/windows/powerswitch_v1/Powerswitch_V1.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace fuzz {

inline void pruefe(bool ok)
{
    if (!ok)
        std::abort();
}

// The framing of a family's record replies and records.
struct Familie {
    int datenbytes = 9;        // data bytes of a record
    bool buchstabe = true;     // the reply repeats the letter at byte 2
    bool ungelesen = false;    // one more byte between the data and the ETX
    bool fueller = true;       // the queries carry a filler byte
    // A whole record reply, STX and ETX included.
    int antwortlaenge() const { return 2 + (buchstabe ? 1 : 0) + datenbytes + (ungelesen ? 1 : 0); }
    // Reply index of d1.
    int datenversatz() const { return buchstabe ? 2 : 1; }
    // A written record: STX letter data ETX.
    int satzlaenge() const { return 3 + datenbytes; }
};
constexpr Familie Neun{9, true, false, true};
constexpr Familie NeunOhneBuchstabe{9, false, true, true};
constexpr Familie Sieben{7, false, false, false};
constexpr Familie NeunOhneFueller{9, false, false, false};

struct Fensterzeile {
    const char* name; // the window's folder
    Familie familie;
    std::function<Geraetefenster*()> lade;
    std::function<QComboBox*()> portliste; // Combo1, left alone by the targets
    std::function<void()> entlade;
    std::function<const kette::Upload&()> upload;
    std::function<const kette::Download&()> download;
    // The read-back of the controls (true: the window read them).
    std::function<bool()> leseAnzeige;
    // The box refused by the last read-back, where the window notes one.
    std::function<std::optional<rec::FieldError>()> lesefehler;
    // The live-status query and the reading of its reply as the window's
    // "Aktualisieren" uses them at the window's firmware level (none: the
    // window has no live status).
    std::function<std::optional<kette::Statusabfrage>()> status;
    std::function<void(short)> setzeStufe;
    // The remote page and the record its "Werte senden" sends (none: the
    // window has no remote page).
    std::function<Fernsteuerung*()> fern;
    std::function<rec::Built()> remoteTelegramm;
};

template <class W, class = void>
struct HatLesefehler : std::false_type {};
template <class W>
struct HatLesefehler<W, std::void_t<decltype(std::declval<W&>().Lesefehler)>> : std::true_type {};

template <class W, class = void>
struct HatStatus : std::false_type {};
template <class W>
struct HatStatus<W, std::void_t<decltype(std::declval<W&>().Statuskette())>> : std::true_type {};

template <class W, class = void>
struct HatFern : std::false_type {};
template <class W>
struct HatFern<W, std::void_t<decltype(std::declval<W&>().RemoteTelegramm())>> : std::true_type {};

template <class W>
Fensterzeile zeile(const char* name, Familie f)
{
    Fensterzeile z;
    z.name = name;
    z.familie = f;
    z.lade = [] { return static_cast<Geraetefenster*>(plat::Forms::instance<W>()); };
    z.portliste = [] { return static_cast<QComboBox*>(plat::Forms::instance<W>()->Combo1); };
    z.entlade = [] {
        if (plat::Forms::isLoaded<W>())
            plat::Forms::unload<W>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    z.upload = []() -> const kette::Upload& { return plat::Forms::instance<W>()->Uploadkette(); };
    z.download = []() -> const kette::Download& { return plat::Forms::instance<W>()->Downloadkette(); };
    z.leseAnzeige = [] {
        W* w = plat::Forms::instance<W>();
        const kette::Download& d = w->Downloadkette();
        if (d.leseAnzeige)
            return d.leseAnzeige();
        // A window whose download reads its controls itself (the power switch
        // names the channel it refuses).
        if constexpr (std::is_same_v<decltype(w->LeseAnzeige()), int>)
            return w->LeseAnzeige() < 0;
        else
            return bool(w->LeseAnzeige());
    };
    z.lesefehler = []() -> std::optional<rec::FieldError> {
        if constexpr (HatLesefehler<W>::value)
            return plat::Forms::instance<W>()->Lesefehler;
        else
            return std::nullopt;
    };
    z.status = []() -> std::optional<kette::Statusabfrage> {
        if constexpr (HatStatus<W>::value)
            return plat::Forms::instance<W>()->Statuskette();
        else
            return std::nullopt;
    };
    z.setzeStufe = [](short stufe) { plat::Forms::instance<W>()->FirmwareStufe = stufe; };
    if constexpr (HatFern<W>::value) {
        z.fern = [] { return &plat::Forms::instance<W>()->Fern(); };
        z.remoteTelegramm = [] { return plat::Forms::instance<W>()->RemoteTelegramm(); };
    }
    return z;
}

// In the order of the folders.
inline const std::vector<Fensterzeile>& fenstertafel()
{
    static const std::vector<Fensterzeile> t = [] {
        std::vector<Fensterzeile> v;
        v.push_back(zeile<Dadaruzarov_Uzi1>("dadaruzarov_uzi1", Neun));
        v.push_back(zeile<Fahrtregler3_1>("fahrtregler3_1", Sieben));
        v.push_back(zeile<Fahrtregler4_1>("fahrtregler4_1", Sieben));
        v.push_back(zeile<Fahrtregler4_3>("fahrtregler4_3", Sieben));
        v.push_back(zeile<Fahrtregler4_4>("fahrtregler4_4", Neun));
        v.push_back(zeile<Fahrtregler4_5>("fahrtregler4_5", NeunOhneBuchstabe));
        v.push_back(zeile<Fahrtregler4_6>("fahrtregler4_6", NeunOhneBuchstabe));
        v.push_back(zeile<Fahrtregler4_7>("fahrtregler4_7", Neun));
        v.push_back(zeile<FahrtreglerAnt1>("fahrtregler_ant1", Sieben));
        v.push_back(zeile<FahrtreglerAnt2>("fahrtregler_ant2", Sieben));
        v.push_back(zeile<FahrtreglerAnt3>("fahrtregler_ant3", Neun));
        v.push_back(zeile<FahrtreglerBeetle1>("fahrtregler_beetle1", Neun));
        v.push_back(zeile<Fahrtregler_Kandor9_1>("fahrtregler_kandor9", Neun));
        v.push_back(zeile<Powerswitch_V1>("powerswitch_v1", NeunOhneFueller));
        return v;
    }();
    return t;
}

inline const Fensterzeile& waehle(unsigned char b)
{
    const std::vector<Fensterzeile>& t = fenstertafel();
    return t[b % t.size()];
}

class StilleDialoge : public plat::DialogService {
public:
    void information(const QString&, const QString&) override {}
    bool question(const QString&, const QString&) override { return false; }
    void plain(const QString&, const QString&) override {}
    void runModal(QWidget* w) override { w->hide(); }
};

// An offscreen application, silent dialogs and a scratch program folder.
inline void starteAnwendung(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QApplication::setQuitOnLastWindowClosed(false);
    static StilleDialoge dialoge;
    plat::setDialogService(&dialoge);
    static QTemporaryDir ordner;
    Grund::EditionKonstante = QStringLiteral("ZUL");
    Grund::SetzeEdition();
    Grund::Programmpfad = ordner.path() + QStringLiteral("/");
}

} // namespace fuzz

// Every window target: the font configuration keeps caches for the life of
// the process; they are no leak of the windows'.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
