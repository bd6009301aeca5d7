/*
 * Builds the widgets shared by the 4_4 family windows and assembles their exchange sequences. Each
 * builder fills one page or band from twip coordinates through the ctl helpers and registers
 * indexed controls in their arrays. Akkuseite then wires its built controls into a lazily created
 * battery monitor, so erzeugeAkkuseite must run before akkusteuerung. Upload turns record rules
 * into a read per record plus a 40-point curve. The Satzschritte overloads turn record letters
 * into download steps that call one shared builder. In both, only the first step has loeschen set.
 */
#include "devices/designs/family44/Fahrtregler44Basis.h"

#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Geraetefenster.h"
#include "platform/Numbers.h"

#include "devices/chassis/Bilder.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QLabel>

namespace basis44 {

using lese::Grenze;
using lese::Grenzen;

// Input rules for the text boxes, read by their arguments: first the value an empty box takes,
// then an upper and a lower limit, each paired with its replacement. Prozentbox, for instance,
// pairs 101 with 100 and 20 with 20. Zeitlimit and Folgezeitregel have a floor of 1,
// Schaltzeitregel one of 0.
const Grenzen Prozentbox = Grenzen::leerWird(100, Grenze::ab(101, 100), Grenze::unter(20, 20));
const Grenzen Zeitlimit = Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1));
const Grenzen Schaltzeitregel = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(0, 0));
const Grenzen Folgezeitregel = Grenzen::leerWird(10, Grenze::ueber(120, 120), Grenze::unter(1, 1));

void Festband::erzeugeFesterBereich(QWidget* fenster)
{
    using namespace ctl;
    // After parent, name and index come left, top, width and height in twips. An index of -1 marks
    // a control outside any array, while indexed controls pass the same index to their array's
    // add.
    Label1 = label(fenster, "Label1", -1, QString(), 120, 120, 12375, 615);

    Frame1 = frame(fenster, "Frame1", -1, QString(), 120, 840, 3015, 1575);
    Combo1 = combo(Frame1, "Combo1", -1, 240, 360, 1335);
    Command8 = command(Frame1, "Command8", -1, QString(), 1680, 330, 1215, 375);
    Label2 = label(Frame1, "Label2", -1, QString(), 120, 840, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = label(Frame1, "Label3", -1, QString(), 120, 1140, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);

    // Image3 holds indices 0 and 2 only, so code walking it has to use items(), as the cursor loop
    // does, rather than count up from 0.
    Image3.add(0, neu<plat::ClickImage>(fenster, "Image3", 0, 3360, 870, 900, 540));
    Image3.add(2, neu<plat::ClickImage>(fenster, "Image3", 2, 4440, 870, 900, 510));
    Image3(0)->setPicture(BildFlaggeDeutsch());
    Image3(2)->setPicture(BildFlaggeBritisch());
    for (const auto& [i, flagge] : Image3.items())
        flagge->setCursor(Qt::PointingHandCursor);

    Frame2 = frame(fenster, "Frame2", -1, QString(), 3240, 1500, 3495, 915);
    Check2 = check(Frame2, "Check2", -1, 120, 270, 3255);
    Check2->setChecked(true);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 570, 3015);

    Frame14 = frame(fenster, "Frame14", -1, QStringLiteral(" DOC "), 5760, 840, 855, 615);
    Label51 = label<plat::ClickLabel>(Frame14, "Label51", -1, QStringLiteral("?"), 180, 210, 495, 375,
                                      Qt::AlignCenter);
    schrift(Label51, 12, false);
    Label51->setCursor(Qt::PointingHandCursor);

    Frame8 = frame(fenster, "Frame8", -1, QString(), 6840, 840, 2775, 1575);
    Option5.add(0, option(Frame8, "Option5", 0, 120, 270, 1335));
    Option5.add(1, option(Frame8, "Option5", 1, 1455, 270, 1215));
    Option5(0)->setChecked(true);
    Image2 = neu<plat::ClickImage>(Frame8, "Image2", -1, 300, 600, 2160, 885);
    Image2->setPicture(BildEmpfaenger());

    // Page buttons in three columns of two.
    const struct {
        // Indices run down each column, but from left to right the columns hold 0-1, 4-5 and 2-3,
        // so screen order is not index order.
        int index, left, top, width;
    } knoepfe[] = {{0, 120, 2520, 3015}, {1, 120, 2880, 3015}, {4, 3240, 2520, 3495},
                   {5, 3240, 2880, 3495}, {2, 6840, 2520, 2775}, {3, 6840, 2880, 2775}};
    for (const auto& k : knoepfe)
        Command7.add(k.index, command(fenster, "Command7", k.index, QString(), k.left, k.top, k.width, 315));

    // Right-hand column.
    Command2 = command(fenster, "Command2", -1, QString(), 9840, 840, 2655, 375);
    Command3 = command(fenster, "Command3", -1, QString(), 9840, 1320, 2655, 375);
    Command4 = command(fenster, "Command4", -1, QString(), 9840, 1800, 2655, 375);
    Command6 = command(fenster, "Command6", -1, QString(), 9840, 2280, 2655, 375);
    // Label7 is the tall status area. It ends at 2880 + 5655 = 8535, leaving 150 twips above
    // Command1 at 8685.
    Label7 = statusanzeige(fenster, "Label7", 9840, 2880, 2655, 5655);
    Command1 = command(fenster, "Command1", -1, QString(), 9840, 8685, 2655, 375);
}

void Festband::verbindeEinmal(Geraetefenster* fenster)
{
    QObject::connect(Command2, &QPushButton::clicked, fenster, [this, fenster] {
        // Drops clicks that arrive while Command2_Click is still running. Halt lets events run
        // during the call, so a second click would otherwise start a nested connection.
        if (m_verbindet)
            return;
        plat::Form::Halt halten(fenster); // the window outlives the events it lets run
        m_verbindet = true;
        fenster->Command2_Click();
        m_verbindet = false;
    });
}

Spannungsueberwachung& Akkuseite::akkusteuerung(Akkudaten& daten, std::function<QString()> empfohlen)
{
    // Created on the first call only. Later calls return the same monitor and ignore both
    // arguments, so the Akkudaten passed first stays the one it works on. Needs erzeugeAkkuseite
    // to have built Combo3, Combo4, Text1(0), Text1(1), Label29 and Label22.
    if (!m_akku) {
        Akkuanzeige a = Akkusteuerung(Combo3, Combo4, Text1(0), Text1(1), Label29, Label22, {}, std::move(empfohlen));
        m_akku = std::make_unique<Spannungsueberwachung>(StandardAkkutabelle(), daten, a);
    }
    return *m_akku;
}

void Akkuseite::erzeugeAkkuseite(QWidget* fenster, const char* erklaerung, int ledModi, int versatz)
{
    using namespace ctl;
    Frame6 = frame(fenster, "Frame6", -1, QString(), 120, 3300, 9495, 4695);
    Label12 = label(Frame6, "Label12", -1, QString::fromUtf8(erklaerung), 240, 300, 9015, 615);
    // ledModi must be at least 1, because Option2(0) is checked right after. Options stack 300
    // twips apart from 1020, so three modes sit at 1020, 1320 and 1620.
    for (int i = 0; i < ledModi; ++i)
        Option2.add(i, option(Frame6, "Option2", i, 240, 1020 + 300 * i, 9015));
    Option2(0)->setChecked(true);

    // versatz moves the whole battery block down. With versatz 0 the type row sits at 2460 and the
    // two limit rows at 3240 and 3600.
    const int y = 2460 + versatz;
    Label13 = label(Frame6, "Label13", -1, QString(), 240, y, 3615);
    Combo3 = combo(Frame6, "Combo3", -1, 3960, y - 60, 1215);
    plat::setComboText(Combo3, QStringLiteral("Akkutyp"));
    Combo4 = combo(Frame6, "Combo4", -1, 5280, y - 60, 855);
    Label21.add(0, label(Frame6, "Label21", 0, QString(), 6360, y, 1335));
    Label22 = label(Frame6, "Label22", -1, QString(), 7695, y, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(0, label(Frame6, "Label28", 0, QStringLiteral("V"), 8400, y, 735));
    Label21.add(4, label(Frame6, "Label21", 4, QString(), 6360, y + 300, 1335));
    Label29 = label(Frame6, "Label29", -1, QString(), 7695, y + 300, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(1, label(Frame6, "Label28", 1, QStringLiteral("V"), 8400, y + 300, 735));

    const struct {
        int index, top, grenzeLabel;
    } reihen[] = {{0, y + 780, 3}, {1, y + 1140, 2}};
    // Row 0 uses Label21 index 3 and row 1 uses index 2, while Text1, Check3 and Combo5 share the
    // row's index, which Check3_Click relies on.
    for (const auto& r : reihen) {
        Label21.add(r.grenzeLabel, label(Frame6, "Label21", r.grenzeLabel, QString(), 240, r.top, 1455));
        Text1.add(r.index, text(Frame6, "Text1", r.index, QStringLiteral("99.9"), 1800, r.top - 30, 615, 285));
        Label28.add(2 + r.index, label(Frame6, "Label28", 2 + r.index, QString(), 2475, r.top, 615));
        // Right of the unit "V/Zelle", and ending before the reduction box.
        Check3.add(r.index, check(Frame6, "Check3", r.index, 3090, r.top, 3975));
        Combo5.add(r.index, combo(Frame6, "Combo5", r.index, 7080, r.top - 30, 855));
    }
}

void Akkuseite::Check3_Click(int Index)
{
    // Every nonzero Index maps to the second box.
    QComboBox* c = Combo5(Index == 0 ? 0 : 1);
    // A default is filled in only when the box is empty, so a value already set by the user or a
    // loading is kept. The second default carries a leading space.
    if (c->currentText().isEmpty())
        plat::setComboText(c, Index == 0 ? QStringLiteral("50%") : QStringLiteral(" 0%"));
}

void Schaltzeiten::erzeugeSchaltzeiten(QGroupBox* rahmen, int zeile, int kurzLang)
{
    using namespace ctl;
    // zeile places the three switch times in one row, and kurzLang places the two short/long rows,
    // the second 300 twips lower. Each label sits 30 twips below its box's top. Text17 indices 0
    // to 4 start at 10, 3, 10, 10 and 10.
    Label39 = label(rahmen, "Label39", -1, QString(), 720, zeile + 30, 1815);
    Text17.add(0, text(rahmen, "Text17", 0, QStringLiteral("10"), 2580, zeile));
    Label40 = label(rahmen, "Label40", -1, QString(), 3180, zeile + 30, 2415);
    Text17.add(1, text(rahmen, "Text17", 1, QStringLiteral("3"), 5640, zeile));
    Label41 = label(rahmen, "Label41", -1, QString(), 6240, zeile + 30, 1935);
    Text17.add(2, text(rahmen, "Text17", 2, QStringLiteral("10"), 8220, zeile));
    Label50.add(0, label(rahmen, "Label50", 0, QString(), 720, kurzLang + 30, 4935));
    Text17.add(3, text(rahmen, "Text17", 3, QStringLiteral("10"), 5700, kurzLang));
    Label50.add(1, label(rahmen, "Label50", 1, QString(), 720, kurzLang + 330, 4935));
    Text17.add(4, text(rahmen, "Text17", 4, QStringLiteral("10"), 5700, kurzLang + 300));
}

void Kurvenrahmen::erzeugeKurvenrahmen(QGroupBox* rahmen)
{
    using namespace ctl;
    Label4 = label(rahmen, "Label4", -1, QString(), 240, 360, 495);
    Combo2 = combo(rahmen, "Combo2", -1, 720, 300, 4815);
    Label10 = label(rahmen, "Label10", -1, QString(), 120, 780, 480);
    Picture1 = neu<plat::PictureBox>(rahmen, "Picture1", -1, 600, 780, 2200, 1700);
    Check5 = check(rahmen, "Check5", -1, 2820, 1500, 540, 255, QStringLiteral(" =>"));
    Label11 = label(rahmen, "Label11", -1, QString(), 3120, 780, 360);
    Picture2 = neu<plat::PictureBox>(rahmen, "Picture2", -1, 3480, 780, 2200, 1700);
    Command5 = command(rahmen, "Command5", -1, QString(), 240, 2700, 2895, 495);
    Label6 = label(rahmen, "Label6", -1, QString(), 3480, 2700, 2200, 495, Qt::AlignHCenter | Qt::AlignTop);
}

void Remoteseite::erzeugeRemoteseite(QWidget* fenster, const char* erklaerung, const std::vector<Kanal>& weitere)
{
    using namespace ctl;
    // The two base channels come first and the window's extra ones follow. So Frame10 and HScroll1
    // indices 0 and 1 always belong to Option7/Text2 and Option8/Text5.
    std::vector<Kanal> kanaele{{&Option7, "Option7", &Text2, "Text2"}, {&Option8, "Option8", &Text5, "Text5"}};
    kanaele.insert(kanaele.end(), weitere.begin(), weitere.end());
    // Each extra channel adds a 720-twip row. With one extra channel, tiefer is 720 and the frame
    // is 4440 high. The channel frames then sit at 1530, 2250 and 2970, and the bottom row moves
    // from 3060 to 3780.
    const int tiefer = 720 * int(weitere.size());

    Frame9 = frame(fenster, "Frame9", -1, QString(), 120, 3300, 9495, 3720 + tiefer);
    Label30 = label(Frame9, "Label30", -1, erklaerung ? QString::fromUtf8(erklaerung) : QString(), 240, 300, 9015, 555);
    Option6.add(0, option(Frame9, "Option6", 0, 240, 900, 9015));
    Option6.add(1, option(Frame9, "Option6", 1, 240, 1170, 9015));
    Option6(0)->setChecked(true);

    for (int k = 0; k < int(kanaele.size()); ++k) {
        const Kanal& c = kanaele[size_t(k)];
        QGroupBox* f = frame(Frame9, "Frame10", k, QString(), 240, 1530 + 720 * k, 8895, 615);
        Frame10.add(k, f);
        auto* s = neu<QScrollBar>(f, "HScroll1", k, 240, 270, 3255, 255);
        s->setOrientation(Qt::Horizontal);
        // Range 61 to 129 in steps of 1; channel 0 starts at 94, every other channel at 95.
        s->setRange(61, 129);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setValue(k == 0 ? 94 : 95);
        HScroll1.add(k, s);
        // Each channel's direction group gets three options with the middle one, index 1, checked,
        // and its percent box is written back through the Kanal pointer.
        for (int i = 0; i < 3; ++i)
            c.richtungen->add(i, option(f, c.richtungsName, i, 3720 + 1260 * i, 270, 1215));
        (*c.richtungen)(1)->setChecked(true);
        *c.prozent = text(f, c.prozentName, -1, QStringLiteral("0"), 7680, 240, 615);
    }

    Label33 = label(Frame9, "Label33", -1, QString(), 240, 3060 + tiefer, 3495, 495);
    Combo6 = combo(Frame9, "Combo6", -1, 3840, 3060 + tiefer, 735);
    Label34 = label(Frame9, "Label34", -1, QString(), 4680, 3120 + tiefer, 495);
    Command9 = command(Frame9, "Command9", -1, QString(), 6120, 3060 + tiefer, 3015, 375);
}

std::unique_ptr<kette::Upload> Upload(const char* kennung, const std::vector<Satzregel>& regeln,
                                      std::function<void(char, const QByteArray&)> parse,
                                      std::function<void()> kurzerErster)
{
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = kennung;
    // The identity counts when its reply is complete, whenever its last pass
    // began: these devices have no clock-dependent identity rule.
    u->kennung.urteil = kette::Kennungsurteil::NachAntwort;
    // One read per rule, in rule order. Only the first read has loeschen set, because saetze is
    // still empty when it is built.
    for (const Satzregel& r : regeln) {
        kette::Satzlesen s;
        s.buchstabe = r.buchstabe;
        s.label = QString::fromUtf8(r.label);
        s.loeschen = u->saetze.empty();
        s.regel = Laengenregel{Satzlaenge, r.buchstabeGeprueft ? r.buchstabe : char(0), r.kurz, r.fremd};
        // The shared parse is copied into every read together with that rule's letter, so a single
        // parser can tell the records apart by the letter it receives.
        s.parse = [parse, b = r.buchstabe](const QByteArray& antwort) { parse(b, antwort); };
        u->saetze.push_back(s);
    }
    // Attached to the first read only, and called for each of its frames shorter than Satzlaenge.
    // With no rules or no callback, nothing is attached.
    if (!u->saetze.empty() && kurzerErster)
        u->saetze.front().jederRahmen = [kurzerErster](const QByteArray& antwort) {
            if (antwort.size() < Satzlaenge)
                kurzerErster();
        };
    kette::Kurvelesen kurve;
    // 40 points, the same count the curve messages require before a curve may be sent.
    kurve.punkte = 40;
    u->kurve = kurve;
    return u;
}

std::vector<kette::Downloadschritt> Satzschritte(const std::vector<Satzschritt>& schritte,
                                                 std::function<rec::Built(char)> baue)
{
    std::vector<kette::Downloadschritt> l;
    // Steps keep the given order. Each step's baue calls the shared builder with that step's own
    // letter when it runs.
    for (const Satzschritt& z : schritte) {
        kette::Downloadschritt s;
        s.buchstabe = z.buchstabe;
        s.label = z.label;
        s.loeschen = l.empty();
        s.baue = [baue, b = z.buchstabe] { return baue(b); };
        s.auslassLabel = z.auslassen;
        s.auslassBytes = z.auslassBytes;
        l.push_back(s);
    }
    return l;
}

std::vector<kette::Downloadschritt> Satzschritte(const char* folge, std::function<rec::Built(char)> baue)
{
    using kette::Text;
    const QByteArray blank(" ");
    // T and Z share message 24, and P has an empty second text. W, S and G carry a single blank as
    // auslassBytes, while P, T and Z carry none.
    const Satzschritt bekannt[] = {
        {'P', Text::M(10), Text(), QByteArray()},
        {'W', Text::M(11), Text::M(11, " Fail"), blank},
        {'T', Text::M(24), Text::M(24, ": Fail"), QByteArray()},
        {'Z', Text::M(24), Text::M(24, ": Fail"), QByteArray()},
        {'S', Text::M(12), Text::M(12, ": Fail"), blank},
        {'G', Text::M(13), Text::M(13, ": Fail"), blank},
    };
    std::vector<Satzschritt> schritte;
    // The steps follow folge: letters not in the table are dropped, and a repeated letter gives a
    // repeated step. So "PWTSG" yields five steps labelled with messages 10, 11, 24, 12 and 13.
    for (const char* b = folge; *b; ++b)
        for (const Satzschritt& s : bekannt)
            if (s.buchstabe == *b)
                schritte.push_back(s);
    return Satzschritte(schritte, std::move(baue));
}

} // namespace basis44
