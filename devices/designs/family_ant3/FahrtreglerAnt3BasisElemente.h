#pragma once
// The controls of the 4_7 design and what places them: a fixed upper area
// (port, firmware identity, factory-state switch, receiver type, language
// flags, help, the main buttons and the status window) and eight pages below
// it, switched by the page buttons Command7(0..7). The 4_7 window and the
// windows built on FahrtreglerAnt3Basis (antweight controller 3, three-channel
// controller) all carry them; the live-status frame Frame7 is each window's own.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Text16(4) or Option11(13). Each
// control also carries its name as object name ("Label37", "Command7(0)").
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/StatusWindow.h"
#include "devices/designs/family_ant3/RecordsAnt3Basis.h"
#include "devices/chassis/Seiten.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Fernsteuerung;
namespace kette {
struct Upload;
}

// What sets one window of the design apart from another.
struct Ant3Bauart {
    const char* name = "";          // the window's object name
    int breite = 12780, hoehe = 8745; // client area, twips
    int versatz = 0;                // the whole design moved right and down by this
    int oben = 0;                   // the fixed area and the pages moved down by this
    // Weapon (lift) modes Option11(0..modi-1): each with its page (4, 5 or 6),
    // row and width; the help labels of modes 12 and 13 swap their indices.
    struct Modus {
        int modus, seite, top, width;
    };
    std::vector<Modus> modi;
    // The three mode groups (H-bridge, switch, two-input) by mode range.
    struct Gruppe {
        int von, bis;
        bool hBruecke;
    };
    std::array<Gruppe, 3> gruppen{};
    int ledModi = 5;                // Option2(0..ledModi-1)
    int ledAbStufe2 = 5;            // LED options from here on need firmware level 2
    int ledSchritt = 300;           // row step of the LED options, twips
    int typZeile = 2640;            // the battery type row; the warning limits follow
    int kurvenindexZeichen = 0;     // characters the mixer index box Text7 takes (0: no limit)
    bool ausloesezeiten = true;     // Text16(4..6) with Label47 and Label48 on page 5
    bool servoZeit = false;         // Text16(13), the servo's travel time, on page 4
    int kanaele = 4;                // remote channels = status groups
    int startknoepfe = 4;           // channels whose neutral button the load selects
    int kanalSchritt = 720;         // row step of the remote channels
    int remoteUnten = 4200;         // top of the validity row of the remote page
    const char* kennung = "";       // the firmware identity
    std::vector<const char*> stufenAb; // cut-over dates of the firmware levels
    const char* supportbild = "";   // stem of the mode pictures ("Support_DE_Ant3_W")
    const char* handbuch = "";      // the manual
    const rec::Satztabelle<ParameterAnt3>& (*saetze)() = nullptr;
};

// "Daten lesen (Upload)" of the design: the firmware identity, the firmware
// date (and the level from it where stufenAb names cut-over dates), the six
// records P, W, T, Z, S and G taken by their length and letter, and the 40
// points of the device's motor curve. parse takes a record's reply into the
// window's variables; werkszustand follows a short motor record (the factory
// state), akkuGelesen a battery record.
std::unique_ptr<kette::Upload> Uploadkette47(const char* kennung, std::vector<const char*> stufenAb,
                                             std::function<void(char, const QByteArray&)> parse,
                                             std::function<void()> werkszustand, std::function<void()> akkuGelesen);

// The design's controls, the handlers that involve only them, the remote page
// and the parts of the display and the read-back that every window of the
// design shares. A window derives from it beside Geraetefenster and builds
// the parts in order (erzeuge..., its Frame7 after erzeugeSeite0).
struct Elemente47 {
    Elemente47();
    virtual ~Elemente47();

    // ---- Handlers the design wires (verbindeEntwurf) -------------------------
    // Shows the frames of page Index.
    virtual void Command7_Click(int Index) = 0;
    virtual void Option11_Click(int Index) = 0;
    virtual void Option1_Click(int Index) = 0;
    virtual void Check2_Click() = 0;
    // The tick of Check6 is read back when the records are built.
    virtual void Check6_Click(int) {}
    // An empty reduction list gets its default ("50%", " 0%").
    void Check3_Click(int Index);
    // Modes 1 and 5 share one time limit: the two boxes stay equal.
    void Text16_LostFocus(int Index);

    // ---- Remote page: the receiver channels on the shared remote page -------
    // A channel value lies in 61..129; 94 to 96 is neutral.
    static constexpr short Neutralwert = 95; // as Fernsteuerung::Neutralwert
    bool RemoteBetrieb = false; // true: the page drives the device
    // Direction zone per channel: 0 neutral, 1 above 96, 2 below 94.
    short RemoteRichtung1 = 0, RemoteRichtung2 = 0, RemoteRichtung3 = 0, RemoteRichtung4 = 0;
    short RemoteWert1 = 0, RemoteWert2 = 0, RemoteWert3 = 0, RemoteWert4 = 0;
    short RemoteRichtung5 = 0, RemoteWert5 = 0; // fifth channel, where the window has it
    // The shared remote page on this window's channels; made on first use.
    Fernsteuerung& Fern();
    // Greys the channel controls in local operation.
    void AnzeigeRemoteSetzen();
    void Option6_Click(int Index);
    // The channel follows its slider: value, direction, button and percent box.
    void HScroll1_Change(int Index);
    void Option7_Click(int Index);  // channel 1 directions
    void Option8_Click(int Index);  // channel 2
    void Option9_Click(int Index);  // channel 3
    void Option12_Click(int Index); // channel 4
    void Option4_Click(int Index);  // channel 5
    // The percent boxes take their value when they are left.
    void Text2_LostFocus();
    void Text5_LostFocus();
    void Text11_LostFocus();
    void Text19_Change();
    void Text20_LostFocus();
    // The record "Werte senden" sends: the fixed receiver-mode record in local
    // operation, else validity code and the channel values.
    rec::Built RemoteTelegramm() const;

    // ---- Fixed area -----------------------------------------------------------
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    plat::ControlArray<plat::ClickImage> Image3; // 0 German flag, 2 British flag
    QGroupBox* Frame14 = nullptr;
    plat::ClickLabel* Label51 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5;
    plat::ClickImage* Image2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    Statusanzeige* Label7 = nullptr;
    QPushButton* Command1 = nullptr;

    // ---- Page buttons and page frames -----------------------------------------
    plat::ControlArray<QPushButton> Command7;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QGroupBox* Frame13 = nullptr;
    QGroupBox* Frame15 = nullptr;
    QGroupBox* Frame16 = nullptr;

    // ---- Page 0: Frame3, drive control ----------------------------------------
    plat::ControlArray<QRadioButton> Option1;
    plat::ControlArray<QCheckBox> Check1; // 0 here, 1 and 2 on page 6
    plat::ControlArray<QCheckBox> Check4; // 0 here, 1 on page 4
    QCheckBox* Check9 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLabel* Label15 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLineEdit* Text10 = nullptr;
    plat::ControlArray<QLabel> Label17; // 0 here, 2 to 5 on page 6
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    plat::ClickImage* Image1 = nullptr;

    // ---- Page 0: Frame4, motor curves -----------------------------------------
    QComboBox* Combo2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QLabel* Label11 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label6 = nullptr;

    // ---- Page 0: Frame5, motor parameters -------------------------------------
    plat::ControlArray<QRadioButton> Option3;
    plat::ControlArray<QLabel> Label9;    // 0 here, 1 on page 4
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;
    plat::ControlArray<QLabel> Label39;   // 1 here, 0 on page 5
    plat::ControlArray<QLineEdit> Text12; // 1 and 2 here, 0 on page 7
    plat::ControlArray<QLabel> Label40;   // 1 here, 0 on page 5

    // ---- Page 0: Frame7, live status (its rows are the window's own) ----------
    QLabel* Label18 = nullptr;
    plat::ControlArray<QLabel> Label20; // receivers, one per status group
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label19 = nullptr;
    plat::ControlArray<QLabel> Label45; // motors 0..2
    QLabel* Label24 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton* Command10 = nullptr;

    // ---- Page 1: Frame6, battery monitor --------------------------------------
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // LED modes 0..ledModi-1
    QLabel* Label13 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    plat::ControlArray<QLabel> Label21; // 0, 2, 3, 4 here, 1 on page 7
    QLabel* Label22 = nullptr;
    plat::ControlArray<QLabel> Label28; // 0..3
    QLabel* Label29 = nullptr;
    plat::ControlArray<QLineEdit> Text1;  // 0..1
    plat::ControlArray<QCheckBox> Check3; // 0..1
    plat::ControlArray<QComboBox> Combo5; // 0..1

    // ---- Page 2: Frame9, remote drive -----------------------------------------
    QLabel* Label30 = nullptr;
    plat::ControlArray<QRadioButton> Option6;  // 0 local, 1 remote
    plat::ControlArray<QGroupBox> Frame10;     // channels 1..5 as 0..4, as many as the window has
    plat::ControlArray<QScrollBar> HScroll1;   // one per channel, range 61..129
    plat::ControlArray<QRadioButton> Option7;  // channel 1 directions 0..2
    plat::ControlArray<QRadioButton> Option8;  // channel 2
    plat::ControlArray<QRadioButton> Option9;  // channel 3
    plat::ControlArray<QRadioButton> Option12; // channel 4
    plat::ControlArray<QRadioButton> Option4;  // channel 5
    QLineEdit* Text2 = nullptr;                // percent, channel 1
    QLineEdit* Text5 = nullptr;                // channel 2
    QLineEdit* Text11 = nullptr;               // channel 3
    QLineEdit* Text19 = nullptr;               // channel 4
    QLineEdit* Text20 = nullptr;               // channel 5
    QLabel* Label33 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label34 = nullptr;
    QPushButton* Command9 = nullptr;

    // ---- Page 3: Frame11, receiver channel 4 ----------------------------------
    QLabel* Label32 = nullptr;
    plat::ControlArray<QRadioButton> Option10; // 0..2
    QLabel* Label56 = nullptr;

    // ---- Pages 4 to 6: weapon modes -------------------------------------------
    plat::ControlArray<QRadioButton> Option11;    // the Bauart's modes (up to 17)
    plat::ControlArray<plat::ClickLabel> Label49; // help "?" beside each mode
    plat::ControlArray<QLineEdit> Text16;         // 0..12, 13 where the window has it
    plat::ControlArray<QLineEdit> Text17;         // 0..4
    // Frame12 (page 4)
    QLabel* Label37 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label52 = nullptr;
    // Frame13 (page 5)
    QLabel* Label57 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label48 = nullptr;
    QLabel* Label41 = nullptr;
    plat::ControlArray<QLabel> Label50; // 0..1
    // Frame15 (page 6)
    QLabel* Label59 = nullptr;

    // ---- Page 7: Frame16, weapon parameters -----------------------------------
    plat::ControlArray<QLabel> Label60; // 0..1
    QCheckBox* Check11 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* Check7 = nullptr;
    plat::ControlArray<QLabel> Label35; // 0..1
    QLineEdit* Text13 = nullptr;
    plat::ControlArray<QLineEdit> Text18; // 0..1
    plat::ControlArray<QLabel> Label46;   // 0..2
    QLineEdit* Text14 = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Text15 = nullptr;
    QFrame* Line1 = nullptr;
    plat::ControlArray<QCheckBox> Check6; // 1

protected:
    // The design's parts, placed for the window fenster as b says. Frame7
    // follows Frame5 in the window's own code.
    void erzeugeFesterBereich(QWidget* fenster, const Ant3Bauart& b);
    void erzeugeSeite0(const Ant3Bauart& b); // Frame3, Frame4, Frame5
    void erzeugeSeite1(const Ant3Bauart& b);
    void erzeugeSeite2(const Ant3Bauart& b);
    void erzeugeSeite3(const Ant3Bauart& b);
    void erzeugeWaffenseiten(const Ant3Bauart& b);
    void erzeugeSeite7(const Ant3Bauart& b);
    // Which frames make up which page.
    void seitenEintragen(Seiten& seiten);

    // The controls as a loading leaves them before the display: the port
    // closed (only connecting and the port search possible), the curve
    // comparison off, page 0, the battery and reduction lists, every remote
    // channel at neutral (the neutral buttons of the first startknoepfe
    // channels selected) and receiver channel 4 without function.
    void ladeSteuerelemente(int startknoepfe);

    // Display part every window of the design shares: the weapon flags and
    // the weapon parameters of page 7 and the 10 ms time base.
    template <class P>
    void zeigeWaffe(P& p);
    // The pulse and ramp boxes of page 0 (a ramp above 254 shows as 0).
    template <class P>
    void zeigeMotor(P& p);
    // The battery page: LED mode and flags, reductions, type from the
    // window's table, cells and warning limits. An LED index without option
    // selects none; the rest of the page is written all the same.
    template <class P>
    void zeigeAkku(const P& p, const Akkutabelle& tabelle);

    // Read-back parts every window of the design shares (P: its variables).
    // Drive: factory state, frequency with the 10 ms time base, drive mode
    // with the function of receiver channel 4, the switches and the pulses.
    template <class P>
    void leseAntrieb(lese::Leser& leser, P& p) const;
    // The weapon mode (its flags follow in leseWaffeUndAkku), the percent
    // boxes of page 7, the H-bridge time limit in two boxes, rope pull and pause.
    template <class P>
    void leseWaffenmodus(lese::Leser& leser, P& p, const lese::Grenzen& prozente) const;
    // Page 7 (weapon flags and parameters), then the battery page.
    template <class P>
    void leseWaffeUndAkku(lese::Leser& leser, P& p, Spannungsueberwachung& akku) const;
    // Wires the handlers above.
    void verbindeEntwurf(QObject* kontext);

    QWidget* m_fenster = nullptr;
    int m_kanaele = 4; // remote channels, as erzeugeSeite2 made them
    std::unique_ptr<Fernsteuerung> m_fern;
};

template <class P>
void Elemente47::leseAntrieb(lese::Leser& leser, P& p) const
{
    p.Auslieferzustand = Check2->isChecked();
    // A packed value keeps only its index part when no option is selected,
    // so the flags never add up over repeated readings.
    p.Motorfrequenz = lese::optionMitFlags(Option3, p.Motorfrequenz, 0x10, {{Check6(1), 16}});
    p.Steuerungsart = lese::optionMitFlags(Option1, p.Steuerungsart, 0x60);
    p.LinksRechtsVertauscht = Check1(0)->isChecked();
    p.VorRueckVertauscht = Check4(0)->isChecked();
    if (Option10(2)->isChecked()) {
        p.FunktionZusatzkanal = 2;
        p.Steuerungsart += 0x40;
    } else if (Option10(1)->isChecked()) {
        p.FunktionZusatzkanal = 1;
        p.Steuerungsart += 0x20;
    } else {
        p.FunktionZusatzkanal = 0;
    }
    p.EmpfaengerFutaba = Option5(1)->isChecked();
    p.FailsafeBeide = Check9->isChecked();
    leser.ohneKorrektur(Text3, p.StotterPulse, {'P', 5, "StotterPulse"});
    leser.ohneKorrektur(Text4, p.StotterPulsdauer, {'P', 6, "StotterPulsdauer"});
}

template <class P>
void Elemente47::leseWaffeUndAkku(lese::Leser& leser, P& p, Spannungsueberwachung& akku) const
{
    using lese::Grenze;
    using lese::Grenzen;
    p.Waffenmodus = lese::mitFlags(p.Waffenmodus, {{Check7, 0x40}, {Check10, 0x80}, {Check11, 0x20}});
    leser.begrenzt(Text13, p.SoftstartZeit, Grenzen::leerBleibt(Grenze::ueber(100, 100)), {'W', 5, "SoftstartZeit"});
    leser.ohneKorrektur(Text14, p.WaffeStotterPulse, {'W', 2, "WaffeStotterPulse"});
    leser.ohneKorrektur(Text15, p.WaffeStotterPulsdauer, {'W', 3, "WaffeStotterPulsdauer"});
    leser.begrenzt(Text12(0), p.BremsVerzoegerung, Grenzen::leerBleibt(Grenze::ab(26, 25), Grenze::bis(0, 25)),
                   {'W', 6, "BremsVerzoegerung"});

    // LED mode with its flags, battery type, cells, warning limits, reductions.
    p.LedModus = lese::optionMitFlags(Option2, p.LedModus, 0xC0, {{Check3(0), 0x40}, {Check3(1), 0x80}});
    akku.SelektAkkuspannungen();
    akku.SelektZellenzahl();
    Label29->setText(plat::formatNumber(double(p.NennspannungZelle), 1));
    lese::warngrenzen(
        {{Text1(0), p.Warngrenze1Empfohlen, &p.Warngrenze1}, {Text1(1), p.Warngrenze2Empfohlen, &p.Warngrenze2}},
        p.NennspannungZelle);
    p.Leistungsreduzierung1 = lese::reduzierung(Combo5(0));
    p.Leistungsreduzierung2 = lese::reduzierung(Combo5(1));
}

template <class P>
void Elemente47::zeigeWaffe(P& p)
{
    Check10->setChecked(p.Waffenmodus & 0x80);
    Check7->setChecked(p.Waffenmodus & 0x40);
    Check11->setChecked(p.Waffenmodus & 0x20);
    if (p.BremsVerzoegerung > 25)
        p.BremsVerzoegerung = 25;
    Text12(0)->setText(QString::number(p.BremsVerzoegerung));
    Text14->setText(QString::number(p.WaffeStotterPulse));
    Text15->setText(QString::number(p.WaffeStotterPulsdauer));
    Text13->setText(QString::number(p.SoftstartZeit));
    Text18(0)->setText(lese::prozentText(p.Leistungslimit, 20));
    Text18(1)->setText(lese::prozentText(p.SoftstartLeistung, 10));
    Check6(1)->setChecked(p.Motorfrequenz & 0xF0);
}

template <class P>
void Elemente47::leseWaffenmodus(lese::Leser& leser, P& p, const lese::Grenzen& prozente) const
{
    using lese::Grenze;
    using lese::Grenzen;
    p.Waffenmodus = lese::optionMitFlags(Option11, p.Waffenmodus, 0xE0);
    leser.prozent(Text18(0), p.Leistungslimit, prozente, {'W', 7, "Leistungslimit"});
    leser.prozent(Text18(1), p.SoftstartLeistung, prozente, {'W', 4, "SoftstartLeistung"});
    leser.zwilling(Text16(0), Text16(1), p.ZeitlimitHBruecke[0], p.ZeitlimitHBruecke[1],
                   Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1)), {'T', 1, "ZeitlimitHBruecke"});
    const Grenzen pause = Grenzen::leerWird(0, Grenze::ab(255, 254));
    leser.begrenzt(Text16(11), p.SeilzugZeitlimit, pause, {'Z', 6, "SeilzugZeitlimit"});
    leser.begrenzt(Text16(12), p.Richtungswechselpause, pause, {'Z', 7, "Richtungswechselpause"});
}

template <class P>
void Elemente47::zeigeMotor(P& p)
{
    Text3->setText(QString::number(p.StotterPulse));
    Text4->setText(QString::number(p.StotterPulsdauer));
    if (p.Anfahrrampe > 254)
        p.Anfahrrampe = 0;
    if (p.Bremsrampe > 254)
        p.Bremsrampe = 0;
    Text12(1)->setText(QString::number(p.Anfahrrampe));
    Text12(2)->setText(QString::number(p.Bremsrampe));
}

template <class P>
void Elemente47::zeigeAkku(const P& p, const Akkutabelle& tabelle)
{
    lese::zeigeOption(Option2, p.LedModus & 7);
    Check3(0)->setChecked(p.LedModus & 0x40);
    Check3(1)->setChecked(p.LedModus & 0x80);
    plat::setComboText(Combo5(0), lese::reduzierungText(p.Leistungsreduzierung1));
    plat::setComboText(Combo5(1), lese::reduzierungText(p.Leistungsreduzierung2));
    plat::setComboText(Combo3, tabelle.name(p.Akkutyp));
    plat::setComboText(Combo4, QString::number(p.Zellenzahl) + QStringLiteral("S"));
    Text1(0)->setText(plat::formatNumber(double(p.Warngrenze1), 1));
    Text1(1)->setText(plat::formatNumber(double(p.Warngrenze2), 1));
}
