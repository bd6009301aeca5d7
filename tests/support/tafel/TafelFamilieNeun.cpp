// Rows of the windows whose devices speak records of nine data bytes with
// the letter repeated in the reply (and the 4_5 / 4_6 design without it).
//
// Every window here runs its chains on the shared runners (devices/chassis/
// Ketten.*) with their usual ends: an upload that loses the device shows its
// failure text (9), a download whose write goes unacknowledged the
// no-acknowledgement text (19), a remote record without acknowledgement
// text 23, and the live status query ends silently.
#include "support/tafel/Tafelhilfen.h"

#include "app/core/Grund.h"
#include "support/Ansichten.h"

#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"
#include "devices/windows/fahrtregler4_4/Sim4_4.h"
#include "devices/windows/fahrtregler4_5/Sim4_5.h"
#include "devices/windows/fahrtregler4_6/Sim4_6.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "devices/windows/fahrtregler_ant3/SimAnt3.h"
#include "devices/windows/fahrtregler_beetle1/SimBeetle1.h"
#include "devices/windows/fahrtregler_kandor9/SimKandor9_1.h"
#include "devices/windows/dadaruzarov_uzi1/SimUzi1.h"

#include <cstdio>

namespace {

using namespace tafel;

// The usual ends of the shared chains (see above).
Fensterangaben ueblicheAbbrueche()
{
    Fensterangaben a;
    a.uploadAbbruch = {9};
    a.downloadAbbruch = {19};
    a.statusAbbruch = {};
    a.remoteAbbruch = {23};
    return a;
}

// The remote page in remote operation: the record carries the channels.
template <class W>
void remotebetrieb(Geraetefenster* g)
{
    plat::setOption(static_cast<W*>(g)->Option6(1), true);
}

// A row of a window with nine data bytes per record, the file curve and,
// with mischmodus >= 0, the own mixer's wheel tables (Option1 index of its
// drive mode).
template <class W, class S, int mischmodus>
std::unique_ptr<Fensterbedienung> zeile(const char* satzfolge,
                                        Fensterangaben::Kurvenindex k = Fensterangaben::Kurvenindex::Frei)
{
    Fensterangaben a = ueblicheAbbrueche();
    a.remoteVorbereiten = remotebetrieb<W>;
    if (mischmodus >= 0)
        a.kurvenindex = k;
    return kurvenzeile<W, S, true, true, mischmodus>(a, satzfolge, 9);
}

// Its load gives every variable its start value again.
std::unique_ptr<Fensterbedienung> fahrtregler4_7()
{
    auto z = zeile<Fahrtregler4_7, Sim4_7, 1>("PWTZSGF", Fensterangaben::Kurvenindex::EinZeichen);
    z->angabenAendern().ladungSetztAlles = true;
    return z;
}
// The drive values, both swap switches and the flag of Motorfrequenz
// (Check6(1)) of the Ant 3 design.
std::unique_ptr<Fensterbedienung> ant3Entwurf(std::unique_ptr<Fensterbedienung> z)
{
    z->angabenAendern().ladungSetzt =
        antriebsvorgaben() + fernseite() + QStringList{"Check1(0)", "Check4(0)", "Check9", "Check6(1)", "Option4", "Text20"};
    return z;
}
std::unique_ptr<Fensterbedienung> fahrtreglerAnt3() { return ant3Entwurf(zeile<FahrtreglerAnt3, SimAnt3, 1>("PWTZSGF")); }
std::unique_ptr<Fensterbedienung> fahrtreglerKandor9()
{
    return ant3Entwurf(zeile<Fahrtregler_Kandor9_1, SimKandor9_1, 1>("PWTZSGF"));
}
// The swap switches Check1 and Check4, the failsafe Check9; the 4_4 and
// Duo show the flag of Motorfrequenz in Check6.
std::unique_ptr<Fensterbedienung> mitSchaltern(std::unique_ptr<Fensterbedienung> z, QStringList weitere = {})
{
    z->angabenAendern().ladungSetzt = antriebsvorgaben() + fernseite() + QStringList{"Check1", "Check4", "Check9"} + weitere;
    return z;
}
std::unique_ptr<Fensterbedienung> fahrtregler4_4() { return mitSchaltern(zeile<Fahrtregler4_4, Sim4_4, 1>("PWTSG"), {"Check6"}); }
std::unique_ptr<Fensterbedienung> fahrtregler4_5() { return mitSchaltern(zeile<Fahrtregler4_5, Sim4_5, 5>("PSG")); }
std::unique_ptr<Fensterbedienung> fahrtregler4_6() { return mitSchaltern(zeile<Fahrtregler4_6, Sim4_6, 5>("PSG")); }
// The Beetle 1 names the wheel-table entry that went unacknowledged in a
// fixed text before text 19; a download that loses the device at a record
// or a curve point shows 19 alone. Its load's "3S" sets the cell count.
std::unique_ptr<Fensterbedienung> fahrtreglerBeetle1()
{
    return mitSchaltern(zeile<FahrtreglerBeetle1, SimBeetle1, 1>("POSG"), {"Combo4"});
}
// The two-output power switch: records and the file curve, no mixer.
std::unique_ptr<Fensterbedienung> dadaruzarovUzi1()
{
    // Check6 shows the flag of Motorfrequenz, Check9 the failsafe; its
    // Check1 and Check4 belong to the switch channel.
    auto z = zeile<Dadaruzarov_Uzi1, SimUzi1, -1>("PWTZS");
    z->angabenAendern().ladungSetzt = antriebsvorgaben() + fernseite() + QStringList{"Check6", "Check9"};
    return z;
}

// ---- Views ------------------------------------------------------------------

// Every page in German and English of a device with its own values (the
// factory state off, so that nothing is greyed).
template <class W>
W* eigeneWerte()
{
    W* w = plat::Forms::show<W>();
    w->Check2->setChecked(false);
    return w;
}

// Every page in both languages, then the H-bridge page with the parallel
// mode 3 (warnings shown) and the drive page in that mode.
template <class W>
void ansichtenMitModus3(Betrachter& b, const char* kuerzel, int seiten, bool erstModus)
{
    W* w = eigeneWerte<W>();
    const QString k = QString::fromLatin1(kuerzel);
    b.alleSeiten(w, seiten, [w](int i) { w->Command7_Click(i); }, k);
    // The 4_4 chooses the mode before it shows the page, the others after.
    if (erstModus)
        plat::setOption(w->Option11(3), true);
    w->Command7_Click(4);
    if (!erstModus)
        plat::setOption(w->Option11(3), true);
    b.ansicht(w, k + QStringLiteral("_de_modus3"));
    w->Command7_Click(0);
    b.ansicht(w, k + QStringLiteral("_de_modus3_seite0"));
}

void ansichten4_7(Fensterbedienung&, Betrachter& b)
{
    ansichtenMitModus3<Fahrtregler4_7>(b, "fahrtregler4_7", 8, false);
}
void ansichtenAnt3(Fensterbedienung&, Betrachter& b)
{
    ansichtenMitModus3<FahrtreglerAnt3>(b, "fahrtreglerant3", 8, false);
}
void ansichten4_4(Fensterbedienung&, Betrachter& b)
{
    ansichtenMitModus3<Fahrtregler4_4>(b, "fahrtregler4_4", 6, true);
}

// At firmware level 3, and the lift page with the servo mode.
void ansichtenKandor9(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<Fahrtregler_Kandor9_1>();
    w->FirmwareStufe = 3;
    w->Check2->setChecked(false);
    b.alleSeiten(w, 8, [w](int i) { w->Command7_Click(i); }, QStringLiteral("kandor9"));
    w->Command7_Click(4);
    plat::setOption(w->Option11(6), true);
    b.ansicht(w, QStringLiteral("kandor9_de_servo"));
}

void ansichtenUzi1(Fensterbedienung&, Betrachter& b)
{
    auto* w = eigeneWerte<Dadaruzarov_Uzi1>();
    b.alleSeiten(w, 6, [w](int i) { w->Command7_Click(i); }, QStringLiteral("dadaruzarov_uzi1"));
}

void ansichten4_6(Fensterbedienung&, Betrachter& b)
{
    auto* w = eigeneWerte<Fahrtregler4_6>();
    b.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_6"));
}

// At firmware level 4 with the mixer and a monoblock mode, then the customer
// edition's two models (their German titles printed, as a view of the client
// area carries no title bar).
void ansichten4_5(Fensterbedienung& f, Betrachter& b)
{
    const QString ordner = Grund::Programmpfad;
    auto edition = [&](const char* name) {
        Grund::EditionKonstante = QString::fromLatin1(name);
        Grund::SetzeEdition();
        Grund::Programmpfad = ordner;
    };
    edition("ZUL");
    auto* w = plat::Forms::show<Fahrtregler4_5>();
    w->FirmwareStufe = 4;
    w->Steuerungsart = 8;
    w->Monoblockmodus = 1;
    w->Check2->setChecked(false);
    b.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler4_5"));
    f.entladen();

    edition("Tavren");
    Grund::Sprache = 0;
    for (short modell = 0; modell <= 1; ++modell) {
        Grund::ModellVariante = modell;
        auto* t = plat::Forms::show<Fahrtregler4_5>();
        b.ansicht(t, QStringLiteral("fahrtregler4_5_tavren_modell%1").arg(modell));
        std::printf("model %d: %s\n", modell, qPrintable(t->windowTitle()));
        f.entladen();
    }
    Grund::ModellVariante = 0;
    edition("ZUL");
}

// Cross-stick steering and a LiPo pack, then the motor page with a
// monoblock mode (warning shown).
void ansichtenBeetle1(Fensterbedienung&, Betrachter& b)
{
    auto* w = plat::Forms::show<FahrtreglerBeetle1>();
    w->Auslieferzustand = false;
    w->Steuerungsart = 1;
    w->KreuzmischerAktiv = true;
    w->Akkutyp = 1;
    w->Zellenzahl = 3;
    w->Warngrenze1 = 3.4f;
    w->Warngrenze2 = 3.2f;
    w->LedModus = 1 + 0x40;
    w->ServoNullpunkt = 94;
    w->SetzeAnzeige();
    b.alleSeiten(w, 5, [w](int i) { w->Command7_Click(i); }, QStringLiteral("fahrtregler_beetle1"));
    w->Monoblockmodus = 1;
    w->SetzeAnzeige();
    w->Command7_Click(0);
    b.ansicht(w, QStringLiteral("fahrtregler_beetle1_de_monoblock_seite0"));
}

} // namespace

void tafelFamilieNeun(std::vector<Fenstereintrag>& t)
{
    const std::vector<Knopf> alle = {Knopf::Upload, Knopf::Download, Knopf::Status, Knopf::Remote};
    t.push_back({"fahrtregler4_7", fahrtregler4_7, alle, ansichten4_7});
    t.push_back({"fahrtregler_ant3", fahrtreglerAnt3, alle, ansichtenAnt3});
    t.push_back({"fahrtregler_kandor9", fahrtreglerKandor9, alle, ansichtenKandor9});
    t.push_back({"fahrtregler4_4", fahrtregler4_4, alle, ansichten4_4});
    t.push_back({"dadaruzarov_uzi1", dadaruzarovUzi1, alle, ansichtenUzi1});
    t.push_back({"fahrtregler4_5", fahrtregler4_5, alle, ansichten4_5});
    t.push_back({"fahrtregler4_6", fahrtregler4_6, alle, ansichten4_6});
    t.push_back({"fahrtregler_beetle1", fahrtreglerBeetle1, alle, ansichtenBeetle1});
}
