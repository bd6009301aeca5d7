/*
 * Builds the window of a speed controller from a design description (Ant3Bauart) and wires its
 * handlers. baue runs the builders in a fixed order: the fixed area (port, language flags, page
 * buttons), page 0, the status frame, then pages 1 to 7. It then registers each page's frames with
 * Seiten, sets the German texts, shows page 0, connects signals and hands the port and status
 * controls to richteEin. The Elemente47 builders share the window pointer that
 * erzeugeFesterBereich stores, and they fill control arrays whose indices are spread over several
 * pages. Form_Load later loads lists and defaults, and CheckParametereinblendungen enables,
 * disables and shows controls according to the group of the selected weapon mode.
 */
#include "devices/designs/family_ant3/FahrtreglerAnt3Basis.h"
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/chassis/Bilder.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <initializer_list>
#include <utility>

using namespace ctl;

namespace {

// Makes a "/" separator label between two value boxes, centred horizontally, 255 high and by
// default 120 wide, in the same coordinate units as every other control here.
QLabel* strich(QWidget* parent, const char* name, int index, int left, int top, int width = 120)
{
    return label(parent, name, index, QStringLiteral("/"), left, top, width, 255, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

// Only stores the texts and the design; no control exists until baue runs, so baue must be called
// before any other member touches a control.
FahrtreglerAnt3Basis::FahrtreglerAnt3Basis(const sprache::Sprachtabelle& texte, const Ant3Bauart& bauart,
                                           QWidget* parent)
    : Geraetefenster(texte, parent), m_bauart(bauart)
{
}

void FahrtreglerAnt3Basis::baue()
{
    // The window caption and size come from the design, so each design sizes its own window.
    fensterform(QString::fromLatin1(m_bauart.name), m_bauart.breite, m_bauart.hoehe);

    // Must come first: it stores the window pointer in m_fenster, which every later page builder
    // reads.
    erzeugeFesterBereich(this, m_bauart);
    erzeugeSeite0(m_bauart);
    // The status frame is created on the window itself and reads m_bauart.kanaele to decide how
    // many receiver values to show.
    erzeugeStatus();
    erzeugeSeite1(m_bauart);
    erzeugeSeite2(m_bauart);
    erzeugeSeite3(m_bauart);
    erzeugeWaffenseiten(m_bauart);
    erzeugeSeite7(m_bauart);
    // The design moved as a whole within a larger window.
    if (m_bauart.versatz != 0) {
        // The offset is converted from design units to pixels once. Only direct children are
        // moved, because controls inside frames move with their frame. For example, a non-zero
        // versatz that converts to 10 px moves every top-level frame, button and image 10 px right
        // and 10 px down.
        const int d = plat::twipsToPx(m_bauart.versatz);
        for (QWidget* c : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            c->move(c->pos() + QPoint(d, d));
    }
    // Runs after the shift, so anything it creates directly on the window is not moved by versatz.
    ergaenzeSteuerelemente();
    // Pages must be registered before Command7_Click(0) below, because showing a page goes through
    // Seiten.
    seitenEintragen(Seiten);

    // The design texts are the German column of the language table.
    sprache::setzeTexte(this, Texte(), sprache::Deutsch);

    // Shows page 0 and hides the other page frames before any handler is connected, so no handler
    // runs during construction.
    Command7_Click(0);
    verbindeHandler();

    // Collects the controls that the shared connection logic drives: the status and identity
    // labels, the download button, and which buttons are enabled while disconnected, while
    // connected and after disconnecting.
    Einrichtung e;
    e.statusLabel = Label7;
    e.kennungLabel = Label2;
    e.datumLabel = Label3;
    e.download = Command4;
    e.port.Combo1 = Combo1;
    e.port.getrenntAktiv = {Combo1, Command2, Command8};
    e.port.verbundenAktiv = {Command3, Command6, Command10, Command9};
    e.port.beimTrennenAus = {Command4};
    e.suche = Command8;
    e.verbinden = Command2;
    e.trennen = Command6;
    e.abbruch = Command1;
    // The flag images are passed along so that clicking a flag can switch the language.
    richteEin(e, &Image3);
}

FahrtreglerAnt3Basis::~FahrtreglerAnt3Basis() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Elemente47::erzeugeFesterBereich(QWidget* fenster, const Ant3Bauart& b)
{
    // Later builders read this pointer, so this method must run before erzeugeSeite0 through
    // erzeugeSeite7.
    m_fenster = fenster;
    // The design's top offset is added only to the tops of controls placed directly on the window;
    // positions inside a frame are relative to that frame and stay unchanged.
    const int o = b.oben;
    Label1 = label(fenster, "Label1", -1, QString(), 120, o, 12255, 615);

    Frame1 = frame(fenster, "Frame1", -1, QString(), 120, 720 + o, 3015, 1575);
    Combo1 = combo(Frame1, "Combo1", -1, 240, 360, 1335);
    Command8 = command(Frame1, "Command8", -1, QString(), 1680, 360, 1215, 375);
    Label2 = label(Frame1, "Label2", -1, QString(), 120, 840, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = label(Frame1, "Label3", -1, QString(), 120, 1080, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);

    // The flag array uses indices 0 (German) and 2 (British); index 1 is left empty, so code must
    // not look up Image3(1).
    Image3.add(0, neu<plat::ClickImage>(fenster, "Image3", 0, 3240, 720 + o, 900, 540));
    Image3.add(2, neu<plat::ClickImage>(fenster, "Image3", 2, 4440, 720 + o, 900, 540));
    Image3(0)->setPicture(BildFlaggeDeutsch());
    Image3(2)->setPicture(BildFlaggeBritisch());

    // The DOC frame holds a "?" label that acts as a button through ClickLabel; it is connected to
    // Label51_Click in verbindeKetten.
    Frame14 = frame(fenster, "Frame14", -1, QStringLiteral(" DOC "), 5760, 720 + o, 735, 615);
    Label51 = label<plat::ClickLabel>(Frame14, "Label51", -1, QStringLiteral("?"), 120, 210, 495, 375,
                                      Qt::AlignCenter);
    schrift(Label51, 12, false);
    Label51->setCursor(Qt::PointingHandCursor);

    Frame8 = frame(fenster, "Frame8", -1, QString(), 6840, 720 + o, 2775, 1575);
    Option5.add(0, option(Frame8, "Option5", 0, 120, 240, 1335));
    Option5.add(1, option(Frame8, "Option5", 1, 1455, 240, 1215));
    // Receiver picture inside the frame of the Option5 pair.
    Image2 = neu<plat::ClickImage>(Frame8, "Image2", -1, 240, 600, 2160, 885);
    Image2->setPicture(BildEmpfaenger());

    Frame2 = frame(fenster, "Frame2", -1, QString(), 3240, 1320 + o, 3495, 975);
    Check2 = check(Frame2, "Check2", -1, 120, 240, 3255);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 540, 3015);

    // The right-hand button column at left 9840 keeps the same left edge for every row, and the
    // status display below it spans down to the abort button.
    Command2 = command(fenster, "Command2", -1, QString(), 9840, 720 + o, 2655, 375);
    Command3 = command(fenster, "Command3", -1, QString(), 9840, 1320 + o, 2655, 375);
    Command4 = command(fenster, "Command4", -1, QString(), 9840, 1920 + o, 2655, 375);
    Command6 = command(fenster, "Command6", -1, QString(), 9840, 2520 + o, 2655, 375);

    Label7 = statusanzeige(fenster, "Label7", 9840, 3000 + o, 2655, 5055);

    Command1 = command(fenster, "Command1", -1, QString(), 9840, 8160 + o, 2655, 375);

    // One row per page button: index, left, top, width, height. Index 0 is the large button (615
    // high) for the main page; the others are 255 high and stand in three columns.
    const struct {
        int index, left, top, width, height;
    } seitenknoepfe[] = {
        {0, 120, 2400, 2895, 615},  {1, 6600, 3120, 2895, 255}, {2, 6600, 2400, 2895, 255},
        {3, 6600, 2760, 2895, 255}, {4, 3360, 2400, 3015, 255}, {5, 3360, 2760, 3015, 255},
        {6, 3360, 3120, 3015, 255}, {7, 120, 3120, 2895, 255},
    };
    // Each button's top gets the design offset o, matching the frames it switches between.
    for (const auto& k : seitenknoepfe)
        Command7.add(k.index, command(fenster, "Command7", k.index, QString(), k.left, k.top + o, k.width, k.height));
    // Pages 6 and 7 keep their design captions in every language.
    Command7(6)->setText(QStringLiteral("Anzeige/Edit Waffenkanal Duo"));
    Command7(7)->setText(QStringLiteral("Anzeige/Edit Waffenparameter"));
}

void Elemente47::erzeugeSeite0(const Ant3Bauart& b)
{
    // Reads the window pointer that erzeugeFesterBereich stored, so that method must have run.
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // Drive control and cross mixer.
    Frame3 = frame(fenster, "Frame3", -1, QString(), 120, 3480 + o, 9495, 2055);
    // The two drive modes; choosing one calls Option1_Click, which stores the index in
    // Steuerungsart.
    Option1.add(0, option(Frame3, "Option1", 0, 240, 240, 3855));
    Option1.add(1, option(Frame3, "Option1", 1, 240, 480, 3855));
    Check1.add(0, check(Frame3, "Check1", 0, 240, 840, 3855));
    Check4.add(0, check(Frame3, "Check4", 0, 240, 1200, 3855));
    Check9 = check(Frame3, "Check9", -1, 240, 1560, 3855);
    Label54 = label(Frame3, "Label54", -1, QString(), 4800, 240, 1815, 330);
    schrift(Label54, 12, true);
    Label55 = label(Frame3, "Label55", -1, QString(), 4200, 600, 2895, 1335);
    schrift(Label55, 8.25, true);
    // Text8 and Text9 form a lower/upper pair split by the Label16 separator; the defaults are 0
    // and 75.
    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7200, 240, 480);
    Label16 = strich(Frame3, "Label16", -1, 7680, 240);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 7800, 240, 480);
    Label15 = label(Frame3, "Label15", -1, QStringLiteral("100/100"), 8760, 240, 675);
    Check8 = check(Frame3, "Check8", -1, 7200, 840, 915);
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7200, 1320, 480);
    Label17.add(0, strich(Frame3, "Label17", 0, 7680, 1320));
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 7800, 1320, 360);
    // Text6 only shows a value and cannot be edited.
    Text6->setReadOnly(true);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8160, 600, 1230, 1230);
    Image1->setPicture(BildKreuzmischer());
    // When kurvenindexZeichen is 0 or less, Text7 keeps QLineEdit's default maximum length.
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 9000, 1440, 255, 285);
    if (b.kurvenindexZeichen > 0)
        Text7->setMaxLength(b.kurvenindexZeichen);

    // Motor curves.
    Frame4 = frame(fenster, "Frame4", -1, QString(), 120, 5640 + o, 5775, 2895);
    Label4 = label(Frame4, "Label4", -1, QString(), 120, 285, 555);
    Combo2 = combo(Frame4, "Combo2", -1, 720, 240, 3135);
    Label10 = label(Frame4, "Label10", -1, QString(), 120, 600, 360);
    Picture1 = neu<plat::PictureBox>(Frame4, "Picture1", -1, 480, 600, 2295, 1695);
    Label11 = label(Frame4, "Label11", -1, QString(), 3000, 600, 360);
    Picture2 = neu<plat::PictureBox>(Frame4, "Picture2", -1, 3360, 600, 2295, 1695);
    // The "=>" check box sits between the two curve pictures and is disabled by ladeSteuerelemente
    // until something enables it.
    Check5 = check(Frame4, "Check5", -1, 2850, 1320, 495, 255, QStringLiteral(" =>"));
    Command5 = command(Frame4, "Command5", -1, QString(), 480, 2400, 2295, 375);
    Label6 = label(Frame4, "Label6", -1, QString(), 3480, 2400, 2175, 375);

    // Motor parameters.
    Frame5 = frame(fenster, "Frame5", -1, QString(), 6120, 5640 + o, 3615, 1815);
    // Three motor-parameter options, 240 apart: tops 240, 480 and 720.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 240 + 240 * i, 3255));
    Label9.add(0, label(Frame5, "Label9", 0, QString(), 240, 960, 2235));
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2520, 960);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1200, 2235);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("5"), 2520, 1200);
    // Label39 and Text12 are arrays shared with other pages: Label39(0) is made on page 5 and
    // Text12(0) on page 7, while indices 1 and 2 live here.
    Label39.add(1, label(Frame5, "Label39", 1, QString(), 240, 1440, 2235));
    Text12.add(1, text(Frame5, "Text12", 1, QStringLiteral("0"), 2520, 1440, 360));
    Label40.add(1, strich(Frame5, "Label40", 1, 2880, 1440));
    Text12.add(2, text(Frame5, "Text12", 2, QStringLiteral("0"), 3000, 1440, 495));
}

void FahrtreglerAnt3Basis::erzeugeStatus()
{
    // Live status of receiver inputs, motor outputs and battery.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 7440, 3615, 1095);
    // Row captions: top 240 is the receiver row and top 480 the motor row.
    Label18 = label(Frame7, "Label18", -1, QString(), 120, 240, 840);
    Label19 = label(Frame7, "Label19", -1, QString(), 120, 480, 840);
    // Left edges of the value columns. Entries 3 and 4 are both 3120 because the fifth receiver
    // value moves to the motor row. Only five entries exist, so kanaele must not exceed 5.
    const int werteLinks[] = {960, 1680, 2400, 3120, 3120};
    // A fifth receiver value stands in the motor row, after the three motors.
    for (int i = 0; i < m_bauart.kanaele; ++i)
        Label20.add(i, label(Frame7, "Label20", i, QStringLiteral("0"), werteLinks[i], i < 4 ? 240 : 480, 435, 255,
                             Qt::AlignRight | Qt::AlignTop));
    // The three motor values share the first three column lefts in row 480, so with five channels
    // Label20(4) at 3120 follows them in that row.
    for (int i = 0; i < 3; ++i)
        Label45.add(i, label(Frame7, "Label45", i, QStringLiteral("0"), werteLinks[i], 480, 435, 255,
                             Qt::AlignRight | Qt::AlignTop));
    // Each separator stands 480 right of its column's left, e.g. 960 + 480 = 1440, between the
    // first and second values of a row.
    Label23 = strich(Frame7, "Label23", -1, werteLinks[0] + 480, 240, 180);
    Label25 = strich(Frame7, "Label25", -1, werteLinks[1] + 480, 240, 180);
    Label43 = strich(Frame7, "Label43", -1, werteLinks[2] + 480, 240, 180);
    Label24 = strich(Frame7, "Label24", -1, werteLinks[0] + 480, 480, 180);
    Label44 = strich(Frame7, "Label44", -1, werteLinks[1] + 480, 480, 180);
    Label26 = label(Frame7, "Label26", -1, QStringLiteral("0.0"), 240, 720, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label27 = label(Frame7, "Label27", -1, QStringLiteral("V"), 960, 720, 315);
    // Disabled by ladeSteuerelemente and enabled only in the connected state through Einrichtung.
    Command10 = command(Frame7, "Command10", -1, QString(), 1320, 720, 2175, 255);
}

void Elemente47::erzeugeSeite1(const Ant3Bauart& b)
{
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // The battery monitoring page (page 1).
    Frame6 = frame(fenster, "Frame6", -1, QString(), 120, 3480 + o, 9495, 4335);
    Label12 = label(Frame6, "Label12", -1,
                    QString::fromUtf8("Messung der aktuellen Akkuspannung und Umsetzen auf Blinksignale der externen LED "
                                      "bzw. Reduzierung der Motorleisung oder  Motorabschaltung. Es sind zwei "
                                      "Warngrenzen vorzugeben, bei denen die jeweilige Auslösung der Aktion erfolgt. "
                                      "Bei Warngrenzen 1 erfolgt langsames Blinken, bei Warngrenze 2 ein schnelles "
                                      "Blinken."),
                    240, 240, 9015, 615);
    // The number of LED mode options and their spacing come from the design. Akku() later reads
    // Option2(1) to Option2(4), so those indices must exist when it first runs.
    for (int i = 0; i < b.ledModi; ++i)
        Option2.add(i, option(Frame6, "Option2", i, 240, 960 + b.ledSchritt * i, 9015));

    // Battery type and cells, then the two warning limits.
    const int typZeile = b.typZeile;
    // The battery type and cell count row sits at the design's typZeile; the two computed limit
    // labels sit at that row and 240 below it.
    Label13 = label(Frame6, "Label13", -1, QString(), 240, typZeile, 2895);
    Combo3 = combo(Frame6, "Combo3", -1, 3240, typZeile, 1215);
    Combo4 = combo(Frame6, "Combo4", -1, 4560, typZeile, 855);
    // Label21 is an array shared across pages: indices 0 and 4 are here, 2 and 3 in the warning
    // rows below, and 1 on page 7.
    Label21.add(0, label(Frame6, "Label21", 0, QString(), 5640, typZeile, 1335));
    Label22 = label(Frame6, "Label22", -1, QString(), 6975, typZeile, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(0, label(Frame6, "Label28", 0, QStringLiteral("V"), 7680, typZeile, 735));
    Label21.add(4, label(Frame6, "Label21", 4, QString(), 5640, typZeile + 240, 1335));
    Label29 = label(Frame6, "Label29", -1, QString(), 6975, typZeile + 240, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(1, label(Frame6, "Label28", 1, QStringLiteral("V"), 7680, typZeile + 240, 735));

    // Two warning limit rows, 600 and 960 below typZeile. For example, with typZeile 2000 limit 0
    // lies at 2600 with Label21(3), and limit 1 at 2960 with Label21(2).
    const struct {
        int index, top, grenzeLabel;
    } reihen[] = {{0, typZeile + 600, 3}, {1, typZeile + 960, 2}};
    for (const auto& r : reihen) {
        Label21.add(r.grenzeLabel, label(Frame6, "Label21", r.grenzeLabel, QString(), 240, r.top, 1455));
        Text1.add(r.index, text(Frame6, "Text1", r.index, QStringLiteral("99.9"), 1800, r.top, 615, 285));
        // Unit labels 2 and 3 follow the V labels 0 and 1 made above.
        Label28.add(2 + r.index, label(Frame6, "Label28", 2 + r.index, QString(), 2475, r.top, 615));
        Check3.add(r.index, check(Frame6, "Check3", r.index, 3120, r.top, 3375));
        // The reduction combos are filled by lese::Reduzierungslisten in ladeSteuerelemente;
        // Check3_Click gives an empty one a default.
        Combo5.add(r.index, combo(Frame6, "Combo5", r.index, 6600, r.top, 855));
    }
}

void Elemente47::erzeugeSeite2(const Ant3Bauart& b)
{
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // The remote control page (page 2), with one frame per receiver channel.
    Frame9 = frame(fenster, "Frame9", -1, QString(), 120, 3480 + o, 9495, 4815);
    Label30 = label(Frame9, "Label30", -1, QString(), 240, 240, 9015, 555);
    Option6.add(0, option(Frame9, "Option6", 0, 240, 780, 9015));
    Option6.add(1, option(Frame9, "Option6", 1, 240, 1020, 9015));

    // Parallel per-channel tables: entry k gives channel k's direction option array, its object
    // name, the member that receives its percent box, and that box's name.
    plat::ControlArray<QRadioButton>* richtungen[5] = {&Option7, &Option8, &Option9, &Option12, &Option4};
    const char* richtungsNamen[5] = {"Option7", "Option8", "Option9", "Option12", "Option4"};
    QLineEdit** prozent[5] = {&Text2, &Text5, &Text11, &Text19, &Text20};
    const char* prozentNamen[5] = {"Text2", "Text5", "Text11", "Text19", "Text20"};
    // Kept so that later code knows how many channel rows exist.
    m_kanaele = b.kanaele;
    // The five-entry tables above limit kanaele to at most 5.
    for (int k = 0; k < b.kanaele; ++k) {
        // Channel frames stack downwards by the design's kanalSchritt from top 1320.
        QGroupBox* f = frame(Frame9, "Frame10", k, QString(), 240, 1320 + b.kanalSchritt * k, 8895, 615);
        Frame10.add(k, f);
        auto* s = neu<QScrollBar>(f, "HScroll1", k, 1080, 240, 3255, 255);
        s->setOrientation(Qt::Horizontal);
        // The scroll bar spans 61 to 129 and starts at the remote control's neutral value.
        s->setRange(61, 129);
        s->setValue(Fernsteuerung::Neutralwert);
        HScroll1.add(k, s);
        // Three direction options per channel at lefts 4560, 5760 and 6960.
        for (int i = 0; i < 3; ++i)
            richtungen[k]->add(i, option(f, richtungsNamen[k], i, 4560 + 1200 * i, 240, 1095));
        // The neutral buttons are selected in the design (not a fifth channel's).
        if (k < b.startknoepfe)
            (*richtungen[k])(1)->setChecked(true);
        *prozent[k] = text(f, prozentNamen[k], -1, QStringLiteral("0"), 8160, 240, 615);
    }

    // The row below the channels is placed by the design, since it depends on how many channel
    // frames are above it.
    const int unten = b.remoteUnten;
    Label33 = label(Frame9, "Label33", -1, QString(), 240, unten, 3495, 495);
    Combo6 = combo(Frame9, "Combo6", -1, 3840, unten, 735);
    Label34 = label(Frame9, "Label34", -1, QString(), 4680, unten + 60, 495);
    Command9 = command(Frame9, "Command9", -1, QString(), 6480, unten, 2655, 375);
}

void Elemente47::erzeugeSeite3(const Ant3Bauart& b)
{
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // The page for the fourth receiver channel (page 3).
    Frame11 = frame(fenster, "Frame11", -1, QString(), 120, 3480 + o, 9495, 3855);
    Label32 = label(Frame11, "Label32", -1,
                    QString::fromUtf8("Auf dem Fahrtregler befindet sich ein vierter Empfängerkanal, der wahlweise "
                                      "für eine komfortablere Steuerung des Bots eingesetzt werden kann."),
                    240, 360, 9015, 495);
    // Three uses of the fourth channel, 360 apart; ladeSteuerelemente selects the first.
    for (int i = 0; i < 3; ++i)
        Option10.add(i, option(Frame11, "Option10", i, 240, 1080 + 360 * i, 9015));
    Label56 = label(Frame11, "Label56", -1, QString(), 240, 2400, 9015, 855);
}

void Elemente47::erzeugeWaffenseiten(const Ant3Bauart& b)
{
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // The three mode pages share one position; Seiten shows one at a time (pages 4, 5 and 6).
    Frame12 = frame(fenster, "Frame12", -1, QString(), 120, 3480 + o, 9495, 4935);
    Frame13 = frame(fenster, "Frame13", -1, QString(), 120, 3480 + o, 9495, 5055);
    Frame15 = frame(fenster, "Frame15", -1,
                    QStringLiteral(" Funktion Eingang 1 und 2 (Duo) / Erweiterte Schaltfunktionen  "), 120, 3480 + o,
                    9495, 4935);

    // Every mode option with its help label "?" beside it; the help labels of
    // modes 12 and 13 carry each other's index.
    QGroupBox* const modusseiten[3] = {Frame12, Frame13, Frame15};
    // Each design mode gives its index, its page (4 to 6, mapped to the frames through seite - 4),
    // and its top and width. A seite outside 4 to 6 would index past modusseiten.
    std::vector<Moduszeile> zeilen;
    for (const Ant3Bauart::Modus& m : b.modi)
        zeilen.push_back({m.modus, modusseiten[m.seite - 4], m.top, m.width});
    modusknoepfe(zeilen, Option11, "Option11", Label49, "Label49",
                 [](int modus) { return modus == 12 ? 13 : modus == 13 ? 12 : modus; });

    // Page 4: H-bridge modes.
    Label37 = label(Frame12, "Label37", -1, QString(), 240, 240, 9015, 495);
    // Text16(0) and Text16(1) mirror each other through Text16_LostFocus, so the H-bridge value
    // shown at two places stays the same.
    Text16.add(0, text(Frame12, "Text16", 0, QStringLiteral("5"), 8400, 1080));
    Text16.add(1, text(Frame12, "Text16", 1, QStringLiteral("10"), 9000, 2400, 375));
    Text16.add(11, text(Frame12, "Text16", 11, QStringLiteral("0"), 9000, 2880, 375));
    // The servo time box exists only in designs with servoZeit; CheckParametereinblendungen also
    // lists Text16(13).
    if (b.servoZeit)
        Text16.add(13, text(Frame12, "Text16", 13, QStringLiteral("40"), 9000, 3720, 375));
    Label9.add(1, label(Frame12, "Label9", 1, QString(), 840, 3120, 3735));
    Text16.add(12, text(Frame12, "Text16", 12, QStringLiteral("0"), 4680, 3120));
    Check4.add(1, check(Frame12, "Check4", 1, 840, 3360, 8535));
    Label53 = label(Frame12, "Label53", -1, QString(), 240, 3720, 1815, 330);
    schrift(Label53, 12, true);
    Label52 = label(Frame12, "Label52", -1, QString(), 240, 4080, 9135, 615);
    schrift(Label52, 8.25, true);

    // Page 5: single-switch modes.
    Label57 = label(Frame13, "Label57", -1, QString(), 240, 240, 9015, 495);
    Text16.add(2, text(Frame13, "Text16", 2, QStringLiteral("10"), 7680, 840));
    Label42 = label(Frame13, "Label42", -1, QStringLiteral("/"), 8175, 840, 225, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text16.add(3, text(Frame13, "Text16", 3, QStringLiteral("10"), 8400, 840));
    // Release time boxes 4 to 6 and their labels exist only in designs with ausloesezeiten.
    if (b.ausloesezeiten) {
        Label47 = label(Frame13, "Label47", -1, QString(), 840, 2280, 2955);
        Text16.add(4, text(Frame13, "Text16", 4, QStringLiteral("10"), 3840, 2280));
        Label48 = label(Frame13, "Label48", -1, QString(), 4440, 2280, 3315);
        Text16.add(5, text(Frame13, "Text16", 5, QStringLiteral("100"), 7800, 2280));
        Text16.add(6, text(Frame13, "Text16", 6, QStringLiteral("10"), 7920, 2760));
    }
    Label39.add(0, label(Frame13, "Label39", 0, QString(), 840, 3600, 1755));
    Text17.add(0, text(Frame13, "Text17", 0, QStringLiteral("10"), 2640, 3600));
    Label40.add(0, label(Frame13, "Label40", 0, QString(), 3240, 3600, 2595));
    Text17.add(1, text(Frame13, "Text17", 1, QStringLiteral("3"), 5880, 3600));
    Label41 = label(Frame13, "Label41", -1, QString(), 6480, 3600, 1995);
    Text17.add(2, text(Frame13, "Text17", 2, QStringLiteral("10"), 8520, 3600));
    Label50.add(0, label(Frame13, "Label50", 0, QString(), 840, 4560, 4035));
    Text17.add(3, text(Frame13, "Text17", 3, QStringLiteral("10"), 4920, 4560));
    Label50.add(1, label(Frame13, "Label50", 1, QString(), 5520, 4560, 3075));
    Text17.add(4, text(Frame13, "Text17", 4, QStringLiteral("10"), 8640, 4560));

    // Page 6: two-input modes. Its four time boxes and two check boxes reach
    // no variable of this window.
    Label59 = label(Frame15, "Label59", -1,
                    QString::fromUtf8("Erweiterungen: Empfängereingang 1 und 2  wirken auf die beiden Einzeikanäle "
                                      "A1 + A2 ( z.B.für  Hammer, Spinner, Ventile,..)"),
                    240, 240, 9015, 615);
    // The four Duo time rows: label index, Text16 index, label left, top and initial text.
    const struct {
        int label, box, left, top;
        const char* inhalt;
    } duo[] = {{2, 7, 840, 2400, "10"}, {3, 9, 5040, 2400, "20"}, {4, 8, 840, 2760, "100"}, {5, 10, 5040, 2760, "200"}};
    for (const auto& d : duo) {
        // Boxes stand at 4320 in the left column (label at 840) and at 8640 in the right one. Each
        // label fills the gap less 60, e.g. 4320 - 840 - 60 = 3420.
        const int boxLeft = d.left == 840 ? 4320 : 8640;
        Label17.add(d.label, label(Frame15, "Label17", d.label, QString(), d.left, d.top, boxLeft - d.left - 60));
        Text16.add(d.box, text(Frame15, "Text16", d.box, QString::fromLatin1(d.inhalt), boxLeft, d.top));
    }
    // Check1 indices 1 and 2 belong to page 6; index 0 is on page 0.
    Check1.add(1, check(Frame15, "Check1", 1, 720, 3120, 4215));
    Check1.add(2, check(Frame15, "Check1", 2, 5040, 3120, 4215));
}

void Elemente47::erzeugeSeite7(const Ant3Bauart& b)
{
    QWidget* const fenster = m_fenster;
    const int o = b.oben;
    // The weapon parameters page (page 7), used only by the H-bridge modes.
    Frame16 =
        frame(fenster, "Frame16", -1, QStringLiteral(" Anzeige/Edit Waffenparameter "), 120, 3480 + o, 9495, 4695);
    Label60.add(0, label(Frame16, "Label60", 0, QString::fromUtf8("Einstellungen H-Brücke:"), 240, 360, 4095));
    Check11 = check(Frame16, "Check11", -1, 720, 600, 8535, 255, QStringLiteral("Endlagenschalter vertauschen"));
    Check10 = check(Frame16, "Check10", -1, 720, 960, 8535);
    Check7 = check(Frame16, "Check7", -1, 720, 1320, 6735);
    Text12.add(0, text(Frame16, "Text12", 0, QStringLiteral("10"), 7560, 1320));
    Label35.add(0, label(Frame16, "Label35", 0, QString(), 720, 1800, 3915));
    Text13 = text(Frame16, "Text13", -1, QStringLiteral("0"), 4680, 1800);
    Label35.add(1, label(Frame16, "Label35", 1, QString(), 720, 2040, 3915));
    Text18.add(1, text(Frame16, "Text18", 1, QStringLiteral("50"), 4680, 2040));
    Label46.add(1, label(Frame16, "Label46", 1, QStringLiteral("%"), 5235, 2040, 255));
    Label46.add(0, label(Frame16, "Label46", 0, QString(), 720, 2400, 3915));
    Text18.add(0, text(Frame16, "Text18", 0, QStringLiteral("100"), 4680, 2400));
    Label46.add(2, label(Frame16, "Label46", 2, QStringLiteral("%"), 5235, 2400, 255));
    Label21.add(1, label(Frame16, "Label21", 1, QString(), 720, 2880, 3915));
    Text14 = text(Frame16, "Text14", -1, QStringLiteral("5"), 4680, 2880);
    Label38 = label(Frame16, "Label38", -1, QString(), 720, 3120, 3915);
    Text15 = text(Frame16, "Text15", -1, QStringLiteral("5"), 4680, 3120);
    // A plain horizontal rule separating the H-bridge settings from the switch-function settings
    // below.
    Line1 = neu<QFrame>(Frame16, "Line1", -1, 120, 3480, 9240, 15);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Label60.add(1, label(Frame16, "Label60", 1,
                         QStringLiteral("Einstellungen Schaltfunktion Single / Schaltfunktion Duo:"), 360, 3720, 8895));
    // Only index 1 of Check6 is made here, and its toggle reaches Check6_Click through
    // verbindeEntwurf.
    Check6.add(1, check(Frame16, "Check6", 1, 720, 4080, 8535));

    // The warnings about parallel output stages appear only with modes 3 to 5.
    sichtbar({Label52, Label53, Label54, Label55}, false);
}

// Maps each frame to its page number. The status frame Frame7 belongs to page 0 together with
// Frame3 to Frame5, so it is visible only on the main page.
void Elemente47::seitenEintragen(Seiten& seiten)
{
    seiten.add({
        {Frame3, 0},  {Frame4, 0},  {Frame5, 0},  {Frame6, 1},  {Frame9, 2},  {Frame7, 0},
        {Frame11, 3}, {Frame12, 4}, {Frame13, 5}, {Frame15, 6}, {Frame16, 7},
    });
}

// Puts the controls into the disconnected state: only the port, search and connect controls
// enabled.
void Elemente47::ladeSteuerelemente(int startknoepfe)
{
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command6->setEnabled(false);
    Command8->setEnabled(true);
    Command10->setEnabled(false);
    Command9->setEnabled(false);
    Combo1->setEnabled(true);
    Check5->setEnabled(false);
    // Returns to the main page each time the controls are reloaded.
    Command7_Click(0);
    Akkulisten(Combo3, Combo4);
    // The number of channels that start with the neutral button selected comes from the design, as
    // in erzeugeSeite2.
    Fern().Startwerte(startknoepfe);
    plat::setOption(Option10(0), true);
    lese::Reduzierungslisten(Combo5(0), Combo5(1));
}

void Elemente47::verbindeEntwurf(QObject* kontext)
{
    // Command7 buttons switch pages; the array passes each button's index to the handler.
    Command7.connect(&QPushButton::clicked, kontext, [this](int i, bool) { Command7_Click(i); });
    // toggled fires for the option turned off as well as the one turned on; the check lets the
    // handler run once per change, for the new selection.
    Option11.connect(&QRadioButton::toggled, kontext, [this](int i, bool an) {
        if (an)
            Option11_Click(i);
    });
    Option1.connect(&QRadioButton::toggled, kontext, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    QObject::connect(Check2, &QCheckBox::toggled, kontext, [this] { Check2_Click(); });
    Check3.connect(&QCheckBox::toggled, kontext, [this](int i, bool) { Check3_Click(i); });
    Check6.connect(&QCheckBox::toggled, kontext, [this](int i, bool) { Check6_Click(i); });
    // Only the Text16 indices this design created are connected.
    for (const auto& [i, box] : Text16.items()) {
        // A structured binding cannot be captured by a lambda before C++20, so the index is copied
        // into a plain variable first.
        const int index = i;
        plat::onLostFocus(box, [this, index] { Text16_LostFocus(index); });
    }
}

void Elemente47::Check3_Click(int Index)
{
    // Index 0 maps to Combo5(0) and any other index to Combo5(1).
    QComboBox* c = Combo5(Index == 0 ? 0 : 1);
    // A combo is filled only while empty, so a value the user chose survives toggling. The
    // defaults are "50%" for limit 0 and " 0%" for limit 1, the latter with a leading space.
    if (c->currentText().isEmpty())
        plat::setComboText(c, Index == 0 ? QStringLiteral("50%") : QStringLiteral(" 0%"));
}

void Elemente47::Text16_LostFocus(int Index)
{
    // Only indices 0 and 1 mirror each other; leaving any other Text16 box changes nothing.
    if (Index == 0)
        Text16(1)->setText(Text16(0)->text());
    else if (Index == 1)
        Text16(0)->setText(Text16(1)->text());
}

void FahrtreglerAnt3Basis::verbindeHandler()
{
    // The design connections come first, then the battery combos, then the chain and extra
    // handlers.
    verbindeEntwurf(this);
    // Akku() creates the battery monitor on first use, so the first focus loss of either combo
    // builds it.
    plat::onLostFocus(Combo3, [this] { Akku().Combo3_LostFocus(); });
    plat::onLostFocus(Combo4, [this] { Akku().Combo4_LostFocus(); });
    verbindeKetten();
    verbindeZusatz();
}

void FahrtreglerAnt3Basis::verbindeKetten()
{
    // Buttons of the read, write and curve chains; each click calls the handler of the same name.
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
    // The remote control part connects its own controls to this window.
    Fern().verbinde(this);
    Label49.connect(&plat::ClickLabel::clicked, this, [this](int i) { Label49_Click(i); });
    connect(Label51, &plat::ClickLabel::clicked, this, [this] { Label51_Click(); });
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void FahrtreglerAnt3Basis::Kennlinienliste()
{
    // Forwards to the curve part, which fills the curve list.
    Kurven().Kennlinienliste();
}

void FahrtreglerAnt3Basis::Form_Load()
{
    // The language is set first, so the lists and displays built next get the current language.
    SetSprache(Grund::Sprache);
    SucheCOMPorts();
    Kennlinienliste();

    // The curve pictures: 2200 x 1700 twips, x from -100 to 1100, y upwards
    // from -100 to 1100.
    Kurven().BilderEinrichten();

    // The load starts with the port marked closed, matching the disconnected control state set
    // below.
    PortOffen = false;
    Ladewerte(-128);
    // Voltage per step comes from the record definitions of this family.
    VoltProStufe = recordsAnt3::VoltProStufe;
    // Sets enabled states, battery lists, remote start values and reduction lists for this
    // design's channel count.
    ladeSteuerelemente(m_bauart.startknoepfe);

    // Refresh the displays from the loaded values before the window is centred.
    SetzeAnzeige();
    AnzeigeRemoteSetzen();

    // Centring comes last, after everything that could change the window's size.
    zentrieren();
}

Spannungsueberwachung& FahrtreglerAnt3Basis::Akku()
{
    // The monitor is built once on first use; later calls return the same object until the window
    // is destroyed.
    if (!m_akku) {
        // Ties the battery monitor to its controls: type and cell combos, the two limit boxes,
        // both voltage labels and LED options 1 to 4. The message lambda looks up Meldung(1) each
        // time it runs, so it follows the current language.
        Akkuanzeige a = Akkusteuerung(Combo3, Combo4, Text1(0), Text1(1), Label29, Label22,
                                      {Option2(1), Option2(2), Option2(3), Option2(4)}, [this] { return Meldung(1); });
        m_akku = std::make_unique<Spannungsueberwachung>(recordsAnt3::AkkutabelleAnt3(), *this, std::move(a));
    }
    return *m_akku;
}

// ---------------------------------------------------------------------------
// Pages and mode groups
// ---------------------------------------------------------------------------

void FahrtreglerAnt3Basis::Command7_Click(int Index)
{
    // Showing a page hides the frames of all the others through Seiten.
    Seiten.zeige(Index);
}

void FahrtreglerAnt3Basis::CheckParametereinblendungen(short Laufindex)
{
    // The three groups of weapon modes, each on its own page. Only the
    // H-bridge group uses the weapon parameters; its modes 3 to 5 put the
    // two output stages in parallel and have no soft start or power limit.
    using Gruppe = Ant3Bauart::Gruppe;
    const std::array<Gruppe, 3>& gruppen = m_bauart.gruppen;
    const int parallelVon = 3, parallelBis = 5;

    // Picks the group by comparing with group 1's bounds, so the groups must be in ascending mode
    // order. For instance, with group 1 spanning 6 to 11, mode 4 selects group 0, mode 8 group 1
    // and mode 12 group 2.
    const Gruppe& g = Laufindex < gruppen[1].von ? gruppen[0]
                      : Laufindex <= gruppen[1].bis ? gruppen[1]
                                                    : gruppen[2];
    // The options of the other groups are cleared (no handler runs).
    for (const Gruppe& andere : gruppen)
        if (&andere != &g)
            for (int i = andere.von; i <= andere.bis; ++i)
                plat::setOption(Option11(i), false);

    // Every weapon parameter control of page 7; parallelGesperrt is the part of it that does not
    // apply while the output stages run in parallel.
    const std::initializer_list<QWidget*> waffenparameter = {
        Check7,     Check10,    Label35(0), Label35(1), Label21(1), Label38,   Label46(0), Label46(1),
        Label46(2), Text12(0),  Text13,     Text14,     Text15,     Text18(0), Text18(1)};
    const std::initializer_list<QWidget*> parallelGesperrt = {Label35(0), Label35(1), Label46(0), Label46(1),
                                                              Label46(2), Text13,     Text18(0),  Text18(1)};
    // Boxes a window does not have are left out (Text16(4..6), Text16(13)).
    const std::initializer_list<QWidget*> schaltzeiten = {Text16(2), Text16(3), Text16(4), Text16(5),
                                                          Text16(6), Text17(0), Text17(1), Text17(2)};
    // The four warning labels about parallel output stages.
    const std::initializer_list<QWidget*> warnungen = {Label52, Label53, Label54, Label55};

    // H-bridge group: the weapon parameters and mirrored boxes 0 and 1 are enabled and the switch
    // times disabled.
    if (g.hBruecke) {
        aktiv(waffenparameter, true);
        aktiv({Text16(0), Text16(1)}, true);
        aktiv(schaltzeiten, false);
        aktiv({Text16(11), Text16(12), Text16(13), Label9(1), Check4(1)}, true);
        // For example, mode 4 is parallel: the warnings appear and the parallelGesperrt controls
        // are disabled. Mode 2 hides the warnings and leaves them enabled.
        const bool parallel = Laufindex >= parallelVon && Laufindex <= parallelBis;
        sichtbar(warnungen, parallel);
        // Must follow the enable of waffenparameter above, because it overrides part of that list.
        aktiv(parallelGesperrt, !parallel);
    } else {
        // Switching groups: the H-bridge extras and Text16(1) are disabled, the switch times
        // enabled and the warnings hidden.
        aktiv({Label9(1), Check4(1)}, false);
        aktiv(waffenparameter, false);
        aktiv({Text16(1)}, false);
        aktiv(schaltzeiten, true);
        sichtbar(warnungen, false);
    }
}

void FahrtreglerAnt3Basis::Option11_Click(int Index)
{
    CheckParametereinblendungen(short(Index));
}

void FahrtreglerAnt3Basis::Option1_Click(int Index)
{
    // The chosen drive mode index is stored before the display is refreshed, since SetzeAnzeige
    // reads it.
    Steuerungsart = short(Index);
    SetzeAnzeige();
}

void FahrtreglerAnt3Basis::Check2_Click()
{
    // The delivery-state flag follows the check box, and the display is refreshed from it.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}
